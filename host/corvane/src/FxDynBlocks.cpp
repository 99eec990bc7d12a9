/*
 * Keeps dynamic block data in extended data of the drawing: a reference's properties under one
 * application name, and an anonymous block definition's link to its dynamic block under another.
 * getBlockProperties reads the property record that setBlockProperties writes, so the two must
 * share one layout. SetRepresentedBlock writes the link that CFxUtils::GetDynBlockId follows, and
 * GetDynBlockId falls back to the given id at each step that fails. CFxModuleDynBlocks is one
 * process-wide instance.
 */
#include "FxDynBlocks.h"
#include "FxUtils.h"

#include "DbDatabase.h"

#include <algorithm>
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
  // Strings, integers (flips included) and points have their own group codes; every other kind is
  // kept as a real.
  switch (kind) {
    case CFxModuleDynBlocks::kString: return kDxfXdAsciiString;
    case CFxModuleDynBlocks::kInteger:
    case CFxModuleDynBlocks::kFlip: return kDxfXdInteger32;
    case CFxModuleDynBlocks::kPoint: return kDxfXdXCoord;
    default: return kDxfXdReal;
  }
}

bool holdsKind(const OdResBuf::Value& value, Kind kind) {
  // Checks the value's held type against the group code of the kind, so a kind stored as a real
  // must hold a double.
  switch (valueCode(kind)) {
    case kDxfXdAsciiString: return std::holds_alternative<OdString>(value);
    case kDxfXdInteger32: return std::holds_alternative<OdInt32>(value);
    case kDxfXdXCoord: return std::holds_alternative<OdGePoint3d>(value);
    default: return std::holds_alternative<double>(value);
  }
}

// Accepts the codes from kString to kFlip inclusive.
bool isKind(OdInt32 k) { return k >= CFxModuleDynBlocks::kString && k <= CFxModuleDynBlocks::kFlip; }
}  // namespace

CFxModuleDynBlocks* CFxModuleDynBlocks::instance() {
  static CFxModuleDynBlocks module;
  return &module;
}

CFxModuleDynBlocks::DbDynBlockReferenceProperty_wrapper::DbDynBlockReferenceProperty_wrapper(
    const OdString& name, PropertyKind kind, const OdResBuf::Value& value, const OdString& description, bool show,
    bool readOnly, const ValueArray& allowedValues)
    : m_name(name),
      m_description(description),
      m_kind(kind),
      m_value(value),
      m_show(show),
      m_readOnly(readOnly),
      m_allowed(allowedValues) {}

bool CFxModuleDynBlocks::DbDynBlockReference_wrapper::isDynamicBlock() const {
  // True when at least one property reads back well-formed; a reference not open for read, or
  // whose first property breaks the layout, counts as not dynamic.
  return !getBlockProperties().empty();
}

CFxModuleDynBlocks::PropertyArray CFxModuleDynBlocks::DbDynBlockReference_wrapper::getBlockProperties() const {
  PropertyArray properties;
  if (!m_reference || !m_reference->isReadEnabled()) return properties;
  const OdResBufArray data = m_reference->xData(kPropertiesApp);
  // Per property: name, description, kind, flags, the count of allowed
  // values, the allowed values and the value. Reads up to the first group
  // that does not fit the layout.
  unsigned i = 1;
  // Index 0 holds the application name group, so reading starts at 1; a property needs its five
  // header groups and at least its value, hence i + 5 < size.
  while (i + 5 < data.size()) {
    const OdResBuf &name = data[i], &description = data[i + 1], &kind = data[i + 2], &flags = data[i + 3],
                   &count = data[i + 4];
    // The kind is stored as a 16-bit integer but read as Int32; a code outside the known kinds or
    // a negative count ends reading.
    if (name.restype() != kDxfXdAsciiString || description.restype() != kDxfXdAsciiString ||
        kind.restype() != kDxfXdInteger16 || !isKind(kind.getInt32()) || flags.restype() != kDxfXdInteger32 ||
        count.restype() != kDxfXdInteger32 || count.getInt32() < 0)
      break;
    const Kind k = Kind(kind.getInt32());
    const unsigned n = unsigned(count.getInt32());
    // The value sits at i + 5 + n and must exist; with n = 2 allowed values the groups run from i
    // to i + 7 and the next property starts at i + 8.
    if (i + 5 + n >= data.size()) break;
    DbDynBlockReferenceProperty_wrapper::ValueArray allowed;
    bool fits = true;
    // Checks the n allowed values and the value after them (j == n) against the kind, keeping only
    // the first n as allowed.
    for (unsigned j = 0; j <= n && fits; ++j) {
      const OdResBuf& v = data[i + 5 + j];
      fits = v.restype() == valueCode(k) && holdsKind(v.value(), k);
      if (fits && j < n) allowed.push_back(v.value());
    }
    if (!fits) break;
    const OdInt32 f = flags.getInt32();
    // Flag bit 1 hides the property and bit 2 makes it read-only, so flags 3 give a hidden,
    // read-only property.
    properties.emplace_back(name.getString(), k, data[i + 5 + n].value(), description.getString(), (f & 1) == 0,
                            (f & 2) != 0, allowed);
    i += 6 + n;
  }
  return properties;
}

OdResult CFxModuleDynBlocks::DbDynBlockReference_wrapper::setBlockProperties(OdDbObject* reference,
                                                                           const PropertyArray& properties) const {
  // Writes to the given object, not to m_reference; it must be open for write and in a database,
  // since the application name is registered there.
  if (!reference || !reference->isWriteEnabled() || !reference->database()) return eInvalidInput;
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kPropertiesApp)));
  for (const DbDynBlockReferenceProperty_wrapper& p : properties) {
    // Every property is checked before anything is written, so on eInvalidInput the object keeps
    // its old record; a value must match its kind and, when allowed values are given, be one of
    // them.
    if (!holdsKind(p.value(), p.kind())) return eInvalidInput;
    const auto& allowed = p.getAllowedValues();
    for (const OdResBuf::Value& v : allowed)
      if (!holdsKind(v, p.kind())) return eInvalidInput;
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), p.value()) == allowed.end())
      return eInvalidInput;
    data.append(OdResBuf(kDxfXdAsciiString, p.propertyName()));
    data.append(OdResBuf(kDxfXdAsciiString, p.description()));
    data.append(OdResBuf(kDxfXdInteger16, OdInt32(p.kind())));
    data.append(OdResBuf(kDxfXdInteger32, OdInt32((p.show() ? 0 : 1) | (p.readOnly() ? 2 : 0))));
    data.append(OdResBuf(kDxfXdInteger32, OdInt32(allowed.size())));
    for (const OdResBuf::Value& v : allowed) data.append(OdResBuf(valueCode(p.kind()), v));
    data.append(OdResBuf(valueCode(p.kind()), p.value()));
  }
  // The application name is registered before setXData replaces this application's record; an
  // empty property array leaves only the name group, which getBlockProperties reads as no
  // properties.
  reference->database()->newRegApp(kPropertiesApp);
  return reference->setXData(data);
}

OdResult CFxModuleDynBlocks::SetRepresentedBlock(OdDbBlockTableRecord* anonymous, const OdDbObjectId& dynamicBlockId) {
  // The anonymous definition must be open for write and in a database, and the target id must not
  // be null; the target is not opened here.
  if (!anonymous || !anonymous->isWriteEnabled() || !anonymous->database() || dynamicBlockId.isNull())
    return eInvalidInput;
  anonymous->database()->newRegApp(kRepresentationApp);
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kRepresentationApp)));
  // The target is kept as its handle in hexadecimal text, which GetDynBlockId parses back.
  data.append(OdResBuf(kDxfXdHandle, dynamicBlockId.getHandle().ascii()));
  return anonymous->setXData(data);
}

OdDbObjectId CFxUtils::GetDynBlockId(const OdDbObjectId& blockId) {
  OdDbObjectPtr obj = blockId.openObject();
  // Each step that fails returns blockId unchanged, so a definition without a link maps to itself.
  if (obj.isNull() || !obj->isKindOf(OdDbBlockTableRecord::desc())) return blockId;
  const OdResBufArray data = obj->xData(kRepresentationApp);
  // The handle must be the first group after the application name.
  if (data.size() < 2 || data[1].restype() != kDxfXdHandle) return blockId;
  const OdString handle = data[1].getString();
  wchar_t* end = nullptr;
  const OdUInt64 value = std::wcstoull(handle.c_str(), &end, 16);
  // An empty string parses as 0 with end at its terminator, so emptiness is checked on its own;
  // any non-hex character also rejects the handle.
  if (handle.isEmpty() || *end != L'\0') return blockId;
  const OdDbObjectId dynamicBlockId = obj->database()->getOdDbObjectId(OdDbHandle(value));
  OdDbObjectPtr dynamicBlock = dynamicBlockId.openObject();
  // The handle must resolve to an object that opens as a block definition, else the original id is
  // kept.
  return dynamicBlock.get() && dynamicBlock->isKindOf(OdDbBlockTableRecord::desc()) ? dynamicBlockId : blockId;
}

CFxString CFxUtils::GetDynBlockName(const OdDbObjectId& blockId) {
  OdDbObjectPtr obj = GetDynBlockId(blockId).openObject();
  // Empty when the resolved id does not open as a symbol table record.
  OdDbSymbolTableRecordPtr block = OdDbSymbolTableRecord::cast(obj.get());
  return block.get() ? QString::fromStdWString(block->getName().str()) : CFxString();
}
