// What block references show of themselves wherever they are described:
// the block's name, which kind of reference they are, and the data of a
// revision cloud.
#pragma once

#include "FxVariant.h"

#include "DbBlockReference.h"
#include "GeArrays.h"

#pragma GCC visibility push(default)

namespace fx {

// The name of the inserted block: the definition's own, or the dynamic
// block's when the definition is an anonymous representation of one.
CFxString BlockName(const OdDbBlockReference& reference);

// "Reference" for a block of an external reference, "Cloud" for a revision
// cloud, "Block" otherwise (source texts of the context "entity_types").
const char* BlockReferenceKind(const OdDbBlockReference& reference);

// A revision cloud is a block reference carrying "PE_CLOUD" data: its shape
// (group 1000), its points (1011) and its arc radius (1041).
struct Cloud {
  CFxString shape;
  OdGePoint3dArray points;
  double radius = 0.0;
};
bool IsCloud(const OdDbObject& object);
// False when the object carries no cloud data.
bool ReadCloud(const OdDbObject& object, Cloud& cloud);
// Stores the cloud's arc radius (its 1041 item, added when missing); the
// object must be open for write and carry cloud data.
OdResult WriteCloudRadius(OdDbObject* object, double radius);
// The shape as the user reads it: "Rectangular", "Elliptical" and
// "Freehand" (stored in any case) translated in "CFxDlgCloudSettings", any
// other text as stored.
CFxString CloudShapeLabel(const CFxString& stored);

}  // namespace fx

#pragma GCC visibility pop
