#include "providers/blocks/AttributeRows.h"

#include "framework/FxPayloadRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxFieldText.h"
#include "framework/domain/FxStrings.h"

#include <map>
#include <memory>
#include <vector>

namespace fx::blocks {

namespace {

const char* const kBlockAttributes = QT_TRANSLATE_NOOP("property_groups", "BlockAttributes");

// Attributes are told apart by tag without regard to case, in counting
// them and in finding them again.
CFxString Folded(const OdString& tag) { return fx::ToQString(tag).toCaseFolded(); }

OdDbAttributePtr OpenAttribute(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
  OdDbObjectPtr obj = id.openObject(mode);
  return OdDbAttribute::cast(obj.get());
}

// The attribute a row stands for: the one at the row's occurrence among
// those with its tag; null when there is no such attribute (any more).
OdDbObjectId FindAttribute(const OdDbBlockReference& reference, const CFxPropertyDescription* desc) {
  const auto* row = fx::PayloadOf<CFxAttributeDescription>(desc);
  if (!row) return OdDbObjectId();
  const CFxString tag = row->Tag().toCaseFolded();
  OdUInt32 seen = 0;
  for (OdDbObjectIteratorPtr it = reference.attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr attribute = OpenAttribute(it->objectId());
    if (attribute.isNull() || Folded(attribute->tag()) != tag) continue;
    if (seen++ == row->Occurrence()) return it->objectId();
  }
  return OdDbObjectId();
}

bool IsOnLockedLayer(const OdDbEntity& entity) {
  OdDbObjectPtr obj = entity.layerId().openObject();
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(obj.get());
  return layer.get() && layer->isLocked();
}

// Attribute rows (CFxAttributeDescription): the attribute of the row's
// tag and occurrence; none once it is gone.
CFxVariant GetAttribute(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant&) {
  auto p = fx::Readable<OdDbBlockReference>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.get() ? CFxVariant(fx::ToQString(attribute->textString())) : CFxVariant();
}

// Keeps the attribute's fields whose codes the new text still holds.
long SetAttribute(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value, const CFxVariant&) {
  auto p = fx::Writable<OdDbBlockReference>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  OdDbAttributePtr attribute = OpenAttribute(FindAttribute(*p, desc));
  if (attribute.isNull() || IsOnLockedLayer(*attribute)) return fx::kRefused;
  const bool wasWritable = attribute->isWriteEnabled();
  if (!wasWritable && attribute->upgradeOpen() != eOk) return fx::kRefused;
  const bool set = fx::SetTextKeepingFields(*attribute, fx::ToOdString(value.GetString()));
  if (!wasWritable) attribute->downgradeOpen();
  return set ? fx::kApplied : fx::kRefused;
}

// Read-only on a locked layer, and when the attribute is gone.
bool IsAttributeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<OdDbBlockReference>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.isNull() || IsOnLockedLayer(*attribute);
}
}  // namespace

void AddAttributeRows(const OdDbBlockReference& reference, CKestrelonContainerPtr& container) {
  static const fx::Row kAttributeRow = {kBlockAttributes, nullptr, fx::kString, &CFxPropertyType::kAttributeGUID,
                                        nullptr, &GetAttribute, &SetAttribute, &IsAttributeReadOnly, nullptr,
                                        QT_TRANSLATE_NOOP("property_descriptions",
                                                          "Specifies the BlockAttribute value.")};
  std::map<CFxString, OdUInt32> count;
  std::vector<std::unique_ptr<fx::PayloadDescription>> rows;
  for (OdDbObjectIteratorPtr it = reference.attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr attribute = OpenAttribute(it->objectId());
    if (attribute.isNull()) continue;
    const CFxString tag = fx::ToQString(attribute->tag());
    const auto [at, first] = count.try_emplace(tag.toCaseFolded(), 0);
    if (!first) ++at->second;
    auto row = std::make_unique<CFxAttributeDescription>(tag, at->second);
    fx::FillPayloadRow(*row, kAttributeRow, tag);
    rows.push_back(std::move(row));
  }
  fx::AddPayloadRows(container, std::move(rows));
}

}  // namespace fx::blocks
