/*
 * Provides value helpers shared by rows. They cover an error box for refused writes and reading a
 * vertex index or the raw-value request from the context. They also show and parse areas in the
 * active drawing's units, check line weights, and convert between Choice tables and collection
 * variants. The area functions depend on the active document's database.
 */
#include "framework/FxValues.h"

#include "FxSystemServices.h"

#include <algorithm>
#include <limits>

namespace fx {

// Indexed by axis: 0 for X, 1 for Y, 2 for Z.
const CFxString* const kCoordinateGuid[3] = {&CFxPropertyType::kCoordinateXGUID, &CFxPropertyType::kCoordinateYGUID,
                                             &CFxPropertyType::kCoordinateZGUID};

// Labels are source strings of the property_values context; ChoiceList translates them when asked.
const Choice kYes = {QT_TRANSLATE_NOOP("property_values", "Yes"), 1};
const Choice kNo = {QT_TRANSLATE_NOOP("property_values", "No"), 0};
const Choice kEnabled = {QT_TRANSLATE_NOOP("property_values", "Enabled"), 1};
const Choice kDisabled = {QT_TRANSLATE_NOOP("property_values", "Disabled"), 0};

// Shows the translated message, then returns kRefused, so a setter can end with return
// Refuse(...).
long Refuse(const char* message) {
  GetFxSystemServices()->MessageBox(QCoreApplication::translate("errors", message),
                                    QCoreApplication::translate("errors", "Error"), 0);
  return fx::kRefused;
}

long VertexIndex(const CFxVariant& context) {
  // Any context that is not an Int32, including an empty one, reads as vertex 0.
  return context.GetType() == CFxVariant::kInt32 ? context.GetInt32() : 0;
}

bool IsRawValueRequest(const CFxVariant& context) {
  return context.GetType() == CFxVariant::kDouble && context.GetDouble() == 1111.0;
}

namespace {
CFxDatabase* ActiveDatabase() { return ACTIVE_DOCUMENT() ? ACTIVE_DOCUMENT()->GetFxDatabase() : nullptr; }
bool InchUnits(int mode) { return mode == 3 || mode == 4; }
}  // namespace

CFxVariant AreaValue(double area, const CFxVariant& context) {
  CFxDatabase* db = ActiveDatabase();
  // Without an active drawing the bare Double is returned, as for the raw-value request.
  if (IsRawValueRequest(context) || !db) return CFxVariant(area, true);
  CFxDrawingUnitService* units = db->GetDrawingUnitService();
  // Modes 3 and 4 show square inches followed by square feet, dividing by 144: an area of 288
  // shows 2 in the parentheses.
  if (InchUnits(db->GetLinearUnitMode()))
    return CFxVariant(QCoreApplication::translate("property_values", "%1 sq. in. (%2 sq. ft.)")
                          .arg(units->FormatReal(area, 2, -1, -1), units->FormatReal(area / 144.0, 2, -1, -1)));
  return CFxVariant(units->FormatReal(area, -1, -1, -1));
}

bool ParseArea(const CFxString& text, double& area) {
  CFxDatabase* db = ActiveDatabase();
  if (!db) return false;
  QString number = text;
  // In modes 3 and 4 only the text before " sq. in." is parsed, so the square-feet part is
  // ignored. A text without " sq. in." is rejected.
  if (InchUnits(db->GetLinearUnitMode())) {
    int at = text.indexOf(QLatin1String(" sq. in."));
    if (at < 0) return false;
    number = text.left(at);
  }
  area = db->GetDrawingUnitService()->ParseReal(number, 0, 1);
  return true;
}

bool IsLineWeight(long value) {
  static const OdDb::LineWeight kWeights[] = {
      OdDb::kLnWt000, OdDb::kLnWt005, OdDb::kLnWt009, OdDb::kLnWt013, OdDb::kLnWt015, OdDb::kLnWt018,
      OdDb::kLnWt020, OdDb::kLnWt025, OdDb::kLnWt030, OdDb::kLnWt035, OdDb::kLnWt040, OdDb::kLnWt050,
      OdDb::kLnWt053, OdDb::kLnWt060, OdDb::kLnWt070, OdDb::kLnWt080, OdDb::kLnWt090, OdDb::kLnWt100,
      OdDb::kLnWt106, OdDb::kLnWt120, OdDb::kLnWt140, OdDb::kLnWt158, OdDb::kLnWt200, OdDb::kLnWt211,
      OdDb::kLnWtByLayer, OdDb::kLnWtByBlock, OdDb::kLnWtByLwDefault};
  // A linear search over the fixed weights, including ByLayer, ByBlock and the default.
  return std::find(std::begin(kWeights), std::end(kWeights), value) != std::end(kWeights);
}

CFxVariant ChoiceList(const Choice* begin, const Choice* end, long current, bool translate) {
  CFxVariantCollection list(0);
  long index = 0;
  bool found = false;
  for (const Choice* c = begin; c != end; ++c) {
    // Only the first choice whose tag equals current is made current; when nothing matches, no
    // choice is current.
    if (c->tag == current && !found) {
      list.SetCurrent(index);
      found = true;
    }
    const CFxString label =
        translate ? QCoreApplication::translate("property_values", c->label) : CFxString::fromUtf8(c->label);
    list.Add(CFxVariantCollectionElement(CFxVariant(label), CFxVariant(c->tag)));
    ++index;
  }
  return CFxVariant(list);
}

bool ChosenTag(const CFxVariant& value, long& tag) {
  // Only a collection element with an Int32 tag is accepted; on false, tag is left unchanged.
  if (value.GetType() != CFxVariant::kCollectionElement) return false;
  const CFxVariant& t = value.GetCollectionElement().GetTag();
  if (t.GetType() != CFxVariant::kInt32) return false;
  tag = t.GetInt32();
  return true;
}

}  // namespace fx
