/*
 * Lists block references. The palette class name depends on the kind of reference. The listing
 * gives the block name and its insertion, then the custom properties of a dynamic block, then the
 * shape and radius when the reference reads as a revision cloud. Each custom property goes to the
 * context printer that formats its kind, so distances, angles, areas and points appear in their
 * units.
 */
#include "info/BlockReferenceInfo.h"

#include "framework/domain/FxBlocks.h"
#include "framework/domain/FxCloud.h"
#include "framework/domain/FxDynamicBlocks.h"
#include "info/InfoLines.h"


namespace {
// Marked for translation in the info_values context but stored untranslated; fxinfo::Value
// receives this text when it prints.
const char* const kFlipped = QT_TRANSLATE_NOOP("info_values", "Flipped");
const char* const kNotFlipped = QT_TRANSLATE_NOOP("info_values", "Not flipped");
}  // namespace

CFxString CFxBlockReferenceInfo::GetClassNameW(const OdDbObject* object) const {
  OdDbBlockReferencePtr reference = OdDbBlockReference::cast(object);
  // Objects that are not block references fall back to the base class name.
  if (reference.isNull()) return CFxPrintObjectInfoPE::GetClassNameW(object);
  // The kind text is translated in the entity_types context.
  return QCoreApplication::translate("entity_types", fx::BlockReferenceKind(*reference));
}

void CFxBlockReferenceInfo::Print(const OdDbBlockReference& reference, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Block"), fx::BlockName(reference));
  fxinfo::PrintInsertion(context, reference.position(), reference.scaleFactors(), reference.rotation());
  PrintCustomProperties(reference, context);
  PrintCloud(reference, context);
}

void CFxBlockReferenceInfo::PrintCustomProperties(const OdDbBlockReference& reference, CFxPrintInfoContext& context) {
  typedef fx::DynamicProperty Dyn;
  const std::vector<Dyn> properties = fx::DynamicProperties(reference);
  // Without custom properties, not even the heading is printed.
  if (properties.empty()) return;
  context.PrintString(info_items::tr("Custom Properties"));
  for (const Dyn& property : properties) {
    // The block's author named the property: the name is shown as it is.
    const CFxString name = fxinfo::Text(property.name);
    const Dyn::Value& value = property.value;
    // Each std::get expects the variant to hold the type that matches kind; a mismatch throws
    // std::bad_variant_access. Real values go through PrintScale, not a unit printer.
    switch (property.kind) {
      case Dyn::kString: context.PrintString(name, fxinfo::Text(std::get<OdString>(value))); break;
      case Dyn::kInteger: context.PrintInt(name, std::get<OdInt32>(value)); break;
      case Dyn::kReal: context.PrintScale(name, std::get<double>(value)); break;
      case Dyn::kDistance: context.PrintDist(name, std::get<double>(value)); break;
      case Dyn::kAngle: context.PrintAngle(name, std::get<double>(value)); break;
      case Dyn::kArea: context.PrintArea(name, std::get<double>(value)); break;
      case Dyn::kPoint: context.PrintPoint(name, std::get<OdGePoint3d>(value)); break;
      case Dyn::kFlip:
        // Any non-zero flip state counts as flipped.
        context.PrintString(name, fxinfo::Value(std::get<OdInt32>(value) ? kFlipped : kNotFlipped));
        break;
    }
  }
}

void CFxBlockReferenceInfo::PrintCloud(const OdDbBlockReference& reference, CFxPrintInfoContext& context) {
  fx::Cloud cloud;
  // A reference that does not read as a cloud prints nothing here.
  if (!fx::ReadCloud(reference, cloud)) return;
  context.PrintString(info_items::tr("Cloud Shape"), fx::CloudShapeLabel(cloud.shape));
  context.PrintDist(info_items::tr("Cloud Radius"), cloud.radius);
}
