// Revision clouds: a block reference carrying "PE_CLOUD" data, its shape
// (group 1000), its points (1011) and its arc radius (1041), drawn in its
// block definition as one closed polyline of arcs bulging outwards.
#pragma once

#include "FxVariant.h"

#include "DbBlockReference.h"
#include "GeArrays.h"

#pragma GCC visibility push(default)

namespace fx {

struct Cloud {
  CFxString shape;
  OdGePoint3dArray points;
  double radius = 0.0;
};
bool IsCloud(const OdDbObject& object);
// False when the object carries no cloud data.
bool ReadCloud(const OdDbObject& object, Cloud& cloud);
// The shape as the user reads it: "Rectangular", "Elliptical" and
// "Freehand" (stored in any case) translated in "CFxDlgCloudSettings", any
// other text as stored.
CFxString CloudShapeLabel(const CFxString& stored);

// Draws the cloud anew with arcs of `radius` and stores the radius, in one
// step: everything is worked out and opened for write first, and the
// radius is stored before the definition changes, so a refusal leaves the
// reference and its definition as they were. Refused: a reference not open
// for write or without cloud data, a radius that is no positive number or
// makes more than 10,000 arcs, a placement that cannot be undone (a zero
// scale), a definition that does not open for write, a radius that cannot
// be stored. The radius the cloud has changes nothing: the drawing's own
// outline stays.
OdResult SetCloudRadius(OdDbBlockReference& reference, double radius);

}  // namespace fx

#pragma GCC visibility pop
