#include "FxDynBlocks.h"
#include "FxUtils.h"

#include "DbDatabase.h"

#include <cwchar>

namespace {
// The properties of a reference: per property its name, description, kind
// and value.
const wchar_t* const kPropertiesApp = L"FxDynBlockProperties";
// The handle of the dynamic block an anonymous definition represents.
const wchar_t* const kRepresentationApp = L"FxDynBlockRepresentation";

typedef CFxModuleDynBlocks::PropertyKind Kind;

// The group code a value of the kind is kept under.
int valueCode(Kind kind) {
  switch (kind) {
    case CFxModuleDynBlocks::kString: return kDxfXdAsciiString;
    case CFxModuleDynBlocks::kInteger:
    case CFxModuleDynBlocks::kFlip: return kDxfXdInteger32;
    case CFxModuleDynBlocks::kPoint: return kDxfXdXCoord;
    default: return kDxfXdReal;
  }
}

bool holdsKind(const OdResBuf::Value& value, Kind kind) {
  switch (valueCode(kind)) {
    case kDxfXdAsciiString: return std::holds_alternative<OdString>(value);
    case kDxfXdInteger32: return std::holds_alternative<OdInt32>(value);
    case kDxfXdXCoord: return std::holds_alternative<OdGePoint3d>(value);
    default: return std::holds_alternative<double>(value);
  }
}

bool isKind(OdInt32 k) { return k >= CFxModuleDynBlocks::kString && k <= CFxModuleDynBlocks::kFlip; }
}  // namespace

CFxModuleDynBlocks* CFxModuleDynBlocks::instance() {
  static CFxModuleDynBlocks module;
  return &module;
}

CFxModuleDynBlocks::DbDynBlockReferenceProperty_wrapper::DbDynBlockReferenceProperty_wrapper(
    const OdString& name, PropertyKind kind, const OdResBuf::Value& value, const OdString& description)
    : m_name(name), m_description(description), m_kind(kind), m_value(value) {}

bool CFxModuleDynBlocks::DbDynBlockReference_wrapper::isDynamicBlock() const {
  return !getBlockProperties().empty();
}

CFxModuleDynBlocks::PropertyArray CFxModuleDynBlocks::DbDynBlockReference_wrapper::getBlockProperties() const {
  PropertyArray properties;
  if (!m_reference || !m_reference->isReadEnabled()) return properties;
  const OdResBufArray data = m_reference->xData(kPropertiesApp);
  // Reads up to the first group that does not fit the layout.
  for (unsigned i = 1; i + 3 < data.size(); i += 4) {
    const OdResBuf &name = data[i], &description = data[i + 1], &kind = data[i + 2], &value = data[i + 3];
    if (name.restype() != kDxfXdAsciiString || description.restype() != kDxfXdAsciiString ||
        kind.restype() != kDxfXdInteger16 || !isKind(kind.getInt32()))
      break;
    const Kind k = Kind(kind.getInt32());
    if (value.restype() != valueCode(k) || !holdsKind(value.value(), k)) break;
    properties.emplace_back(name.getString(), k, value.value(), description.getString());
  }
  return properties;
}

OdResult CFxModuleDynBlocks::DbDynBlockReference_wrapper::setBlockProperties(OdDbObject* reference,
                                                                           const PropertyArray& properties) const {
  if (!reference || !reference->isWriteEnabled() || !reference->database()) return eInvalidInput;
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kPropertiesApp)));
  for (const DbDynBlockReferenceProperty_wrapper& p : properties) {
    if (!holdsKind(p.value(), p.kind())) return eInvalidInput;
    data.append(OdResBuf(kDxfXdAsciiString, p.propertyName()));
    data.append(OdResBuf(kDxfXdAsciiString, p.description()));
    data.append(OdResBuf(kDxfXdInteger16, OdInt32(p.kind())));
    data.append(OdResBuf(valueCode(p.kind()), p.value()));
  }
  reference->database()->newRegApp(kPropertiesApp);
  return reference->setXData(data);
}

OdResult CFxModuleDynBlocks::SetRepresentedBlock(OdDbBlockTableRecord* anonymous, const OdDbObjectId& dynamicBlockId) {
  if (!anonymous || !anonymous->isWriteEnabled() || !anonymous->database() || dynamicBlockId.isNull())
    return eInvalidInput;
  anonymous->database()->newRegApp(kRepresentationApp);
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kRepresentationApp)));
  data.append(OdResBuf(kDxfXdHandle, dynamicBlockId.getHandle().ascii()));
  return anonymous->setXData(data);
}

OdDbObjectId CFxUtils::GetDynBlockId(const OdDbObjectId& blockId) {
  OdDbObjectPtr obj = blockId.openObject();
  if (obj.isNull() || !obj->isKindOf(OdDbBlockTableRecord::desc())) return blockId;
  const OdResBufArray data = obj->xData(kRepresentationApp);
  if (data.size() < 2 || data[1].restype() != kDxfXdHandle) return blockId;
  const OdString handle = data[1].getString();
  wchar_t* end = nullptr;
  const OdUInt64 value = std::wcstoull(handle.c_str(), &end, 16);
  if (handle.isEmpty() || *end != L'\0') return blockId;
  const OdDbObjectId dynamicBlockId = obj->database()->getOdDbObjectId(OdDbHandle(value));
  OdDbObjectPtr dynamicBlock = dynamicBlockId.openObject();
  return dynamicBlock.get() && dynamicBlock->isKindOf(OdDbBlockTableRecord::desc()) ? dynamicBlockId : blockId;
}

CFxString CFxUtils::GetDynBlockName(const OdDbObjectId& blockId) {
  OdDbObjectPtr obj = GetDynBlockId(blockId).openObject();
  OdDbSymbolTableRecordPtr block = OdDbSymbolTableRecord::cast(obj.get());
  return block.get() ? QString::fromStdWString(block->getName().str()) : CFxString();
}
