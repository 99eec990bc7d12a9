// The additive area: the area of the union of hatches and lightweight
// polylines, a point covered by several of them counted once.
#pragma once

#include "DbObject.h"

#pragma GCC visibility push(default)

namespace fx {

// Hatches fill as their island style says; polylines enclose what their
// outline encloses, closed or not. Ids that are null, erased, of another
// class or another drawing, and outlines that enclose nothing or are no
// numbers, add nothing. Never negative.
double AdditiveArea(const OdArray<OdDbObjectId>& objects);
// The same for one object.
double AdditiveArea(const OdDbObject* object);

}  // namespace fx

#pragma GCC visibility pop
