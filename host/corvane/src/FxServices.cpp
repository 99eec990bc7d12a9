/*
 * Collects the host's user-facing output instead of showing it. One process-wide CFxSystemServices
 * records each message box, command-line line and dialog request as a CFxRecordedMessage. It
 * passes each new record to an optional listener at once, and hands the backlog over through
 * TakeRecorded. CFxMessageBox::warning goes through the same recorder and answers without waiting
 * for a user. Alongside, a process-wide list keeps saved current-layer ids, hyperlinks are read
 * and written as extended data, and colours and insertion-unit codes become display text and scale
 * factors.
 */
#include "FxSystemServices.h"
#include "FxLayerState.h"
#include "FxMessageBox.h"
#include "FxUtils.h"
#include "OdStrings.h"

#include "DbDatabase.h"

#include <QCoreApplication>

// A function-local static: built on the first call, and every caller shares the same instance and
// its recorded list.
CFxSystemServices* GetFxSystemServices() {
  static CFxSystemServices services;
  return &services;
}

// Records the box, with the message as its text and the title second, and returns 1.
int CFxSystemServices::MessageBox(const CFxString& message, const CFxString& title, int) {
  m_recorded.push_back({CFxRecordedMessage::kMessageBox, message, title});
  // The listener sees the entry after it is stored. With no listener set, the record only waits
  // for TakeRecorded.
  if (m_listener) m_listener(m_recorded.back());
  return 1;
}

void CFxSystemServices::WriteLine(const CFxString& text) {
  m_recorded.push_back({CFxRecordedMessage::kCommandLine, text, CFxString()});
  if (m_listener) m_listener(m_recorded.back());
}

// The subject goes where a message's text goes and the title second, the same field order as
// MessageBox.
void CFxSystemServices::ShowDialog(const CFxString& title, const CFxString& subject) {
  m_recorded.push_back({CFxRecordedMessage::kDialog, subject, title});
  if (m_listener) m_listener(m_recorded.back());
}

// Answers with the first of kOk, kCancel, kYes and kNo that is set in buttons, as if the user had
// pressed it. With only kYes and kNo set the answer is kYes; with none of the four set it is kOk.
int CFxMessageBox::warning(const CFxString& text, int buttons) {
  GetFxSystemServices()->MessageBox(text, QStringLiteral("Warning"), buttons);
  for (int button : {kOk, kCancel, kYes, kNo})
    if (buttons & button) return button;
  return kOk;
}

namespace {
// One list for the whole process, not one per document: ids from every document land in the same
// vector, oldest first.
std::vector<OdDbObjectId>& savedLayerStates() {
  static std::vector<OdDbObjectId> states;
  return states;
}
}  // namespace

// Saves nothing when the document or its database is null.
void CFxLayErpHandler::SaveCurrentLayerState(CFxDocument* document) {
  if (document && document->GetFxDatabase()) savedLayerStates().push_back(document->GetFxDatabase()->getCLAYER());
}

// Returns a copy, so later saves or clears do not change a list already taken.
std::vector<OdDbObjectId> CFxLayErpHandler::SavedStates() { return savedLayerStates(); }
void CFxLayErpHandler::ClearSavedStates() { savedLayerStates().clear(); }

// Swapping moves every recorded message out and leaves the member empty, so each record is handed
// over once. A second call with nothing new returns an empty vector.
std::vector<CFxRecordedMessage> CFxSystemServices::TakeRecorded() {
  std::vector<CFxRecordedMessage> out;
  out.swap(m_recorded);
  return out;
}

namespace {
// The one application name under which hyperlinks are both registered and stored.
const wchar_t* const kUrlApp = L"PE_URL";
using corvane::fx;
using corvane::od;
}  // namespace

// Stored as extended data of "PE_URL": the link, then the description in braces.
bool CFxUtils::IsHyperLink(const OdDbObject* object, CFxString& link, CFxString* description) {
  // A null object, or one not open for read, is no hyperlink.
  if (!object || !object->isReadEnabled()) return false;
  OdResBufArray data = object->xData(kUrlApp);
  // Item 0 is the application name. Item 1 must be the link string, else the object has no link.
  if (data.size() < 2 || data[1].restype() != kDxfXdAsciiString) return false;
  link = fx(data[1].getString());
  if (description) {
    description->clear();
    // The description is the first string after the link that is not the last item. In the layout
    // SetHyperLink writes (name, link, {, description, }), that is item 3.
    for (unsigned i = 2; i + 1 < data.size(); ++i)
      if (data[i].restype() == kDxfXdAsciiString) {
        *description = fx(data[i].getString());
        break;
      }
  }
  // A stored empty link string gives false, even though link was assigned.
  return !link.isEmpty();
}

bool CFxUtils::SetHyperLink(OdDbObject* object, const CFxString& link) {
  // Writing needs the object open for write and in a database, where the application name is
  // registered before use.
  if (!object || !object->isWriteEnabled() || !object->database()) return false;
  object->database()->newRegApp(kUrlApp);
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(kUrlApp)));
  // An empty link writes only the application name, which removes the object's earlier hyperlink
  // data.
  if (!link.isEmpty()) {
    data.append(OdResBuf(kDxfXdAsciiString, od(link)));
    data.append(OdResBuf(kDxfXdControlString, OdString(L"{")));
    // The description is written empty; IsHyperLink later reads it back as an empty description.
    data.append(OdResBuf(kDxfXdAsciiString, OdString()));
    data.append(OdResBuf(kDxfXdControlString, OdString(L"}")));
  }
  return object->setXData(data) == eOk;
}

CFxString CFxUtils::ColorToDisplayString(const OdCmColor& color) {
  // Names for the colour indices 1 to 7; slot 0 only keeps the indices aligned.
  static const char* const kNames[] = {"", "Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};
  switch (color.colorMethod()) {
    case OdCmEntityColor::kByLayer: return QStringLiteral("ByLayer");
    case OdCmEntityColor::kByBlock: return QStringLiteral("ByBlock");
    case OdCmEntityColor::kForeground: return QStringLiteral("Foreground");
    case OdCmEntityColor::kNone: return QStringLiteral("None");
    case OdCmEntityColor::kByColor:
      // A true colour shows as its components, for example 255,128,0.
      return QStringLiteral("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
    case OdCmEntityColor::kByACI:
      // Index 3 gives Green; index 8 falls outside the names and shows as Color 8.
      if (color.colorIndex() >= 1 && color.colorIndex() <= 7) return QString::fromLatin1(kNames[color.colorIndex()]);
      return QStringLiteral("Color %1").arg(color.colorIndex());
  }
  // Any colour method not listed above gives an empty string.
  return QString();
}

namespace {
struct InsertionUnit {
  const char* name;
  double metres;
};
// Indexed by insertion-unit code: row n holds the name for code n and how many metres one such
// unit is. Names are only marked for translation here. Unitless carries a factor of 0.
const InsertionUnit kInsertionUnits[] = {
    {QT_TRANSLATE_NOOP("property_values", "Unitless"), 0.0},
    {QT_TRANSLATE_NOOP("property_values", "Inches"), 0.0254},
    {QT_TRANSLATE_NOOP("property_values", "Feet"), 0.3048},
    {QT_TRANSLATE_NOOP("property_values", "Miles"), 1609.344},
    {QT_TRANSLATE_NOOP("property_values", "Millimeters"), 0.001},
    {QT_TRANSLATE_NOOP("property_values", "Centimeters"), 0.01},
    {QT_TRANSLATE_NOOP("property_values", "Meters"), 1.0},
    {QT_TRANSLATE_NOOP("property_values", "Kilometers"), 1000.0},
    {QT_TRANSLATE_NOOP("property_values", "Microinches"), 0.0254e-6},
    {QT_TRANSLATE_NOOP("property_values", "Mils"), 0.0254e-3},
    {QT_TRANSLATE_NOOP("property_values", "Yards"), 0.9144},
    {QT_TRANSLATE_NOOP("property_values", "Angstroms"), 1e-10},
    {QT_TRANSLATE_NOOP("property_values", "Nanometers"), 1e-9},
    {QT_TRANSLATE_NOOP("property_values", "Microns"), 1e-6},
    {QT_TRANSLATE_NOOP("property_values", "Decimeters"), 0.1},
    {QT_TRANSLATE_NOOP("property_values", "Dekameters"), 10.0},
    {QT_TRANSLATE_NOOP("property_values", "Hectometers"), 100.0},
    {QT_TRANSLATE_NOOP("property_values", "Gigameters"), 1e9},
    {QT_TRANSLATE_NOOP("property_values", "Astronomical Units"), 1.495978707e11},
    {QT_TRANSLATE_NOOP("property_values", "Light Years"), 9.4607304725808e15},
    {QT_TRANSLATE_NOOP("property_values", "Parsecs"), 3.0856775814913673e16},
};
const InsertionUnit& insertionUnit(int unit) {
  const int count = int(sizeof(kInsertionUnits) / sizeof(kInsertionUnits[0]));
  // Any code outside the table, negative or too large, falls back to row 0, so code 99 gives
  // factor 0 and the name Unitless.
  return kInsertionUnits[unit >= 0 && unit < count ? unit : 0];
}
}  // namespace

double CFxUtils::GetUnitScalingFactor(int unit) { return insertionUnit(unit).metres; }

CFxString CFxUtils::GetStringForUnitScalingFactor(int unit) {
  // Translated at call time in the same context the names were marked with.
  return QCoreApplication::translate("property_values", insertionUnit(unit).name);
}

// Converts a millimetre length in place to the given unit. For example, 254 mm with code 1 becomes
// 254 / 25.4 = 10. Codes without a case return false and leave length unchanged.
bool CFxUtils::transformMMToUnit(double& length, int unit) {
  double mmPerUnit = 0.0;
  switch (unit) {
    case 1: mmPerUnit = 25.4; break;
    case 2: mmPerUnit = 304.8; break;
    case 3: mmPerUnit = 1609344.0; break;
    case 4: mmPerUnit = 1.0; break;
    case 5: mmPerUnit = 10.0; break;
    case 6: mmPerUnit = 1000.0; break;
    case 7: mmPerUnit = 1e6; break;
    case 10: mmPerUnit = 914.4; break;
    default: return false;
  }
  length /= mmPerUnit;
  return true;
}
