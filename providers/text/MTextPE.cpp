#include "providers/text/MTextPE.h"

#include "framework/FxAnnotative.h"
#include "framework/FxCurves.h"
#include "providers/text/TextPE.h"

ODRX_DEFINE_MEMBERS(CFxMTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMTextPE::s_Names;

const fx::Choice CFxMTextPE::kAttachments[9] = {
    {QT_TRANSLATE_NOOP("property_values", "Top Left"), OdDbMText::kTopLeft},
    {QT_TRANSLATE_NOOP("property_values", "Top Center"), OdDbMText::kTopCenter},
    {QT_TRANSLATE_NOOP("property_values", "Top Right"), OdDbMText::kTopRight},
    {QT_TRANSLATE_NOOP("property_values", "Middle Left"), OdDbMText::kMiddleLeft},
    {QT_TRANSLATE_NOOP("property_values", "Middle Center"), OdDbMText::kMiddleCenter},
    {QT_TRANSLATE_NOOP("property_values", "Middle Right"), OdDbMText::kMiddleRight},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Left"), OdDbMText::kBottomLeft},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Center"), OdDbMText::kBottomCenter},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Right"), OdDbMText::kBottomRight},
};

namespace {
using T = OdDbMText;

const fx::Choice kDirections[] = {
    {QT_TRANSLATE_NOOP("property_values", "Horizontal"), OdDbMText::kLtoR},
    {QT_TRANSLATE_NOOP("property_values", "Vertical"), OdDbMText::kTtoB},
    {QT_TRANSLATE_NOOP("property_values", "ByStyle"), OdDbMText::kByStyle},
};

const fx::Choice kLineSpaceStyles[] = {
    {QT_TRANSLATE_NOOP("property_values", "At least"), OdDb::kAtLeast},
    {QT_TRANSLATE_NOOP("property_values", "Exactly"), OdDb::kExactly},
};

const fx::ModelTitle kHeightTitle = {QT_TRANSLATE_NOOP("property_types", "Text Height"), "Text_Height",
                                     QT_TRANSLATE_NOOP("property_types", "Model text height"),
                                     "Text_model_text_height"};
const fx::ModelTitle kWidthTitle = {QT_TRANSLATE_NOOP("property_types", "Width"), "Text_Width",
                                    QT_TRANSLATE_NOOP("property_types", "Model defined width"),
                                    "Text_model_defined_width"};

const fx::Rows& PlainGroup() {
  static const fx::Rows rows = {fx::AnnotativeRow<T>(fx::kText)};
  return rows;
}

const fx::Rows& AnnotativeGroup() {
  static const fx::Rows rows = {
      fx::AnnotativeRow<T>(fx::kText),
      fx::AnnotationScaleRow<T>(fx::kText),
      fx::SheetTextHeightRow<T, &T::textHeight>(),
      {fx::kText, QT_TRANSLATE_NOOP("property_types", "Sheet defined width"), fx::kAuto, nullptr,
       "Text_sheet_defined_width", &fx::GetOnSheet<T, &T::width>},
      fx::MatchOrientationRow<T>(fx::kText),
  };
  return rows;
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

long SetLineSpacing(OdDbMText* text, double factor) {
  if (!(factor >= 0.25 && factor <= 4.0)) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Invalid input"));
  return fx::Result(text->setLineSpacingFactor(factor));
}

OdGePoint3d Midpoint(const OdGePoint3d& a, const OdGePoint3d& b) { return a + (b - a) * 0.5; }

void SetFlowDirection(T* text, long tag) { text->setFlowDirection(T::FlowDirection(tag)); }
void SetLineSpacingStyle(T* text, long tag) { text->setLineSpacingStyle(OdDb::LineSpacingStyle(tag)); }
}  // namespace

const fx::Rows& CFxMTextPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = {
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_Contents",
       &GetText<T, &T::contents>, &SetText<T, &T::setContents>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Style"), kAuto, nullptr, "Text_TextStyle",
       &GetObjectId<T, &T::textStyle>, &FxSetStyleAndUpdate<T>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Justify"), kAuto, nullptr, "Text_Justify",
       &GetListChoice<T, &T::attachment, nullptr, kAttachments>, &SetAttachment},
      ListChoice<T, &T::flowDirection, &SetFlowDirection, kDirections>(
          kText, QT_TRANSLATE_NOOP("property_types", "Direction"), "Text_Direction"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Width"), kDouble, nullptr, "Text_Width", &GetWidth, &SetWidth},
      {kText, QT_TRANSLATE_NOOP("property_types", "Text Height"), kDouble, nullptr, "Text_Height",
       &GetDouble<T, &T::textHeight>, &SetTextHeight},
      {kText, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Text_Rotation",
       &GetRotation, &SetRotation, &IsRotationReadOnly},
      YesNo<T, &T::backgroundFillOn, &T::setBackgroundFill>(
          kText, QT_TRANSLATE_NOOP("property_types", "Background mask"), "Text_BackgroundMask"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Line space factor"), kAuto, nullptr, "Text_LineSpaceFactor",
       &GetDouble<T, &T::lineSpacingFactor>, &SetLineSpaceFactor},
      {kText, QT_TRANSLATE_NOOP("property_types", "Line space distance"), kAuto, nullptr, "Text_LineSpaceDistance",
       &GetLineSpaceDistance, &SetLineSpaceDistance},
      ListChoice<T, &T::lineSpacingStyle, &SetLineSpacingStyle, kLineSpaceStyles>(
          kText, QT_TRANSLATE_NOOP("property_types", "Line space style"), "Text_LineSpaceStyle"),
      UcsCoordinate<T, &T::location, &T::setLocation, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position X"),
                                                         "Geometry_CoordinateX"),
      UcsCoordinate<T, &T::location, &T::setLocation, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position Y"),
                                                         "Geometry_CoordinateY"),
      UcsCoordinate<T, &T::location, &T::setLocation, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Position Z"),
                                                         "Geometry_CoordinateZ"),
  };
  return rows;
}

void CFxMTextPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kText, "Style", fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kHeightTitle, annotative);
  fx::ShowTitleFor(container, fx::kText, kWidthTitle, annotative);
  fx::AddDynamicRows(container, annotative ? AnnotativeGroup() : PlainGroup(), "CFxMTextPE");
}

// A text in columns shows the width of a column.
CFxVariant CFxMTextPE::GetWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbMTextPtr text = fx::Readable<OdDbMText>(object);
  if (text.isNull()) return CFxVariant();
  return CFxVariant(text->columnType() != OdDbMText::kNoColumns ? text->columnWidth() : text->width(), true);
}

CFxVariant CFxMTextPE::GetRotation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdDbMTextPtr text = fx::Readable<OdDbMText>(object);
  if (text.isNull()) return CFxVariant();
  if (fx::IsOrientedToSheet(object)) return CFxVariant(0.0, true);
  return CFxVariant(fx::NormalizedAngle(text->rotation() - UcsAngle()), true);
}

CFxVariant CFxMTextPE::GetLineSpaceDistance(const OdDbObject* object, const CFxPropertyDescription*,
                                            const CFxVariant&) {
  OdDbMTextPtr text = fx::Readable<OdDbMText>(object);
  return text.get() ? CFxVariant(text->textHeight() * text->lineSpacingFactor() * fx::kMTextLineSpacing, true) : CFxVariant();
}

long CFxMTextPE::SetAttachment(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  long tag = 0;
  if (text.isNull() || !fx::ChosenTag(value, tag)) return kFxSetRefused;
  if (tag < OdDbMText::kTopLeft || tag > OdDbMText::kBottomRight) return kFxSetApplied;  // no attachment point
  OdGePoint3dArray box;  // top-left, top-right, bottom-left, bottom-right
  text->getBoundingPoints(box);
  if (box.size() < 4) return kFxSetRefused;
  const OdGePoint3d tl = box[0], tr = box[1], bl = box[2], br = box[3];
  const OdGePoint3d locations[9] = {tl, Midpoint(tl, tr), tr, Midpoint(tl, bl), Midpoint(tl, br),
                                    Midpoint(tr, br), bl, Midpoint(bl, br), br};
  text->setLocation(locations[tag - 1]);
  text->setAttachment(OdDbMText::AttachmentPoint(tag));
  return kFxSetApplied;
}

// With columns the value is both the column width and the gutter.
long CFxMTextPE::SetWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                          const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  const double width = value.GetDouble();
  if (text->columnType() == OdDbMText::kNoColumns) return fx::Result(text->setWidth(width));
  if (!(width > 0.0)) return kFxSetRefused;
  text->setColumnGutterWidth(width);
  return fx::Result(text->setColumnWidth(width));
}

long CFxMTextPE::SetTextHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value) || std::fabs(value.GetDouble()) <= 1e-10) return kFxSetRefused;
  return fx::Result(FxUpdateTextHeight(text.get(), value.GetDouble()));
}

long CFxMTextPE::SetRotation(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                             const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  text->setRotation(value.GetDouble() + UcsAngle());
  return kFxSetApplied;
}

long CFxMTextPE::SetLineSpaceFactor(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                    const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  return SetLineSpacing(text.get(), value.GetDouble());
}

long CFxMTextPE::SetLineSpaceDistance(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                      const CFxVariant&) {
  OdDbMTextPtr text = fx::Writable<OdDbMText>(object);
  if (text.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  return SetLineSpacing(text.get(), value.GetDouble() / fx::kMTextLineSpacing / text->textHeight());
}

bool CFxMTextPE::IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return fx::IsOrientedToSheet(object);
}
