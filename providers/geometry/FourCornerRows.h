// Rows shared by solids and traces: thickness and the four corners one at a
// time, in the current UCS.
#pragma once

#include "framework/FxVertexList.h"

namespace fx::geometry {

template <class T>
Rows FourCornerRows() {
  return Table({
      ThicknessRow<T, kAuto>(),
      VertexList<T, &FourVertices<T>>(),
      VertexPoint<T, &FourVertices<T>, &T::getPointAt, &T::setPointAt>(row::kVertexAxes),
  });
}

}  // namespace fx::geometry
