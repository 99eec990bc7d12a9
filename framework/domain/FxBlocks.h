// What block references show of themselves wherever they are described:
// the block's name and which kind of reference they are; and where their
// block's coordinates lie in the world.
#pragma once

#include "FxVariant.h"

#include "DbBlockReference.h"
#include "DbSymbolTable.h"

#pragma GCC visibility push(default)

namespace fx {

// The name of the inserted block: the definition's own, or the dynamic
// block's when the definition is an anonymous representation of one.
CFxString BlockName(const OdDbBlockReference& reference);

// "Reference" for a block of an external reference, "Cloud" for a revision
// cloud, "Block" otherwise (source texts of the context "entity_types").
const char* BlockReferenceKind(const OdDbBlockReference& reference);

// The reference's block definition; null when it does not open as one.
OdDbBlockTableRecordPtr BlockDefinition(const OdDbBlockReference& reference);

// Block coordinates to world for the reference with the scale factors.
OdGeMatrix3d BlockTransform(const OdDbBlockReference& reference, const OdGeScale3d& scale);

}  // namespace fx

#pragma GCC visibility pop
