/*
 * Answers the annotative group's questions about one object from the host's annotation context:
 * whether it is annotative, its current scale's name and factor, and whether it carries the
 * sheet-orientation extended data. AnnotationFactor feeds OnSheet, which turns a model size into a
 * sheet size. SetSheetOrientation writes or clears the orientation data through WriteXData.
 * AnnotativeGroup keeps two row tables and picks one by whether the object is annotative.
 */
#include "framework/FxAnnotative.h"
#include "framework/domain/FxXData.h"

#include "DbSymbolTable.h"

namespace fx {

namespace {
const wchar_t* const kOrientationApp = L"AcadAnnoPO";

// Whether the drawing's registered-application table holds the name.
bool IsRegisteredApp(const OdDbDatabase& db, const OdString& name) {
  OdDbObjectPtr opened = db.getRegAppTableId().openObject();
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(opened.get());
  // The cast gives null when the table does not open as a symbol table, and then the answer is
  // false.
  return table.get() && !table->getAt(name).isNull();
}
}  // namespace

bool IsAnnotative(const OdDbObject* object) {
  return object && CFxObjectAnnotationContext::IsAnnotative(object->objectId());
}

// Orientation counts only for annotative objects, so a plain object that still carries the data
// reports false.
bool IsOrientedToSheet(const OdDbObject* object) { return IsAnnotative(object) && MatchesSheetOrientation(object); }

bool IsModelSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) { return IsAnnotative(object); }

CFxString CurrentScaleName(const OdDbObject* object) {
  return object ? CFxObjectAnnotationContext(object->objectId()).GetCurrentScale() : CFxString();
}

double AnnotationFactor(const OdDbObject* object) {
  OdDbAnnotationScalePtr scale =
      object ? CFxObjectAnnotationContext::GetByName(CurrentScaleName(object), object->database()) : nullptr;
  double factor = 1.0;
  // Without a scale that the drawing knows, factor keeps 1.0.
  if (scale.get()) scale->getScale(factor);
  return factor;
}

double OnSheet(const OdDbObject* object, double modelSize) {
  const double factor = AnnotationFactor(object);
  // For example, factor 0.5 and model size 10 give 5, while factor 0 gives 10 unchanged.
  return std::fabs(factor) > 1e-10 ? modelSize * factor : modelSize;
}

bool MatchesSheetOrientation(const OdDbObject* object) {
  return object && HasXData(*object, kOrientationApp);
}

long SetSheetOrientation(OdDbObject* object, bool match) {
  OdDbDatabase* db = object ? object->database() : nullptr;
  if (!db) return fx::kRefused;
  XData data = {{kDxfRegAppName, OdString(kOrientationApp)}};
  if (match) {
    // The application name has to be registered before extended data naming it can be written.
    db->newRegApp(kOrientationApp);
    data.push_back({kDxfXdInteger16, OdInt32(1)});
  } else if (!IsRegisteredApp(*db, kOrientationApp)) {
    return fx::kApplied;  // nothing to remove
  }
  return Result(WriteXData(*object, data));
}

CFxVariant EditAnnotationScales(const OdArray<OdDbObjectId>& objects, const CFxPropertyDescription*) {
  CFxObjectAnnotationContext(objects).ShowAddRemoveUI();
  return CFxVariant();
}

bool IsAnnotationScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return !IsAnnotative(object);
}

// m_plain holds only the "Annotative" row, and m_annotative holds that row followed by the extra
// rows, so both tables start with it.
AnnotativeGroup::AnnotativeGroup(const Row& annotative, Rows whenAnnotative)
    : m_plain{annotative}, m_annotative(Table({annotative, std::move(whenAnnotative)})) {}

}  // namespace fx
