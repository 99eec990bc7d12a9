// Rows shared by rays and construction lines: the base point, a second point
// one unit along the line, and the direction.
#pragma once

#include "framework/FxValues.h"

namespace fx {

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
  return {
      UcsCoordinate<T, &T::basePoint, &T::setBasePoint, 0>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Base point X"), "Geometry_BasePointX"),
      UcsCoordinate<T, &T::basePoint, &T::setBasePoint, 1>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Base point Y"), "Geometry_BasePointY"),
      UcsCoordinate<T, &T::basePoint, &T::setBasePoint, 2>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Base point Z"), "Geometry_BasePointZ"),
      UcsCoordinate<T, &SecondPoint<T>, &SetSecondPoint<T>, 0>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Second point X"), "Geometry_SecondPointX"),
      UcsCoordinate<T, &SecondPoint<T>, &SetSecondPoint<T>, 1>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Second point Y"), "Geometry_SecondPointY"),
      UcsCoordinate<T, &SecondPoint<T>, &SetSecondPoint<T>, 2>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Second point Z"), "Geometry_SecondPointZ"),
      UcsDirection<T, &T::unitDir, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Direction vector X"),
                                      "Geometry_DirectionX", kCoordinateGuid[0]),
      UcsDirection<T, &T::unitDir, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Direction vector Y"),
                                      "Geometry_DirectionY", kCoordinateGuid[1]),
      UcsDirection<T, &T::unitDir, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Direction vector Z"),
                                      "Geometry_DirectionZ", kCoordinateGuid[2]),
  };
}

}  // namespace fx
