/*
 * Answers questions about a block reference by way of its block definition. BlockDefinition opens
 * the referenced block table record for read, and BlockName and BlockReferenceKind both build on
 * it. BlockTransform composes the placement matrix from the reference's position, normal and
 * rotation and the scale it is given.
 */
#include "framework/domain/FxBlocks.h"
#include "framework/domain/FxStrings.h"
#include "framework/domain/FxCloud.h"

#include "FxUtils.h"

#include <QCoreApplication>

namespace fx {

OdDbBlockTableRecordPtr BlockDefinition(const OdDbBlockReference& reference) {
  OdDbObjectPtr obj = reference.blockTableRecord().openObject();
  return OdDbBlockTableRecord::cast(obj.get());
}

OdGeMatrix3d BlockTransform(const OdDbBlockReference& reference, const OdGeScale3d& scale) {
  // The scale applies first, then the rotation about Z, then the plane's normal, then the move.
  // Example: scale 2, rotation 90 degrees, normal Z and position (10,0,0) take block point (1,0,0)
  // to (2,0,0), then (0,2,0), then (10,2,0).
  return OdGeMatrix3d::translation(reference.position() - OdGePoint3d::kOrigin) *
         OdGeMatrix3d::planeToWorld(reference.normal()) *
         OdGeMatrix3d::rotation(reference.rotation(), OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(scale);
}

CFxString BlockName(const OdDbBlockReference& reference) {
  const OdDbObjectId blockId = reference.blockTableRecord();
  const OdDbObjectId dynamicBlockId = CFxUtils::GetDynBlockId(blockId);
  // The dynamic name is looked up only when the definition differs from its dynamic block; an
  // empty dynamic name falls back to the definition's own.
  if (!dynamicBlockId.isNull() && dynamicBlockId != blockId) {
    CFxString name = CFxUtils::GetDynBlockName(blockId);
    if (!name.isEmpty()) return name;
  }
  OdDbBlockTableRecordPtr block = BlockDefinition(reference);
  return block.get() ? fx::ToQString(block->getName()) : CFxString();
}

const char* BlockReferenceKind(const OdDbBlockReference& reference) {
  OdDbBlockTableRecordPtr block = BlockDefinition(reference);
  // The external reference test comes first, so an external block that also carries cloud data
  // still reads as "Reference".
  if (block.get() && block->isFromExternalReference()) return QT_TRANSLATE_NOOP("entity_types", "Reference");
  if (IsCloud(reference)) return QT_TRANSLATE_NOOP("entity_types", "Cloud");
  return QT_TRANSLATE_NOOP("entity_types", "Block");
}

}  // namespace fx
