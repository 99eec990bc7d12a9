// Field access of the database classes: a read checks that the object is
// open for read, a write that it is open for write, and a write stores the
// value only when it differs from the one held.
#pragma once

#include "DbObject.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>

// True when storing `value` over `field` would change what is held: plain
// values compare by their bytes (a zero of the other sign is a change),
// arrays element by element, others by ==.
template <class Value>
bool odFieldDiffers(const Value& field, const Value& value) {
  if constexpr (std::is_trivially_copyable_v<Value>)
    return std::memcmp(&field, &value, sizeof(Value)) != 0;
  else
    return !(field == value);
}
template <class T>
bool odFieldDiffers(const OdArray<T>& field, const OdArray<T>& value) {
  if (field.size() != value.size()) return true;
  for (unsigned i = 0; i < field.size(); ++i)
    if (odFieldDiffers(field[i], value[i])) return true;
  return false;
}

// Stores the value if it differs; every write below ends here.
template <class Value>
void odStoreField(Value& field, const Value& value) {
  if (odFieldDiffers(field, value)) field = value;
}

template <class Object, class Value>
const Value& odReadField(const Object* object, const Value& field) {
  object->assertReadEnabled();
  return field;
}

template <class Object, class Value>
void odWriteField(Object* object, Value& field, const Value& value) {
  object->assertWriteEnabled();
  odStoreField(field, value);
}

// A write of a value the check accepted; eInvalidInput, and nothing
// written, otherwise.
template <class Object, class Value>
OdResult odWriteFieldIf(Object* object, Value& field, const Value& value, bool accepted) {
  object->assertWriteEnabled();
  if (!accepted) return eInvalidInput;
  odStoreField(field, value);
  return eOk;
}

// Element `index` of an array field (std::vector, OdArray or a plain
// array), or a member of that element, read or written; eInvalidIndex, and
// nothing read or written, for an index outside the array.
template <class Array>
bool odHasIndex(const Array& field, long long index) {
  return index >= 0 && (unsigned long long)index < (unsigned long long)std::size(field);
}

template <class Object, class Array, class Value>
OdResult odReadFieldAt(const Object* object, const Array& field, long long index, Value& value) {
  object->assertReadEnabled();
  if (!odHasIndex(field, index)) return eInvalidIndex;
  value = field[size_t(index)];
  return eOk;
}

template <class Object, class Array, class Value>
OdResult odWriteFieldAt(Object* object, Array& field, long long index, const Value& value) {
  object->assertWriteEnabled();
  if (!odHasIndex(field, index)) return eInvalidIndex;
  odStoreField(field[size_t(index)], value);
  return eOk;
}

template <class Object, class Array, class Element, class Value>
OdResult odReadFieldAt(const Object* object, const Array& field, long long index, Value Element::*member,
                       Value& value) {
  object->assertReadEnabled();
  if (!odHasIndex(field, index)) return eInvalidIndex;
  value = field[size_t(index)].*member;
  return eOk;
}

template <class Object, class Array, class Element, class Value>
OdResult odWriteFieldAt(Object* object, Array& field, long long index, Value Element::*member, const Value& value) {
  object->assertWriteEnabled();
  if (!odHasIndex(field, index)) return eInvalidIndex;
  odStoreField(field[size_t(index)].*member, value);
  return eOk;
}

inline bool odIsPositive(double v) { return v > 0.0 && std::isfinite(v); }
inline bool odIsNonNegative(double v) { return v >= 0.0 && std::isfinite(v); }

// The angle brought into [0, 2pi).
inline double odNormalizedAngle(double radians) {
  double a = std::fmod(radians, Oda2PI);
  if (a < 0) a += Oda2PI;
  return a >= Oda2PI ? 0.0 : a;
}
