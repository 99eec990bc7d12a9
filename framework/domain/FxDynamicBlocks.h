// A dynamic block reference's properties as the module reads and writes
// them: a record of its own per property. The only module code that talks
// to the host's dynamic-block wrappers.
#pragma once

#include "framework/domain/FxXData.h"

#include "DbBlockReference.h"

#include <variant>
#include <vector>

namespace fx {

struct DynamicProperty {
  // What the value holds and how it is shown.
  enum Kind { kString, kInteger, kReal, kDistance, kAngle, kArea, kPoint, kFlip };
  // OdString for kString, OdInt32 for kInteger and kFlip, OdGePoint3d for
  // kPoint, double for the others.
  using Value = BufferValue;

  OdString name;
  OdString description;
  Kind kind = kString;
  Value value;
  bool show = true;  // whether the palette lists it
  bool readOnly = false;
  std::vector<Value> allowed;  // the values it may take; empty: any of its kind
};

// The reference's properties in the host's order; empty for a plain
// reference or a host without dynamic blocks.
std::vector<DynamicProperty> DynamicProperties(const OdDbBlockReference& reference);
// Writes the value of the property at `index` (the reference open for
// write); the host refuses a value of another kind or outside the allowed.
OdResult SetDynamicValue(OdDbBlockReference& reference, size_t index, const DynamicProperty::Value& value);

}  // namespace fx
