// The getter and setter conventions every row follows, and the recurring row
// shapes built on them: a number, a coordinate shown in the current UCS and a
// Yes/No choice. Each shape is a function template over member-function
// pointers, so every row gets a plain function of its own.
#pragma once

#include "FxDatabase.h"
#include "framework/FxRowNames.h"
#include "framework/FxRows.h"
#include "framework/domain/FxChoice.h"
#include "framework/domain/FxGeometry.h"
#include "framework/domain/FxStrings.h"

#include <cmath>
#include <functional>
#include <limits>
#include <iterator>
#include <type_traits>

// The framework is the module's interface for providers of other modules.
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

// The object of an id opened as T; null for a null or erased id. An object
// of another class is OdError_NotThatKindOfClass, which stops the setter.
template <class T>
OdSmartPtr<T> OpenAs(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
  OdDbObjectPtr opened = id.openObject(mode);
  if (opened.isNull()) return OdSmartPtr<T>();
  OdSmartPtr<T> typed = T::cast(opened.get());
  if (typed.isNull()) throw OdError_NotThatKindOfClass(opened->isA(), T::desc());
  return typed;
}

// True for the values of OdDb::LineWeight, the only numbers a lineweight
// takes.
bool IsLineWeight(long value);

// A Double that is a number: NaN and infinities are never stored.
inline bool IsFiniteDouble(const CFxVariant& value) {
  return value.GetType() == CFxVariant::kDouble && std::isfinite(value.GetDouble());
}

// Shows the message (context "errors") in a warning box titled "Error" and
// refuses the value.
long Refuse(const char* message);

// The zero-based vertex index of a per-vertex row: an Int32 context, else 0.
long VertexIndex(const CFxVariant& context);
// True for the raw-value request (the Double 1111.0) of area getters.
bool IsRawValueRequest(const CFxVariant& context);

// An area as the palette shows it: the bare Double for the raw-value request,
// otherwise text from the drawing unit service of the active drawing; in
// engineering and architectural units "%1 sq. in. (%2 sq. ft.)".
CFxVariant AreaValue(double area, const CFxVariant& context);
// Reads an area typed in the palette back: in engineering and architectural
// units the text must hold " sq. in." and the part before it is parsed.
// False when it does not; a text that does not parse reads as 0.
bool ParseArea(const CFxString& text, double& area);

extern const CFxString* const kCoordinateGuid[3];  // X, Y, Z

namespace detail {
// Accessors and mutators are member functions of T or free functions taking
// the object first.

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

// A point through `Get(p)` or through `Get(p, out)`.
template <auto Get, class T>
OdGePoint3d ReadPoint(const T* p) {
  OdGePoint3d point;
  ReadInto<Get>(p, point);
  return point;
}

// The coordinates of a point or a vector, however Get hands it over.
template <auto Get, class T>
bool ReadXyz(const T* p, OdGeVector3d& xyz) {
  if constexpr (std::is_invocable_v<decltype(Get), const T*, OdGePoint3d&> ||
                std::is_invocable_r_v<OdGePoint3d, decltype(Get), const T*>) {
    OdGePoint3d point;
    if (!ReadInto<Get>(p, point)) return false;
    xyz = point.asVector();
    return true;
  } else {
    return ReadInto<Get>(p, xyz);
  }
}

// Calls the mutator; a mutator that reports an OdResult decides the result.
template <auto Set, class T, class V>
long Apply(T* p, const V& value) {
  if constexpr (std::is_same_v<std::invoke_result_t<decltype(Set), T*, const V&>, OdResult>) {
    return Result(std::invoke(Set, p, value));
  } else {
    std::invoke(Set, p, value);
    return fx::kApplied;
  }
}
}  // namespace detail

// A number: Double with the unit flag (false for dimensionless factors).
template <class T, auto Get, bool Units = true>
CFxVariant GetDouble(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(double(std::invoke(Get, p.get())), Units) : CFxVariant();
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

// Applies a number (typed, or worked out from what was typed) when it is
// finite and the check takes it; otherwise the refusal, with the check's
// message when it has one. Nothing is written before.
template <class F>
long Checked(const Check& check, double value, F&& store) {
  if (!std::isfinite(value) || (check.accept && !check.accept(value)))
    return check.message ? Refuse(check.message) : fx::kRefused;
  return store(value);
}

// A finite Double that the check takes is passed to the mutator; a Double
// that is no number is refused without a word.
template <class T, auto Set, const Check& C = kAnyNumber>
long SetDouble(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return fx::kRefused;
  return Checked(C, value.GetDouble(), [&p](double v) { return detail::Apply<Set>(p.get(), v); });
}

// A size whose sign does not count: the mutator gets the magnitude of a
// finite Double; 0 is refused without a word.
template <class T, auto Set>
long SetMagnitude(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value) || value.GetDouble() == 0.0) return fx::kRefused;
  return detail::Apply<Set>(p.get(), std::fabs(value.GetDouble()));
}

// A count as an Int32.
template <class T, auto Get>
CFxVariant GetInt(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(long(std::invoke(Get, p.get()))) : CFxVariant();
}

// The area of a curve (OdDbCurve::getArea) as a number; empty when the curve
// has none.
template <class T>
CFxVariant GetArea(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  double area = 0.0;
  return p.get() && p->getArea(area) == eOk ? CFxVariant(area, true) : CFxVariant();
}

// The same as the palette shows areas (AreaValue).
template <class T>
CFxVariant GetAreaText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  auto p = Readable<T>(object);
  double area = 0.0;
  return p.get() && p->getArea(area) == eOk ? AreaValue(area, context) : CFxVariant();
}

// A number an accessor hands back through its out parameter (getPerimeter);
// empty when the accessor fails.
template <class T, auto Get>
CFxVariant GetReportedDouble(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  double value = 0.0;
  return p.get() && detail::ReadInto<Get>(p.get(), value) ? CFxVariant(value, true) : CFxVariant();
}

template <class T>
CFxVariant GetCurveLength(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(CurveLength(*p), true) : CFxVariant();
}

// A number where 0 means "keep": a value not above 1e-10 in magnitude
// changes nothing and is reported applied.
template <class T, auto Set>
long SetDoubleOrKeep(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return fx::kRefused;
  if (std::fabs(value.GetDouble()) <= 1e-10) return fx::kApplied;
  return detail::Apply<Set>(p.get(), value.GetDouble());
}

// An angle in [0, 2pi).
template <class T, auto Get>
CFxVariant GetAngle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(NormalizedAngle(std::invoke(Get, p.get())), true) : CFxVariant();
}

// Text of the object, as an OdString.
template <class T, auto Get>
CFxVariant GetText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(fx::ToQString(OdString(std::invoke(Get, p.get())))) : CFxVariant();
}

// A fixed text (an array of char), translated in "property_values" when asked.
template <class T, const auto& Text, bool Translate = false>
CFxVariant GetFixedText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  if (Readable<T>(object).isNull()) return CFxVariant();
  return CFxVariant(Translate ? QCoreApplication::translate("property_values", Text) : CFxString::fromUtf8(Text));
}

// A whole number typed as an Int32 for a mutator of a narrower integer type:
// what that type cannot hold is refused, never cut down.
template <class T, class Int>
long SetNarrowInt(T* p, long value, OdResult (T::*set)(Int)) {
  if (value < long(std::numeric_limits<Int>::min()) || value > long(std::numeric_limits<Int>::max()))
    return fx::kRefused;
  return Result((p->*set)(Int(value)));
}

template <class T, auto Set>
long SetInt(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  return SetNarrowInt(p.get(), value.GetInt32(), Set);
}

// A whole number in [Lo, Hi], typed as an Int32, for a mutator of a
// narrower integer type: checked before it is narrowed.
template <class T, auto Set, long Lo, long Hi>
long SetIntInRange(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  const long v = value.GetInt32();
  if (v < Lo || v > Hi) return fx::kRefused;
  return SetNarrowInt(p.get(), v, Set);
}

// Text typed in the palette, handed to the mutator as an OdString.
template <class T, auto Set>
long SetText(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  return detail::Apply<Set>(p.get(), fx::ToOdString(value.GetString()));
}

template <class T, auto Get>
CFxVariant GetObjectId(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(OdDbObjectId(std::invoke(Get, p.get()))) : CFxVariant();
}

// One coordinate of a point, shown in the current UCS.
template <class T, auto Get, int Axis>
CFxVariant GetUcsCoordinate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  return CFxVariant(ToUcs(object, detail::ReadPoint<Get>(p.get()))[Axis], true);
}

// Replaces one UCS coordinate; writes only when it differs from the one shown.
template <class T, auto Get, auto Set, int Axis>
long SetUcsCoordinate(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return fx::kRefused;
  OdGePoint3d point = ToUcs(object, detail::ReadPoint<Get>(p.get()));
  if (point[Axis] == value.GetDouble()) return fx::kApplied;
  point[Axis] = value.GetDouble();
  return detail::Apply<Set>(p.get(), ToWcs(object, point));
}

// The coordinate row of an axis; without a mutator it is read-only.
template <class T, auto Get, auto Set, int Axis>
Row UcsCoordinate(const char* category, const char* name, const char* icon) {
  static_assert(Axis >= 0 && Axis <= 2, "axis is X, Y or Z");
  Row row{category, name, kDouble, kCoordinateGuid[Axis], icon, &GetUcsCoordinate<T, Get, Axis>};
  if constexpr (!std::is_same_v<decltype(Set), std::nullptr_t>) row.set = &SetUcsCoordinate<T, Get, Set, Axis>;
  return row;
}

// A point shown in the current UCS: its X, Y and Z rows. Declared Double
// with the coordinate types; a row of another kind carries no custom type.
// Without a mutator the rows are read-only.
template <class T, auto Get, auto Set = nullptr>
Rows UcsPoint(const char* category, const Axes& axes, FxIsReadOnlyMethod readOnly = nullptr, int kind = kDouble) {
  Rows rows = {UcsCoordinate<T, Get, Set, 0>(category, axes[0].name, axes[0].icon),
               UcsCoordinate<T, Get, Set, 1>(category, axes[1].name, axes[1].icon),
               UcsCoordinate<T, Get, Set, 2>(category, axes[2].name, axes[2].icon)};
  for (Row& row : rows) {
    row.readOnly = readOnly;
    row.kind = kind;
    if (kind != kDouble) row.customType = nullptr;
  }
  return rows;
}

// One coordinate of a point or vector as stored, in world coordinates; empty
// when Get reports a failure.
template <class T, auto Get, int Axis>
CFxVariant GetWorldCoordinate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  OdGeVector3d xyz;
  if (p.isNull() || !detail::ReadXyz<Get>(p.get(), xyz)) return CFxVariant();
  return CFxVariant(xyz[Axis], true);
}

template <class T, auto Get, int Axis>
Row WorldCoordinate(const char* category, const char* name, const char* icon) {
  return Row{category, name, kDouble, kCoordinateGuid[Axis], icon, &GetWorldCoordinate<T, Get, Axis>};
}

// A point or vector as stored, in world coordinates, read-only.
template <class T, auto Get>
Rows WorldPoint(const char* category, const Axes& axes) {
  return {WorldCoordinate<T, Get, 0>(category, axes[0].name, axes[0].icon),
          WorldCoordinate<T, Get, 1>(category, axes[1].name, axes[1].icon),
          WorldCoordinate<T, Get, 2>(category, axes[2].name, axes[2].icon)};
}

// One component of a direction (a normal, an axis) shown in the current UCS.
template <class T, auto Get, int Axis>
CFxVariant GetUcsDirection(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  OdGeVector3d v;
  if (p.isNull() || !detail::ReadXyz<Get>(p.get(), v)) return CFxVariant();
  return CFxVariant(ToUcs(object, v)[Axis], true);
}

template <class T, auto Get, int Axis>
Row UcsDirection(const char* category, const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Row{category, name, kDouble, customType, icon, &GetUcsDirection<T, Get, Axis>};
}

// A direction's X, Y and Z rows, read-only; with coordinate types when the
// palette is to edit them as coordinates (axis vectors), without for normals.
template <class T, auto Get>
Rows UcsVector(const char* category, const Axes& axes, bool coordinateTypes = false) {
  return {UcsDirection<T, Get, 0>(category, axes[0].name, axes[0].icon, coordinateTypes ? kCoordinateGuid[0] : nullptr),
          UcsDirection<T, Get, 1>(category, axes[1].name, axes[1].icon, coordinateTypes ? kCoordinateGuid[1] : nullptr),
          UcsDirection<T, Get, 2>(category, axes[2].name, axes[2].icon, coordinateTypes ? kCoordinateGuid[2] : nullptr)};
}

// "Thickness" in General, as entities with a thickness show it first.
template <class T, int Kind = kDouble>
Row ThicknessRow() {
  return Row{kGeneral, row::kThickness, Kind, nullptr, "General_Thickness",
             &GetDouble<T, &T::thickness>, &SetDouble<T, &T::setThickness>};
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

// A choice of two over a flag: On stands for true, Off for false. Choosing
// On sets the flag, Off clears it, a tag of neither changes nothing.
template <class T, auto Get, const Choice& On, const Choice& Off>
CFxVariant GetFlagChoice(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? ChoiceList({On, Off}, std::invoke(Get, p.get()) ? On.tag : Off.tag) : CFxVariant();
}

template <class T, auto Set, const Choice& On, const Choice& Off>
long SetFlagChoice(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  if (tag != On.tag && tag != Off.tag) return fx::kApplied;
  return detail::Apply<Set>(p.get(), tag == On.tag);
}

template <class T, auto Get, auto Set, const Choice& On, const Choice& Off>
Row FlagChoice(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetFlagChoice<T, Get, On, Off>, &SetFlagChoice<T, Set, On, Off>};
}

// A flag set and cleared by two mutators of their own (makeClosed / makeOpen).
template <class T, auto On, auto Off>
void Switch(T* p, bool on) {
  if (on)
    std::invoke(On, p);
  else
    std::invoke(Off, p);
}

// "Yes"/"No" over a flag; tag 1 sets it, tag 0 clears it.
template <class T, auto Get, auto Set>
Row YesNo(const char* category, const char* name, const char* icon) {
  return FlagChoice<T, Get, Set, kYes, kNo>(category, name, icon);
}

// "Yes" or "No" as text, for a flag that is shown but not chosen.
template <class T, auto Get>
CFxVariant GetYesNoText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  return CFxVariant(QCoreApplication::translate("property_values", std::invoke(Get, p.get()) ? kYes.label : kNo.label));
}

namespace detail {
// The parameter type of a one-argument mutator.
template <class F>
struct SetterArgument;
template <class C, class R, class A>
struct SetterArgument<R (C::*)(A)> {
  typedef std::decay_t<A> type;
};
template <class C, class R, class A>
struct SetterArgument<R (*)(C*, A)> {
  typedef std::decay_t<A> type;
};

// Hands a chosen tag to the mutator as the type it takes: an enumeration
// mutator gets its enumerator, a mutator of long the tag itself.
template <auto Set, class T>
long ApplyTag(T* p, long tag) {
  typedef typename SetterArgument<decltype(Set)>::type Value;
  return Apply<Set>(p, Value(tag));
}
}  // namespace detail

// A choice list over a value of the object: Get gives the current value,
// Set(p, value) takes the chosen one (an enumeration mutator gets the tag as
// its enumerator); a tag of no choice changes nothing.
template <class T, auto Get, auto Set, const auto& Choices>
CFxVariant GetListChoice(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? ChoiceList(std::begin(Choices), std::end(Choices), long(std::invoke(Get, p.get()))) : CFxVariant();
}

template <class T, auto Get, auto Set, const auto& Choices>
long SetListChoice(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return fx::kRefused;
  for (const Choice& c : Choices)
    if (c.tag == tag) return detail::ApplyTag<Set>(p.get(), tag);
  return fx::kApplied;
}

template <class T, auto Get, auto Set, const auto& Choices>
Row ListChoice(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetListChoice<T, Get, Set, Choices>,
             &SetListChoice<T, Get, Set, Choices>};
}

}  // namespace fx

#pragma GCC visibility pop
