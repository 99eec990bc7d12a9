// The getter and setter conventions every row follows, and the recurring row
// shapes built on them: a number, a coordinate shown in the current UCS and a
// Yes/No choice. Each shape is a function template over member-function
// pointers, so every row gets a plain function of its own.
#pragma once

#include "FxDatabase.h"
#include "framework/FxFields.h"
#include "framework/FxRowNames.h"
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

namespace codec {
// An area as the palette shows it (AreaValue): the number for the
// raw-value request, else text in the drawing's units.
struct AreaText {
  static constexpr int kKind = kDouble;
  template <class T>
  static CFxVariant Show(const T*, double area, const CFxVariant& context) {
    return AreaValue(area, context);
  }
};
}  // namespace codec

// A number: Double with the unit flag (false for dimensionless factors).
template <class T, auto Get, bool Units = true>
CFxVariant GetDouble(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  return p.get() ? CFxVariant(double(std::invoke(Get, p.get())), Units) : CFxVariant();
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
