// Rows shared by solids and traces: thickness and the four corners one at a
// time, in the current UCS.
#pragma once

#include "framework/FxVertexList.h"

namespace fx {

template <class T, int Axis>
Row FourCornerRow(const char* name, const char* icon) {
  return VertexCoordinate<T, &FourVertices<T>, &T::getPointAt, &T::setPointAt, Axis>(name, icon);
}

template <class T>
Rows FourCornerRows() {
  return {
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Thickness"), kAuto, nullptr, "General_Thickness",
       &GetDouble<T, &T::thickness>, &SetDouble<T, &T::setThickness>},
      VertexList<T, &FourVertices<T>>(),
      FourCornerRow<T, 0>(QT_TRANSLATE_NOOP("property_types", "Vertex X"), "Geometry_VertexX"),
      FourCornerRow<T, 1>(QT_TRANSLATE_NOOP("property_types", "Vertex Y"), "Geometry_VertexY"),
      FourCornerRow<T, 2>(QT_TRANSLATE_NOOP("property_types", "Vertex Z"), "Geometry_VertexZ"),
  };
}

}  // namespace fx
