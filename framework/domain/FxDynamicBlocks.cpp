/*
 * Copies a dynamic block reference's properties out of the host's dynamic-block module into
 * DynamicProperty records, and writes a single value back. Both functions first check that the
 * module instance exists. SetDynamicValue reads the whole property array again, replaces one entry
 * and hands the array back, so its index follows the order that DynamicProperties returns.
 */
#include "framework/domain/FxDynamicBlocks.h"

#include "FxDynBlocks.h"

namespace fx {

namespace {
using Dyn = CFxModuleDynBlocks;

DynamicProperty::Kind OwnKind(Dyn::PropertyKind kind) {
  switch (kind) {
    case Dyn::kString: return DynamicProperty::kString;
    case Dyn::kInteger: return DynamicProperty::kInteger;
    case Dyn::kReal: return DynamicProperty::kReal;
    case Dyn::kDistance: return DynamicProperty::kDistance;
    case Dyn::kAngle: return DynamicProperty::kAngle;
    case Dyn::kArea: return DynamicProperty::kArea;
    case Dyn::kPoint: return DynamicProperty::kPoint;
    case Dyn::kFlip: return DynamicProperty::kFlip;
  }
  // Reached only for a kind outside the cases listed, which then reads as a string.
  return DynamicProperty::kString;
}
}  // namespace

std::vector<DynamicProperty> DynamicProperties(const OdDbBlockReference& reference) {
  std::vector<DynamicProperty> properties;
  // Without the module instance every reference lists no properties.
  if (!Dyn::instance()) return properties;
  const Dyn::PropertyArray held = Dyn::DbDynBlockReference_wrapper(&reference).getBlockProperties();
  for (const Dyn::DbDynBlockReferenceProperty_wrapper& p : held) {
    DynamicProperty own;
    own.name = p.propertyName();
    own.description = p.description();
    own.kind = OwnKind(p.kind());
    own.value = FromResBuf(p.value());
    own.show = p.show();
    own.readOnly = p.readOnly();
    for (const OdResBuf::Value& v : p.getAllowedValues()) own.allowed.push_back(FromResBuf(v));
    properties.push_back(own);
  }
  return properties;
}

OdResult SetDynamicValue(OdDbBlockReference& reference, size_t index, const DynamicProperty::Value& value) {
  if (!Dyn::instance()) return eInvalidInput;
  const Dyn::DbDynBlockReference_wrapper wrapper(&reference);
  Dyn::PropertyArray properties = wrapper.getBlockProperties();
  if (index >= properties.size()) return eInvalidIndex;
  const Dyn::DbDynBlockReferenceProperty_wrapper& p = properties[index];
  // Every attribute but the value is copied from the entry just read, so only the value changes
  // when the array is handed back.
  properties[index] = Dyn::DbDynBlockReferenceProperty_wrapper(p.propertyName(), p.kind(), ToResBuf(value),
                                                               p.description(), p.show(), p.readOnly(),
                                                               p.getAllowedValues());
  return wrapper.setBlockProperties(&reference, properties);
}

}  // namespace fx
