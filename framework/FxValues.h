// What rows share beyond the accessors and codecs of FxFields.h: records
// opened by id, the vertex a per-vertex row is asked about, areas in the
// drawing's units, and the thickness row.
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

// A reference to a record of the object's own drawing, of class Record.
template <class Record>
bool IsRecordOf(const OdDbObjectId& id, const OdDbObject* owner) {
  if (id.isNull() || !owner || id.database() != owner->database()) return false;
  OdDbObjectPtr record = id.openObject();
  return Record::cast(record.get()).get() != nullptr;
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
// The id of a record of the object's own drawing, of class Record (a text
// style); any other id is refused.
template <class Record>
struct RecordOf : Id {
  template <class T>
  static long Take(const T* p, const CFxVariant& in, OdDbObjectId& out) {
    if (in.GetType() != CFxVariant::kObjectId || !IsRecordOf<Record>(in.GetId(), p)) return fx::kRefused;
    out = in.GetId();
    return kWrite;
  }
};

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

// "Thickness" in General, as entities with a thickness show it first.
template <class T, int Kind = kDouble>
Row ThicknessRow() {
  Row thickness = Number<T, &T::thickness, &T::setThickness>(row::kThickness, "General_Thickness").Declared(Kind);
  thickness.category = kGeneral;
  return thickness;
}

// A flag set and cleared by two mutators of their own (makeClosed / makeOpen).
template <class T, auto On, auto Off>
void Switch(T* p, bool on) {
  if (on)
    std::invoke(On, p);
  else
    std::invoke(Off, p);
}

}  // namespace fx

#pragma GCC visibility pop
