// The getter and setter conventions every row follows, and the recurring row
// shapes built on them: a number, a coordinate shown in the current UCS and a
// Yes/No choice. Each shape is a function template over member-function
// pointers, so every row gets a plain function of its own.
#pragma once

#include "FxDatabase.h"
#include "FxRows.h"

#include <cmath>
#include <functional>
#include <type_traits>

// The framework is the module's interface for providers of other modules.
#pragma GCC visibility push(default)

namespace fx {

// The object as T when it is one and open for read (getters) or for write
// (setters); null otherwise.
template <class T>
OdSmartPtr<T> Readable(const OdDbObject* object) {
  OdSmartPtr<T> typed = T::cast(object);
  return typed.get() && typed->isReadEnabled() ? typed : OdSmartPtr<T>();
}

template <class T>
OdSmartPtr<T> Writable(OdDbObject* object) {
  OdSmartPtr<T> typed = T::cast(object);
  return typed.get() && typed->isWriteEnabled() ? typed : OdSmartPtr<T>();
}

// 5100 for eOk, -5001 otherwise.
inline long Result(OdResult r) { return r == eOk ? kFxSetApplied : kFxSetRefused; }

// A Double that is a number: NaN and infinities are never stored.
inline bool IsFiniteDouble(const CFxVariant& value) {
  return value.GetType() == CFxVariant::kDouble && std::isfinite(value.GetDouble());
}

// The angle brought into [0, 2pi): negative angles get 2pi added.
double NormalizedAngle(double radians);

// Direction of (dx, dy) in [0, 2pi); 0 for a vector not longer than 1e-10.
double PlanarAngle(double dx, double dy);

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
// False when the text does not parse.
bool ParseArea(const CFxString& text, double& area);

// Current UCS of the object's drawing; an object outside a host drawing has
// WCS as its UCS.
OdGePoint3d ToUcs(const OdDbObject* object, OdGePoint3d point);
OdGePoint3d ToWcs(const OdDbObject* object, OdGePoint3d point);
// A direction (normal, axis) in the current UCS: turned, not moved.
OdGeVector3d ToUcs(const OdDbObject* object, const OdGeVector3d& direction);

extern const CFxString* const kCoordinateGuid[3];  // X, Y, Z

namespace detail {
// Accessors and mutators are member functions of T or free functions taking
// the object first.

// A point through `Get(p)` or through `Get(p, out)`.
template <auto Get, class T>
OdGePoint3d ReadPoint(const T* p) {
  if constexpr (std::is_invocable_r_v<OdGePoint3d, decltype(Get), const T*>) {
    return std::invoke(Get, p);
  } else {
    OdGePoint3d point;
    std::invoke(Get, p, point);
    return point;
  }
}

// Calls the mutator; a mutator that reports an OdResult decides the result.
template <auto Set, class T, class V>
long Apply(T* p, const V& value) {
  if constexpr (std::is_same_v<std::invoke_result_t<decltype(Set), T*, const V&>, OdResult>) {
    return Result(std::invoke(Set, p, value));
  } else {
    std::invoke(Set, p, value);
    return kFxSetApplied;
  }
}
}  // namespace detail

// A number: Double with the unit flag (false for dimensionless factors).
template <class T, auto Get, bool Units = true>
CFxVariant GetDouble(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? CFxVariant(double(std::invoke(Get, p.get())), Units) : CFxVariant();
}

// Any finite Double is passed to the mutator.
template <class T, auto Set>
long SetDouble(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return kFxSetRefused;
  return detail::Apply<Set>(p.get(), value.GetDouble());
}

// Numbers a row takes; anything else is refused without a message.
inline bool IsPositive(double v) { return v > 0.0; }
inline bool IsNonNegative(double v) { return v >= 0.0; }

// A finite Double that Accept takes is passed to the mutator.
template <class T, auto Set, bool (*Accept)(double)>
long SetDoubleWhen(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value) || !Accept(value.GetDouble())) return kFxSetRefused;
  return detail::Apply<Set>(p.get(), value.GetDouble());
}

// A number where 0 means "keep": a value not above 1e-10 in magnitude
// changes nothing and is reported applied.
template <class T, auto Set>
long SetDoubleOrKeep(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return kFxSetRefused;
  if (std::fabs(value.GetDouble()) <= 1e-10) return kFxSetApplied;
  return detail::Apply<Set>(p.get(), value.GetDouble());
}

// An angle in [0, 2pi).
template <class T, auto Get>
CFxVariant GetAngle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? CFxVariant(NormalizedAngle(std::invoke(Get, p.get())), true) : CFxVariant();
}

// Text of the object, as an OdString.
template <class T, auto Get>
CFxVariant GetText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? CFxVariant(QString::fromStdWString(OdString(std::invoke(Get, p.get())).str())) : CFxVariant();
}

template <class T, auto Set>
long SetText(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kString) return kFxSetRefused;
  return detail::Apply<Set>(p.get(), OdString(value.GetString().toStdWString()));
}

template <class T, auto Get>
CFxVariant GetObjectId(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? CFxVariant(OdDbObjectId(std::invoke(Get, p.get()))) : CFxVariant();
}

// One coordinate of a point, shown in the current UCS.
template <class T, auto Get, int Axis>
CFxVariant GetUcsCoordinate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  return CFxVariant(ToUcs(object, detail::ReadPoint<Get>(p.get()))[Axis], true);
}

// Replaces one UCS coordinate; writes only when it differs from the one shown.
template <class T, auto Get, auto Set, int Axis>
long SetUcsCoordinate(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return kFxSetRefused;
  OdGePoint3d point = ToUcs(object, detail::ReadPoint<Get>(p.get()));
  if (point[Axis] == value.GetDouble()) return kFxSetApplied;
  point[Axis] = value.GetDouble();
  return detail::Apply<Set>(p.get(), ToWcs(object, point));
}

// One coordinate of a direction, shown in the current UCS.
template <class T, auto Get, int Axis>
CFxVariant GetUcsDirection(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? CFxVariant(ToUcs(object, OdGeVector3d(std::invoke(Get, p.get())))[Axis], true) : CFxVariant();
}

// The coordinate row of an axis; without a mutator it is read-only.
template <class T, auto Get, auto Set, int Axis>
Row UcsCoordinate(const char* category, const char* name, const char* icon) {
  static_assert(Axis >= 0 && Axis <= 2, "axis is X, Y or Z");
  Row row{category, name, kDouble, kCoordinateGuid[Axis], icon, &GetUcsCoordinate<T, Get, Axis>};
  if constexpr (!std::is_same_v<decltype(Set), std::nullptr_t>) row.set = &SetUcsCoordinate<T, Get, Set, Axis>;
  return row;
}

// A choice of a list: its label (context "property_values") and the database
// value it stands for.
struct Choice {
  const char* label;
  long tag;
};

// The Collection of the choices with the one whose tag is `current` selected
// (the first when none is).
CFxVariant ChoiceList(const Choice* begin, const Choice* end, long current);
inline CFxVariant ChoiceList(std::initializer_list<Choice> choices, long current) {
  return ChoiceList(choices.begin(), choices.end(), current);
}
template <size_t N>
CFxVariant ChoiceList(const Choice (&choices)[N], long current) {
  return ChoiceList(choices, choices + N, current);
}
// The tag of a chosen element: the value must be a CollectionElement with an
// Int32 tag.
bool ChosenTag(const CFxVariant& value, long& tag);
// The tag of a chosen element that is one of the choices.
template <size_t N>
bool ChosenTagOf(const Choice (&choices)[N], const CFxVariant& value, long& tag) {
  if (!ChosenTag(value, tag)) return false;
  for (const Choice& c : choices)
    if (c.tag == tag) return true;
  return false;
}

extern const Choice kYes;  // "Yes", 1
extern const Choice kNo;   // "No", 0
inline CFxVariant YesNoList(bool yes) { return ChoiceList({kYes, kNo}, yes ? kYes.tag : kNo.tag); }

namespace detail {
// The parameter type of a one-argument mutator.
template <class F>
struct ValueOf;
template <class R, class C, class V>
struct ValueOf<R (C::*)(V)> {
  typedef std::decay_t<V> type;
};
}  // namespace detail

// A choice over a value of the object (an enumeration, as a rule): the list
// shows what Get reads; Set takes a chosen tag that is one of the list's.
template <class T, auto Get, const auto& Choices>
CFxVariant GetChoice(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? ChoiceList(Choices, long(std::invoke(Get, p.get()))) : CFxVariant();
}

template <class T, auto Set, const auto& Choices>
long SetChoice(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTagOf(Choices, value, tag)) return kFxSetRefused;
  return detail::Apply<Set>(p.get(), typename detail::ValueOf<decltype(Set)>::type(tag));
}

template <class T, auto Get, auto Set, const auto& Choices>
Row ChoiceRow(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetChoice<T, Get, Choices>, &SetChoice<T, Set, Choices>};
}

// "Yes"/"No" over a flag; tag 1 sets it, tag 0 clears it, another tag
// changes nothing.
template <class T, auto Get>
CFxVariant GetYesNo(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? YesNoList(std::invoke(Get, p.get())) : CFxVariant();
}

template <class T, auto Set>
long SetYesNo(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdSmartPtr<T> p = Writable<T>(object);
  long tag = 0;
  if (p.isNull() || !ChosenTag(value, tag)) return kFxSetRefused;
  if (tag != kYes.tag && tag != kNo.tag) return kFxSetApplied;
  return detail::Apply<Set>(p.get(), tag == kYes.tag);
}

template <class T, auto Get, auto Set>
Row YesNo(const char* category, const char* name, const char* icon) {
  return Row{category, name, kAuto, nullptr, icon, &GetYesNo<T, Get>, &SetYesNo<T, Set>};
}

}  // namespace fx

#pragma GCC visibility pop
