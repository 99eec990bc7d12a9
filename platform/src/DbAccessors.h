// Accessors of the database classes: every getter asserts read access,
// every setter write access. Checked setters refuse a value the check
// rejects with eInvalidInput.
#pragma once

#include <cmath>

inline bool odIsPositive(double v) { return v > 0.0 && std::isfinite(v); }
inline bool odIsNonNegative(double v) { return v >= 0.0 && std::isfinite(v); }

#define OD_GETTER(Class, Type, Getter, Member) \
  Type Class::Getter() const {                 \
    assertReadEnabled();                       \
    return Member;                             \
  }

#define OD_SETTER(Class, Type, Setter, Member) \
  void Class::Setter(Type v) {                 \
    assertWriteEnabled();                      \
    Member = v;                                \
  }

#define OD_ACCESSORS(Class, Type, Getter, Setter, Member) \
  OD_GETTER(Class, Type, Getter, Member)                  \
  OD_SETTER(Class, Type, Setter, Member)

#define OD_CHECKED_SETTER(Class, Setter, Member, Check) \
  OdResult Class::Setter(double v) {                    \
    assertWriteEnabled();                               \
    if (!Check(v)) return eInvalidInput;                \
    Member = v;                                         \
    return eOk;                                         \
  }
