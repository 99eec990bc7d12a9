// A row as what it reads and writes on the object (an accessor) and how the
// value travels between the palette's variant and the object (a codec).
//
// An accessor is a getter and, for an editable row, a mutator:
//   Get: V (T::*)() const, V (*)(const T*), or an out parameter
//        (T::*)(V&) const / (*)(const T*, V&), returning void or an OdResult
//        (not eOk: the row shows nothing); a free getter may take the row's
//        context last, and may return std::optional<V> (empty: nothing).
//   Set: R (T::*)(V) or R (*)(T*, V), a free one with the context last; R is
//        void (applied), an OdResult (eOk: applied) or the palette's result.
// A codec has the row's declared kind, shows a value (Show) and reads what
// was typed (Take): its kind, its conversion and its check, once. Take
// answers kWrite to store the value, any other result to return it as is
// (kApplied: nothing to change; kRefused, or a refusal with its message).
// A codec with kEditsCurrent is handed the current value to edit (one
// coordinate of a point, one bit of a variable).
#pragma once

#include "framework/FxRows.h"
#include "framework/domain/FxChoice.h"
#include "framework/domain/FxGeometry.h"
#include "framework/domain/FxStrings.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>

#pragma GCC visibility push(default)

namespace fx {

// The object a getter or setter is handed, seen as T. It does not own the
// object (the palette holds it open for the call), so reading a row costs no
// reference counting and no protocol-extension lookup; it converts to an
// OdSmartPtr<T> where one is kept.
template <class T>
class Typed {
public:
  Typed() = default;
  explicit Typed(T* object) : m_object(object) {}
  T* get() const { return m_object; }
  bool isNull() const { return !m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  operator OdSmartPtr<T>() const { return OdSmartPtr<T>(m_object); }

private:
  T* m_object = nullptr;
};

// The object as T when it is one and open for read (getters) or for write
// (setters); null otherwise.
template <class T>
Typed<T> Readable(const OdDbObject* object) {
  const OdRxClass* cls = T::desc();
  if (!object || !cls || !object->isKindOf(cls) || !object->isReadEnabled()) return Typed<T>();
  return Typed<T>(static_cast<T*>(const_cast<OdDbObject*>(object)));
}

template <class T>
Typed<T> Writable(OdDbObject* object) {
  const OdRxClass* cls = T::desc();
  if (!object || !cls || !object->isKindOf(cls) || !object->isWriteEnabled()) return Typed<T>();
  return Typed<T>(static_cast<T*>(object));
}

// 5100 for eOk, -5001 otherwise.
inline long Result(OdResult r) { return r == eOk ? fx::kApplied : fx::kRefused; }

// Shows the message (context "errors") in a warning box titled "Error" and
// refuses the value.
long Refuse(const char* message);

// A Double that is a number: NaN and infinities are never stored.
inline bool IsFiniteDouble(const CFxVariant& value) {
  return value.GetType() == CFxVariant::kDouble && std::isfinite(value.GetDouble());
}

// What a number row takes, as data: the numbers `accept` takes (every one
// when it is null) and the message a refusal shows (context "errors"; none:
// refused without a word). NaN and infinities are refused before any check.
struct Check {
  bool (*accept)(double);
  const char* message;
};

inline bool IsPositive(double v) { return v > 0.0; }
inline bool IsNonNegative(double v) { return v >= 0.0; }
inline bool IsQuarterToFour(double v) { return v >= 0.25 && v <= 4.0; }

inline constexpr Check kAnyNumber = {nullptr, nullptr};
inline constexpr Check kPositive = {&IsPositive, nullptr};
inline constexpr Check kNonNegative = {&IsNonNegative, nullptr};
inline constexpr Check kPositiveInput = {&IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid input")};
// Line spacing factors of multiline text.
inline constexpr Check kQuarterToFour = {&IsQuarterToFour, QT_TRANSLATE_NOOP("errors", "Invalid input")};

// What a count takes, as data: the counts in [min, max], and the message
// a refusal shows (context "errors"; none: refused without a word).
struct Range {
  long min;
  long max;
  const char* message;
};

// Applies a number (typed, or worked out from what was typed) when it is
// finite and the check takes it; otherwise the refusal, with the check's
// message when it has one. Nothing is written before.
template <class F>
long Checked(const Check& check, double value, F&& store) {
  if (!std::isfinite(value) || (check.accept && !check.accept(value)))
    return check.message ? Refuse(check.message) : fx::kRefused;
  return store(value);
}

// The Collection of the choices with the one whose tag is `current` selected
// (the first when none is). Labels are translated in "property_values";
// numbers and names shown as they are pass translate = false.
CFxVariant ChoiceList(const Choice* begin, const Choice* end, long current, bool translate = true);
inline CFxVariant ChoiceList(std::initializer_list<Choice> choices, long current) {
  return ChoiceList(choices.begin(), choices.end(), current);
}
// The tag of a chosen element: the value must be a CollectionElement with an
// Int32 tag.
bool ChosenTag(const CFxVariant& value, long& tag);

extern const Choice kYes;       // "Yes", 1
extern const Choice kNo;        // "No", 0
extern const Choice kEnabled;   // "Enabled", 1
extern const Choice kDisabled;  // "Disabled", 0
inline CFxVariant YesNoList(bool yes) { return ChoiceList({kYes, kNo}, yes ? kYes.tag : kNo.tag); }

// True for the values of OdDb::LineWeight, the only numbers a lineweight
// takes.
bool IsLineWeight(long value);

extern const CFxString* const kCoordinateGuid[3];  // X, Y, Z

namespace detail {
template <class V>
struct Optional {
  typedef V type;
  static constexpr bool value = false;
};
template <class V>
struct Optional<std::optional<V>> {
  typedef V type;
  static constexpr bool value = true;
};

// The value type of a getter: its result, or its out parameter.
template <class F>
struct GetterValue;
template <class C, class R>
struct GetterValue<R (C::*)() const> {
  typedef typename Optional<std::decay_t<R>>::type type;
};
template <class C, class R, class V>
struct GetterValue<R (C::*)(V&) const> {
  typedef V type;
};
template <class C, class R>
struct GetterValue<R (*)(const C*)> {
  typedef typename Optional<std::decay_t<R>>::type type;
};
template <class C, class R>
struct GetterValue<R (*)(const C*, const CFxVariant&)> {
  typedef typename Optional<std::decay_t<R>>::type type;
};
template <class C, class R, class V>
struct GetterValue<R (*)(const C*, V&)> {
  typedef V type;
};

// The parameter type of a mutator.
template <class F>
struct SetterArgument;
template <class C, class R, class Arg>
struct SetterArgument<R (C::*)(Arg)> {
  typedef std::decay_t<Arg> type;
};
template <class C, class R, class Arg>
struct SetterArgument<R (*)(C*, Arg)> {
  typedef std::decay_t<Arg> type;
};
template <class C, class R, class Arg>
struct SetterArgument<R (*)(C*, Arg, const CFxVariant&)> {
  typedef std::decay_t<Arg> type;
};

// out = Get(p, args...), or Get(p, args..., out); false when Get reports a
// failure through an OdResult.
template <auto Get, class T, class Out, class... Args>
bool ReadInto(const T* p, Out& out, Args... args) {
  using F = decltype(Get);
  if constexpr (std::is_invocable_v<F, const T*, Args..., Out&>) {
    if constexpr (std::is_same_v<std::invoke_result_t<F, const T*, Args..., Out&>, OdResult>) {
      return std::invoke(Get, p, args..., out) == eOk;
    } else {
      std::invoke(Get, p, args..., out);
      return true;
    }
  } else {
    out = std::invoke(Get, p, args...);
    return true;
  }
}

template <class F, class P, class = void>
struct ReturnsOptional : std::false_type {};
template <class F, class P>
struct ReturnsOptional<F, P, std::enable_if_t<std::is_invocable_v<F, P>>>
    : std::bool_constant<Optional<std::decay_t<std::invoke_result_t<F, P>>>::value> {};

// What the getter hands over; empty when it reports a failure.
template <auto Get, class T>
auto Read(const T* p, const CFxVariant& context) {
  typedef typename GetterValue<decltype(Get)>::type V;
  using F = decltype(Get);
  if constexpr (std::is_invocable_v<F, const T*, const CFxVariant&>) {
    return std::optional<V>(std::invoke(Get, p, context));
  } else if constexpr (ReturnsOptional<F, const T*>::value) {
    return std::invoke(Get, p);
  } else if constexpr (std::is_invocable_v<F, const T*>) {
    return std::optional<V>(std::invoke(Get, p));
  } else {
    V value{};
    return ReadInto<Get>(p, value) ? std::optional<V>(std::move(value)) : std::optional<V>();
  }
}

// True when the integer fits in Arg.
template <class Arg, class V>
constexpr bool InRange(V v) {
  if constexpr (std::is_signed_v<V> == std::is_signed_v<Arg>)
    return v >= std::numeric_limits<Arg>::min() && v <= std::numeric_limits<Arg>::max();
  else if constexpr (std::is_signed_v<V>)
    return v >= 0 && std::make_unsigned_t<V>(v) <= std::numeric_limits<Arg>::max();
  else
    return v <= std::make_unsigned_t<Arg>(std::numeric_limits<Arg>::max());
}

// Calls the mutator with the value as the type it takes: an enumeration
// gets its enumerator; a narrower integer refuses what it cannot hold,
// never cut down. The mutator's result decides, when it reports one.
template <auto Set, class T, class V>
long Apply(T* p, const V& value, const CFxVariant& context = CFxVariant()) {
  using F = decltype(Set);
  using Arg = typename SetterArgument<F>::type;
  if constexpr (std::is_integral_v<V> && std::is_integral_v<Arg> && !std::is_same_v<V, bool> &&
                !std::is_same_v<Arg, bool>) {
    if (!InRange<Arg>(value)) return fx::kRefused;
  }
  const Arg argument = Arg(value);
  using R = std::conditional_t<std::is_invocable_v<F, T*, const Arg&, const CFxVariant&>,
                               std::invoke_result<F, T*, const Arg&, const CFxVariant&>,
                               std::invoke_result<F, T*, const Arg&>>;
  auto call = [&] {
    if constexpr (std::is_invocable_v<F, T*, const Arg&, const CFxVariant&>)
      return std::invoke(Set, p, argument, context);
    else
      return std::invoke(Set, p, argument);
  };
  if constexpr (std::is_void_v<typename R::type>) {
    call();
    return fx::kApplied;
  } else if constexpr (std::is_same_v<typename R::type, OdResult>) {
    return Result(call());
  } else {
    return long(call());
  }
}

// Codecs that edit the current value say so.
template <class C, class = void>
struct EditsCurrent : std::false_type {};
template <class C>
struct EditsCurrent<C, std::void_t<decltype(C::kEditsCurrent)>> : std::bool_constant<C::kEditsCurrent> {};

// Codecs whose Show also takes the row's context (the raw-value request).
template <class C, class T, class V, class = void>
struct ShowsWithContext : std::false_type {};
template <class C, class T, class V>
struct ShowsWithContext<C, T, V,
                        std::void_t<decltype(C::Show(std::declval<const T*>(), std::declval<const V&>(),
                                                     std::declval<const CFxVariant&>()))>> : std::true_type {};

}  // namespace detail

// What Take answers to have the value stored.
inline constexpr long kWrite = 0;

namespace codec {

// A number: Double, with the unit flag (false for dimensionless factors);
// what the check refuses is refused.
template <const Check& C = kAnyNumber, bool Units = true>
struct Number {
  static constexpr int kKind = kDouble;
  typedef double Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return CFxVariant(double(v), Units);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, double& out) {
    if (!IsFiniteDouble(in)) return fx::kRefused;
    out = in.GetDouble();
    if (C.accept && !C.accept(out)) return C.message ? Refuse(C.message) : fx::kRefused;
    return kWrite;
  }
};

// A size whose sign does not count: the magnitude is stored; 0 is refused.
struct Magnitude : Number<> {
  template <class T>
  static long Take(const T*, const CFxVariant& in, double& out) {
    if (!IsFiniteDouble(in) || in.GetDouble() == 0.0) return fx::kRefused;
    out = std::fabs(in.GetDouble());
    return kWrite;
  }
};

// A number where 0 means "keep": a value not above 1e-10 in magnitude
// changes nothing and is reported applied.
struct NumberOrKeep : Number<> {
  template <class T>
  static long Take(const T*, const CFxVariant& in, double& out) {
    if (!IsFiniteDouble(in)) return fx::kRefused;
    if (std::fabs(in.GetDouble()) <= 1e-10) return fx::kApplied;
    out = in.GetDouble();
    return kWrite;
  }
};

// An angle shown in [0, 2pi), stored as typed.
template <const Check& C = kAnyNumber>
struct NormalAngle : Number<C> {
  template <class T>
  static CFxVariant Show(const T*, double v) {
    return CFxVariant(NormalizedAngle(v), true);
  }
};

// A whole number as an Int32, in [Lo, Hi]; the mutator's own integer type
// refuses what it cannot hold.
template <long Lo = std::numeric_limits<long>::min(), long Hi = std::numeric_limits<long>::max()>
struct Count {
  static constexpr int kKind = kInt32;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return CFxVariant(long(v));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& out) {
    if (in.GetType() != CFxVariant::kInt32) return fx::kRefused;
    out = in.GetInt32();
    return out < Lo || out > Hi ? fx::kRefused : kWrite;
  }
};

template <const Range& R>
struct Bounded : Count<> {
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& out) {
    if (in.GetType() != CFxVariant::kInt32) return fx::kRefused;
    out = in.GetInt32();
    if (out >= R.min && out <= R.max) return kWrite;
    return R.message ? Refuse(R.message) : fx::kRefused;
  }
};

// Text, handed to the mutator as an OdString.
struct Text {
  static constexpr int kKind = kString;
  typedef OdString Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    if constexpr (std::is_same_v<V, CFxString>)
      return CFxVariant(v);
    else if constexpr (std::is_same_v<V, OdString>)
      return CFxVariant(ToQString(v));
    else
      return CFxVariant(ToQString(OdString(v)));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdString& out) {
    if (in.GetType() != CFxVariant::kString) return fx::kRefused;
    out = ToOdString(in.GetString());
    return kWrite;
  }
};

// A fixed text (an array of char), translated in "property_values" when
// asked; the getter is the text itself.
template <const auto& Fixed, bool Translate>
struct FixedText {
  static constexpr int kKind = kString;
  template <class T, class V>
  static CFxVariant Show(const T*, const V&) {
    return CFxVariant(Translate ? QCoreApplication::translate("property_values", Fixed) : CFxString::fromUtf8(Fixed));
  }
};

// "Yes" or "No" as text, for a flag that is shown but not chosen.
struct YesNoText {
  static constexpr int kKind = kString;
  template <class T>
  static CFxVariant Show(const T*, bool v) {
    return CFxVariant(QCoreApplication::translate("property_values", v ? kYes.label : kNo.label));
  }
};

// An object id.
struct Id {
  static constexpr int kKind = kObjectId;
  typedef OdDbObjectId Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return CFxVariant(OdDbObjectId(v));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdDbObjectId& out) {
    if (in.GetType() != CFxVariant::kObjectId) return fx::kRefused;
    out = in.GetId();
    return kWrite;
  }
};

// A choice of two over a flag: On stands for true, Off for false. Choosing
// On sets the flag, Off clears it, a tag of neither changes nothing.
template <const Choice& On, const Choice& Off>
struct Flag {
  static constexpr int kKind = kAuto;
  typedef bool Stored;
  template <class T>
  static CFxVariant Show(const T*, bool v) {
    return ChoiceList({On, Off}, v ? On.tag : Off.tag);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, bool& out) {
    long tag = 0;
    if (!ChosenTag(in, tag)) return fx::kRefused;
    if (tag != On.tag && tag != Off.tag) return fx::kApplied;
    out = tag == On.tag;
    return kWrite;
  }
};

// A choice list over a value of the object; a tag of no choice changes
// nothing. Labels are translated in "property_values" unless they are
// numbers or names shown as they are (Translate false).
template <const auto& Choices, bool Translate = true, bool RefuseOthers = false>
struct List {
  static constexpr int kKind = kAuto;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return ChoiceList(std::begin(Choices), std::end(Choices), long(v), Translate);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& out) {
    if (!ChosenTag(in, out)) return fx::kRefused;
    for (const Choice& c : Choices)
      if (c.tag == out) return kWrite;
    return RefuseOthers ? fx::kRefused : fx::kApplied;
  }
};

// A list that stores only its own choices: any other tag is refused.
template <const auto& Choices, bool Translate = true>
using StrictList = List<Choices, Translate, true>;

// A colour.
struct Color {
  static constexpr int kKind = kColor;
  typedef OdCmColor Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return CFxVariant(OdCmColor(v));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdCmColor& out) {
    if (in.GetType() != CFxVariant::kColor) return fx::kRefused;
    out = in.GetColor();
    return kWrite;
  }
};

// A transparency.
struct Transparency {
  static constexpr int kKind = fx::kTransparency;
  typedef OdCmTransparency Stored;
  template <class T>
  static CFxVariant Show(const T*, const OdCmTransparency& v) {
    return CFxVariant(v);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdCmTransparency& out) {
    if (in.GetType() != CFxVariant::kTransparency) return fx::kRefused;
    out = in.GetTransparency();
    return kWrite;
  }
};

// A lineweight: an Int32 that is one of OdDb::LineWeight.
struct Lineweight {
  static constexpr int kKind = kInt32;
  typedef OdDb::LineWeight Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return CFxVariant(long(v));
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, OdDb::LineWeight& out) {
    if (in.GetType() != CFxVariant::kInt32 || !IsLineWeight(in.GetInt32())) return fx::kRefused;
    out = OdDb::LineWeight(in.GetInt32());
    return kWrite;
  }
};

// One coordinate of a point, shown in the current UCS; typing it replaces
// that coordinate, and only when it differs from the one shown.
template <int Axis>
struct UcsAxis {
  static_assert(Axis >= 0 && Axis <= 2, "axis is X, Y or Z");
  static constexpr int kKind = kDouble;
  static constexpr bool kEditsCurrent = true;
  typedef OdGePoint3d Stored;
  template <class T>
  static CFxVariant Show(const T* p, const OdGePoint3d& point) {
    return CFxVariant(ToUcs(p, point)[Axis], true);
  }
  template <class T>
  static long Take(const T* p, const CFxVariant& in, OdGePoint3d& point) {
    if (!IsFiniteDouble(in)) return fx::kRefused;
    OdGePoint3d shown = ToUcs(p, point);
    if (shown[Axis] == in.GetDouble()) return fx::kApplied;
    shown[Axis] = in.GetDouble();
    point = ToWcs(p, shown);
    return kWrite;
  }
};

// One coordinate of a point or vector as stored, in world coordinates.
template <int Axis>
struct WorldAxis {
  static constexpr int kKind = kDouble;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& xyz) {
    return CFxVariant(xyz[Axis], true);
  }
};

// One component of a direction (a normal, an axis) shown in the current UCS.
template <int Axis>
struct UcsComponent {
  static constexpr int kKind = kDouble;
  template <class T>
  static CFxVariant Show(const T* p, const OdGeVector3d& v) {
    return CFxVariant(ToUcs(p, v)[Axis], true);
  }
};

}  // namespace codec

// The getter and setter of a row: the object opened as T, the accessor,
// the codec; written once for every row made of them.
template <class C, class T, auto Get>
CFxVariant FieldGet(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const auto value = detail::Read<Get>(p.get(), context);
  if (!value) return CFxVariant();
  if constexpr (detail::ShowsWithContext<C, T, std::decay_t<decltype(*value)>>::value)
    return C::Show(p.get(), *value, context);
  else
    return C::Show(p.get(), *value);
}

template <class C, class T, auto Get, auto Set>
long FieldSet(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant& context) {
  auto p = Writable<T>(object);
  if (p.isNull()) return fx::kRefused;
  typename C::Stored taken{};
  if constexpr (detail::EditsCurrent<C>::value) {
    const auto current = detail::Read<Get>(p.get(), context);
    if (!current) return fx::kRefused;
    taken = typename C::Stored(*current);
  }
  if (const long r = C::Take(p.get(), value, taken); r != kWrite) return r;
  return detail::Apply<Set>(p.get(), taken, context);
}

// The row of a codec over an accessor; without a mutator it is read-only.
// Its category is the section's it stands in.
template <class C, class T, auto Get, auto Set = nullptr>
Row Field(const char* name, const char* icon, const CFxString* customType = nullptr) {
  Row row{nullptr, name, C::kKind, customType, icon, &FieldGet<C, T, Get>};
  if constexpr (!std::is_same_v<decltype(Set), std::nullptr_t>) row.set = &FieldSet<C, T, Get, Set>;
  return row;
}

// Named rows, by the kind of value they show.
// A number with units; a check refuses what it does not take.
template <class T, auto Get, auto Set = nullptr, const Check& C = kAnyNumber>
Row Number(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Number<C>, T, Get, Set>(name, icon, customType);
}
// A dimensionless number (a factor, a ratio).
template <class T, auto Get, auto Set = nullptr, const Check& C = kAnyNumber>
Row Ratio(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Number<C, false>, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set>
Row Magnitude(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Magnitude, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set>
Row NumberOrKeep(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::NumberOrKeep, T, Get, Set>(name, icon, customType);
}
// An angle (a sweep, a slant): the palette edits it in the drawing's angle
// units.
template <class T, auto Get, auto Set = nullptr, const Check& C = kAnyNumber>
Row Angle(const char* name, const char* icon) {
  return Field<codec::Number<C>, T, Get, Set>(name, icon, &CFxPropertyType::kAngleGUID);
}
// An angle shown in [0, 2pi).
template <class T, auto Get, auto Set = nullptr>
Row NormalAngle(const char* name, const char* icon) {
  return Field<codec::NormalAngle<>, T, Get, Set>(name, icon, &CFxPropertyType::kAngleGUID);
}
// A direction in the plane (a start or end angle), picked on screen.
template <class T, auto Get, auto Set = nullptr>
Row Orientation(const char* name, const char* icon) {
  return Field<codec::Number<>, T, Get, Set>(name, icon, &CFxPropertyType::kOrientGUID);
}
template <class T, auto Get, auto Set = nullptr, long Lo = std::numeric_limits<long>::min(),
          long Hi = std::numeric_limits<long>::max()>
Row Count(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Count<Lo, Hi>, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set = nullptr>
Row Text(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Text, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set = nullptr>
Row ColorValue(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Color, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set = nullptr>
Row Lineweight(const char* name, const char* icon) {
  return Field<codec::Lineweight, T, Get, Set>(name, icon, &CFxPropertyType::kLineweightGUID);
}
template <class T, auto Get, auto Set = nullptr>
Row Id(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Field<codec::Id, T, Get, Set>(name, icon, customType);
}
template <class T, auto Get, auto Set, const Choice& On, const Choice& Off>
Row Flag(const char* name, const char* icon) {
  return Field<codec::Flag<On, Off>, T, Get, Set>(name, icon);
}
// "Yes"/"No" over a flag; tag 1 sets it, tag 0 clears it.
template <class T, auto Get, auto Set>
Row YesNo(const char* name, const char* icon) {
  return Field<codec::Flag<kYes, kNo>, T, Get, Set>(name, icon);
}
template <class T, auto Get>
Row YesNoText(const char* name, const char* icon) {
  return Field<codec::YesNoText, T, Get>(name, icon);
}
// A choice list over a value; an enumeration mutator gets its enumerator.
template <class T, auto Get, auto Set, const auto& Choices>
Row Choose(const char* name, const char* icon) {
  return Field<codec::List<Choices>, T, Get, Set>(name, icon);
}

// A row whose getter and setter take the palette's variants themselves.
inline Row Direct(const char* name, int kind, const char* icon, FxGetMethod get, FxSetMethod set = nullptr,
                  const CFxString* customType = nullptr) {
  return Row{nullptr, name, kind, customType, icon, get, set};
}

namespace detail {
template <template <int> class C, class T, auto Get, auto Set, int... Axis>
Rows AxisRows(const Axes& axes, std::integer_sequence<int, Axis...>, const CFxString* const* types) {
  return {Field<C<Axis>, T, Get, Set>(axes[Axis].name, axes[Axis].icon, types ? types[Axis] : nullptr)...};
}
}  // namespace detail

// A point shown in the current UCS: its X, Y and Z rows, with the
// coordinate types. Without a mutator the rows are read-only.
template <class T, auto Get, auto Set = nullptr>
Rows UcsPoint(const Axes& axes) {
  return detail::AxisRows<codec::UcsAxis, T, Get, Set>(axes, std::make_integer_sequence<int, 3>(), kCoordinateGuid);
}

// A point or vector as stored, in world coordinates, read-only.
template <class T, auto Get>
Rows WorldPoint(const Axes& axes) {
  return detail::AxisRows<codec::WorldAxis, T, Get, nullptr>(axes, std::make_integer_sequence<int, 3>(),
                                                             kCoordinateGuid);
}

// A direction's X, Y and Z rows, read-only; with coordinate types when the
// palette is to edit them as coordinates (axis vectors), without for normals.
template <class T, auto Get>
Rows UcsVector(const Axes& axes, bool coordinateTypes = false) {
  return detail::AxisRows<codec::UcsComponent, T, Get, nullptr>(axes, std::make_integer_sequence<int, 3>(),
                                                                coordinateTypes ? kCoordinateGuid : nullptr);
}

}  // namespace fx

#pragma GCC visibility pop
