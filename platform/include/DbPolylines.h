// Heavy polylines and their vertices. A vertex is an entity of its own,
// owned by its polyline, opened through its id and reached through the
// polyline's vertex iterator. The owner must be in a database before
// vertices are appended to it.
#pragma once

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "GeExtents.h"
#include "GeNurbs.h"
