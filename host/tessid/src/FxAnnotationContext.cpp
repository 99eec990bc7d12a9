/*
 * Keeps annotation scaling in extended data. An object is annotative while its scales entry holds
 * at least one scale name, and the host database supplies the list of scales and the current one.
 * Lookups reopen the object by id each time, so every query sees the stored data. GetByName builds
 * a free-standing scale object from the host's entry, and the text-height code uses its factor to
 * turn sheet heights into model heights. Dialog requests go to the system services recorder.
 */
#include "FxAnnotationContext.h"

#include "FxSystemServices.h"

#include "DbClasses.h"

#include <QCoreApplication>

#include <cmath>

namespace {
const wchar_t* const kScalesApp = L"AcadAnnotative";
const wchar_t* const kOrientationApp = L"AcadAnnoPO";

// Every caller treats a null result as no host drawing and does nothing.
CFxDatabase* hostDatabase(OdDbDatabase* db) {
  return db ? static_cast<CFxDatabase*>(db->queryX(CFxDatabase::desc())) : nullptr;
}

OdString od(const CFxString& s) { return OdString(s.toStdWString()); }
CFxString fx(const OdString& s) { return QString::fromStdWString(s.str()); }

// The names of the scales the object carries; empty when it is not annotative.
QStringList scalesOf(const OdDbObjectId& id) {
  QStringList names;
  // Opened for read each time; an id that does not open counts as not annotative.
  OdDbObjectPtr object = id.openObject();
  if (object.isNull()) return names;
  // Every string item is a scale name. The application-name item and items of other kinds are
  // skipped.
  for (const OdResBuf& item : object->xData(kScalesApp))
    if (item.restype() == kDxfXdAsciiString) names << fx(item.getString());
  return names;
}

// The object's factor of its current scale (1.0 when the scale is unknown).
double currentFactor(const OdDbObject* object) {
  const CFxString name = CFxObjectAnnotationContext(object->objectId()).GetCurrentScale();
  OdDbAnnotationScalePtr scale = CFxObjectAnnotationContext::GetByName(name, object->database());
  // Stays 1.0 when no scale of the current name exists, so heights pass through unchanged.
  double factor = 1.0;
  if (scale.get()) scale->getScale(factor);
  return factor;
}
}  // namespace

CFxObjectAnnotationContext::CFxObjectAnnotationContext(const OdDbObjectId& id) { m_ids.append(id); }
CFxObjectAnnotationContext::CFxObjectAnnotationContext(const OdArray<OdDbObjectId>& ids) : m_ids(ids) {}

CFxString CFxObjectAnnotationContext::GetCurrentScale() const {
  if (m_ids.isEmpty()) return CFxString();
  // Only the first id is looked at, so a context over several objects reports the first one's
  // scale.
  CFxDatabase* db = hostDatabase(m_ids[0].database());
  const CFxString current = db ? db->GetCurrentAnnotationScaleName() : CFxString();
  const QStringList scales = scalesOf(m_ids[0]);
  // With current scale 1:50, an object carrying 1:100 and 1:50 gives 1:50, one carrying only 1:100
  // gives 1:100, and one carrying none gives 1:50.
  return scales.isEmpty() || scales.contains(current) ? current : scales.front();
}

void CFxObjectAnnotationContext::ShowAddRemoveUI() const {
  QStringList handles;
  // The dialog subject is the objects' handles joined by commas; two objects give, for example,
  // 1A,2F.
  for (const OdDbObjectId& id : m_ids) handles << fx(id.getHandle().ascii());
  GetFxSystemServices()->ShowDialog(
      QCoreApplication::translate("CFxObjectAnnotationContext", "Annotation Object Scale"),
      handles.join(QLatin1Char(',')));
}

bool CFxObjectAnnotationContext::IsAnnotative(const OdDbObjectId& id) { return !scalesOf(id).isEmpty(); }

bool CFxObjectAnnotationContext::IsAnnotative(const OdDbObjectId& id, bool& orientedToSheet) {
  orientedToSheet = false;
  if (!IsAnnotative(id)) return false;
  OdDbObjectPtr object = id.openObject();
  // Any extended data under the orientation application, whatever its content, means oriented to
  // the sheet. It is only checked for annotative objects.
  orientedToSheet = object.get() && !object->xData(kOrientationApp).isEmpty();
  return true;
}

bool CFxObjectAnnotationContext::SetAnnotative(const OdDbObjectId& id, bool annotative, bool) {
  // Opens for write first, so an object that cannot be written fails before any comparison.
  OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
  CFxDatabase* db = hostDatabase(id.database());
  if (object.isNull() || !db) return false;
  // Already in the wanted state: nothing is written, and an annotative object keeps all its
  // scales.
  if (annotative == IsAnnotative(id)) return true;
  db->newRegApp(kScalesApp);
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kScalesApp)));
  // Making an object annotative replaces its scale list with the current scale alone. Making it
  // plain writes only the application name, which clears its scale names.
  if (annotative) data.append(OdResBuf(kDxfXdAsciiString, od(db->GetCurrentAnnotationScaleName())));
  return object->setXData(data) == eOk;
}

std::vector<CFxString> CFxObjectAnnotationContext::GetScales(OdDbDatabase* db) {
  std::vector<CFxString> names;
  if (CFxDatabase* host = hostDatabase(db))
    for (const CFxAnnotationScale& entry : host->GetAnnotationScales()) names.push_back(entry.name);
  return names;
}

OdDbAnnotationScalePtr CFxObjectAnnotationContext::GetByName(const CFxString& name, OdDbDatabase* db) {
  CFxDatabase* host = hostDatabase(db);
  if (!host) return OdDbAnnotationScalePtr();
  for (const CFxAnnotationScale& entry : host->GetAnnotationScales())
    if (entry.name == name) {
      // A new object outside any database, filled from the host entry; the first entry of that
      // name wins.
      OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
      scale->setName(od(entry.name));
      scale->setUnits(entry.paperUnits, entry.drawingUnits);
      return scale;
    }
  return OdDbAnnotationScalePtr();
}

bool CFxObjectAnnotationContext::UpdateAnnotativeTextHeight(OdDbEntity* text, double height) {
  // Rejects a null text, one not open for write, and a NaN or infinite height before any change.
  if (!text || !text->isWriteEnabled() || !std::isfinite(height)) return false;
  if (IsAnnotative(text->objectId())) {
    // getScale gives paper units over drawing units, so a 1:50 scale has factor 0.02 and a sheet
    // height of 2.5 becomes 2.5 / 0.02 = 125 in the model. A factor of 1e-10 or less is not
    // divided by.
    const double factor = currentFactor(text);
    if (std::fabs(factor) > 1e-10) height /= factor;
  }
  // Single-line text is tried first, then multiline; any other entity is refused.
  if (OdDbTextPtr single = OdDbText::cast(text)) return single->setHeight(height) == eOk;
  if (OdDbMTextPtr multi = OdDbMText::cast(text)) return multi->setTextHeight(height) == eOk;
  return false;
}

void CFxObjectAnnotationContext::UpdateTextFromTextStyle(OdDbEntity* text) {
  OdDbTextPtr single = OdDbText::cast(text);
  OdDbMTextPtr multi = OdDbMText::cast(text);
  if (!single && !multi) return;
  OdDbObjectPtr style = (single ? single->textStyle() : multi->textStyle()).openObject();
  OdDbTextStyleTableRecordPtr record = OdDbTextStyleTableRecord::cast(style.get());
  // A style height of 0 is not fixed, so the text keeps its own height. A fixed height goes
  // through the annotative rule, so it is taken as a sheet height.
  if (record.get() && record->textSize() > 0.0) UpdateAnnotativeTextHeight(text, record->textSize());
}

bool CFxObjectAnnotationContext::m_bXRefScales = false;

CFxScaleList::CFxScaleList(OdDbDatabase* db, bool, int) {
  CFxDatabase* host = hostDatabase(db);
  if (!host) return;
  const std::vector<OdDbObjectId> ids = host->GetScaleObjectIds();
  const std::vector<CFxAnnotationScale>& scales = host->GetAnnotationScales();
  // Scale i is paired with id i; when the two lists differ in length, the extra items of the
  // longer one are dropped.
  for (size_t i = 0; i < scales.size() && i < ids.size(); ++i)
    m_entries.push_back({scales[i].name, scales[i].paperUnits, scales[i].drawingUnits, ids[i]});
}
