// Rows shared by rays and construction lines: the base point, a second point
// one unit along the line, and the direction.
#pragma once

#include "framework/FxValues.h"

namespace fx::geometry {

template <class T>
OdGePoint3d SecondPoint(const T* line) {
  return line->basePoint() + line->unitDir();
}

// The line turns to run through the new second point; it stays one unit
// from the base point.
template <class T>
OdResult SetSecondPoint(T* line, const OdGePoint3d& point) {
  return line->setUnitDir(point - line->basePoint());
}

template <class T>
Rows UnboundedLineRows() {
  static constexpr Axes kBasePoint = {{{QT_TRANSLATE_NOOP("property_types", "Base point X"), "Geometry_BasePointX"},
                                       {QT_TRANSLATE_NOOP("property_types", "Base point Y"), "Geometry_BasePointY"},
                                       {QT_TRANSLATE_NOOP("property_types", "Base point Z"), "Geometry_BasePointZ"}}};
  static constexpr Axes kSecondPoint = {
      {{QT_TRANSLATE_NOOP("property_types", "Second point X"), "Geometry_SecondPointX"},
       {QT_TRANSLATE_NOOP("property_types", "Second point Y"), "Geometry_SecondPointY"},
       {QT_TRANSLATE_NOOP("property_types", "Second point Z"), "Geometry_SecondPointZ"}}};
  static constexpr Axes kDirection = {
      {{QT_TRANSLATE_NOOP("property_types", "Direction vector X"), "Geometry_DirectionX"},
       {QT_TRANSLATE_NOOP("property_types", "Direction vector Y"), "Geometry_DirectionY"},
       {QT_TRANSLATE_NOOP("property_types", "Direction vector Z"), "Geometry_DirectionZ"}}};
  return Table({
      Section(kGeometry,
              {
                  UcsPoint<T, &T::basePoint, &T::setBasePoint>(kBasePoint),
                  UcsPoint<T, &SecondPoint<T>, &SetSecondPoint<T>>(kSecondPoint),
                  UcsVector<T, &T::unitDir>(kDirection, true),
              }),
  });
}

}  // namespace fx::geometry
