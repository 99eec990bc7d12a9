// Plain field access of the database classes: a read checks that the object
// is open for read, a write that it is open for write.
#pragma once

#include "DbObject.h"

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

// The angle brought into [0, 2pi).
double odNormalizedAngle(double radians);
