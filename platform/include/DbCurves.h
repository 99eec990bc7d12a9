// Curves with data: arcs, circles, ellipses, lightweight polylines, splines
// and helices. Planar curves lie in the plane of their normal; their own
// coordinate system takes its X axis from the normal by the arbitrary axis
// algorithm (OdGePlane through the origin).
#pragma once

#include "DbArc.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbHelix.h"
#include "DbPolyline.h"
#include "DbSpline.h"
