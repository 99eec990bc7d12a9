// Plain field access of the database classes: a read checks that the object
// is open for read, a write that it is open for write.
#pragma once

#include "DbObject.h"

#include <cmath>

template <class Object, class Value>
Value odReadField(const Object* object, const Value& field) {
  object->assertReadEnabled();
  return field;
}

template <class Object, class Value>
void odWriteField(Object* object, Value& field, const Value& value) {
  object->assertWriteEnabled();
  field = value;
}

// A write of a value the check accepted; eInvalidInput, and nothing
// written, otherwise.
template <class Object, class Value>
OdResult odWriteFieldIf(Object* object, Value& field, const Value& value, bool accepted) {
  object->assertWriteEnabled();
  if (!accepted) return eInvalidInput;
  field = value;
  return eOk;
}

inline bool odIsPositive(double v) { return v > 0.0 && std::isfinite(v); }
inline bool odIsNonNegative(double v) { return v >= 0.0 && std::isfinite(v); }

// The angle brought into [0, 2pi).
double odNormalizedAngle(double radians);
