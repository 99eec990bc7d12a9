#include "providers/text/MTextPE.h"

#include "framework/FxAnnotative.h"
#include "framework/FxValues.h"
#include "framework/domain/FxCurves.h"

ODRX_DEFINE_MEMBERS(CFxMTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMTextPE::s_Names;

namespace {
using MT = OdDbMText;
using namespace fx::text;

const fx::Choice kDirections[] = {
    {QT_TRANSLATE_NOOP("property_values", "Horizontal"), OdDbMText::kLtoR},
    {QT_TRANSLATE_NOOP("property_values", "Vertical"), OdDbMText::kTtoB},
    {QT_TRANSLATE_NOOP("property_values", "ByStyle"), OdDbMText::kByStyle},
};

const fx::Choice kLineSpaceStyles[] = {
    {QT_TRANSLATE_NOOP("property_values", "At least"), OdDb::kAtLeast},
    {QT_TRANSLATE_NOOP("property_values", "Exactly"), OdDb::kExactly},
};

const fx::ModelTitle kTextHeightTitle = {fx::row::kTextHeight, "Text_Height", fx::row::kModelTextHeight,
                                     "Text_model_text_height"};
const fx::ModelTitle kWidthTitle = {fx::row::kWidth, "Text_Width", fx::row::kModelDefinedWidth,
                                    "Text_model_defined_width"};

const fx::AnnotativeGroup& MTextAnnotativeGroup() {
  using namespace fx;
  static const AnnotativeGroup group(
      AnnotativeRow<MT>(kText),
      {AnnotationScaleRow<MT>(kText), SheetTextHeightRow<MT, &MT::textHeight>(),
       {kText, row::kSheetDefinedWidth, kAuto, nullptr, "Text_sheet_defined_width", &GetOnSheet<MT, &MT::width>},
       MatchOrientationRow<MT>(kText)});
  return group;
}

// The angle from the world X axis (turned half round for a UCS that looks
// from below) to the X axis of the active document's UCS, about its normal.
double UcsAngle() {
  CFxDatabase* db = ACTIVE_DOCUMENT() ? ACTIVE_DOCUMENT()->GetFxDatabase() : nullptr;
  if (!db) return 0.0;
  const OdGeVector3d x = db->getUCSXDIR(), normal = x.crossProduct(db->getUCSYDIR());
  OdGeVector3d reference = OdGeVector3d::kXAxis;
  if (normal == OdGeVector3d(0, 0, -1)) reference = -reference;
  return std::atan2(normal.dotProduct(reference.crossProduct(x)), reference.dotProduct(x));
}

}  // namespace

void CFxMTextPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kText, fx::row::kStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kTextHeightTitle, annotative);
  fx::ShowTitleFor(container, fx::kText, kWidthTitle, annotative);
  fx::AddDynamicRows(container, MTextAnnotativeGroup().For(annotative), "CFxMTextPE");
}

namespace {
// A text in columns shows the width of a column.
CFxVariant GetMTextWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbMText>(object);
  if (text.isNull()) return CFxVariant();
  return CFxVariant(text->getColumnType() != OdDbMText::kNoColumns ? text->getColumnWidth() : text->width(), true);
}

CFxVariant GetMTextRotation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbMText>(object);
  if (text.isNull()) return CFxVariant();
  if (fx::IsOrientedToSheet(object)) return CFxVariant(0.0, true);
  return CFxVariant(fx::NormalizedAngle(text->rotation() - UcsAngle()), true);
}

CFxVariant GetLineSpaceDistance(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto text = fx::Readable<OdDbMText>(object);
  return text.get() ? CFxVariant(text->textHeight() * text->lineSpacingFactor() * fx::kMTextLineSpacing, true) : CFxVariant();
}

long SetTextHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value) || std::fabs(value.GetDouble()) <= 1e-10) return fx::kRefused;
  return fx::Result(UpdateTextHeight(text.get(), value.GetDouble()));
}

long SetRotation(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  text->setRotation(value.GetDouble() + UcsAngle());
  return fx::kApplied;
}

long SetLineSpaceDistance(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                          const CFxVariant&) {
  auto text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  return fx::Checked(fx::kQuarterToFour, value.GetDouble() / fx::kMTextLineSpacing / text->textHeight(),
                     [&text](double factor) { return fx::Result(text->setLineSpacingFactor(factor)); });
}

bool IsMTextRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return fx::IsOrientedToSheet(object);
}
}  // namespace

const fx::Rows& CFxMTextPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_Contents",
       &GetText<MT, &MT::contents>, &SetText<MT, &MT::setContents>},
      {kText, row::kStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<MT, &MT::textStyle>,
       &SetStyleAndUpdate<MT>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, nullptr, "Text_Justify",
       &GetListChoice<MT, &MT::attachment, nullptr, kAttachments>, &SetAttachment},
      ListChoice<MT, &MT::flowDirection, &MT::setFlowDirection, kDirections>(
          kText, QT_TRANSLATE_NOOP("property_types", "Direction"), "Text_Direction"),
      {kText, row::kWidth, kDouble, nullptr, "Text_Width", &GetMTextWidth, &SetModelSize<&SetMTextWidth>,
       &IsModelSizeReadOnly},
      {kText, row::kTextHeight, kDouble, nullptr, "Text_Height", &GetDouble<MT, &MT::textHeight>,
       &SetModelSize<&SetTextHeight>, &IsModelSizeReadOnly},
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetMTextRotation, &SetRotation, &IsMTextRotationReadOnly},
      YesNo<MT, &MT::backgroundFillOn, &MT::setBackgroundFill>(
          kText, QT_TRANSLATE_NOOP("property_types", "Background mask"), "Text_BackgroundMask"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Line space factor"), kAuto, nullptr, "Text_LineSpaceFactor",
       &GetDouble<MT, &MT::lineSpacingFactor>, &SetDouble<MT, &MT::setLineSpacingFactor, kQuarterToFour>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Line space distance"), kAuto, nullptr, "Text_LineSpaceDistance",
       &GetLineSpaceDistance, &SetLineSpaceDistance},
      ListChoice<MT, &MT::lineSpacingStyle, &MT::setLineSpacingStyle, kLineSpaceStyles>(
          kText, QT_TRANSLATE_NOOP("property_types", "Line space style"), "Text_LineSpaceStyle"),
      UcsPoint<MT, &MT::location, &MT::setLocation>(kGeometry, row::kTextPosition),
  });
  return rows;
}
