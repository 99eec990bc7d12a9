/*
 * Describes multiline text rows. A static table holds contents, style, attachment, flow direction,
 * width, height, rotation, background mask, line spacing and location. Per object,
 * GetPropertyNamesDynamic retypes the style row as a text-style object id, swaps the height and
 * width titles for their model forms on annotative text, and adds the annotative group. Rotation
 * is shown relative to the active document's UCS X axis and written back by adding that angle.
 * Line space distance is derived from height and spacing factor.
 */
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

// Each title pairs the normal row name and icon with the name and icon shown on annotative text.
const fx::ModelTitle kTextHeightTitle = {fx::row::kTextHeight, "Text_Height", fx::row::kModelTextHeight,
                                     "Text_model_text_height"};
const fx::ModelTitle kWidthTitle = {fx::row::kWidth, "Text_Width", fx::row::kModelDefinedWidth,
                                    "Text_model_defined_width"};

// Converts the plain width through fx::OnSheet for the annotative group's sheet-defined width row.
double SheetDefinedWidth(const MT* text) { return fx::OnSheet(text, text->width()); }

const fx::AnnotativeGroup& MTextAnnotativeGroup() {
  using namespace fx;
  static const AnnotativeGroup group(
      AnnotativeRow<MT>(kText),
      Section(
          kText,
          {AnnotationScaleRow<MT>(kText, CFxMTextPE::kEditAnnotationScales), SheetTextHeightRow<MT, &MT::textHeight>(),
           Number<MT, &SheetDefinedWidth>(row::kSheetDefinedWidth, "Text_sheet_defined_width").Declared(kAuto),
           MatchOrientationRow<MT>(kText)}));
  return group;
}

// The angle from the world X axis (turned half round for a UCS that looks
// from below) to the X axis of the active document's UCS, about its normal.
double UcsAngle() {
  // With no active document or database the angle is 0, so rotation is shown and stored unchanged.
  CFxDatabase* db = ACTIVE_DOCUMENT() ? ACTIVE_DOCUMENT()->GetFxDatabase() : nullptr;
  if (!db) return 0.0;
  // The normal is X cross Y; for the world UCS, x is (1,0,0) and the normal (0,0,1).
  const OdGeVector3d x = db->getUCSXDIR(), normal = x.crossProduct(db->getUCSYDIR());
  OdGeVector3d reference = OdGeVector3d::kXAxis;
  // This is an exact comparison, so only a normal equal to -Z flips the reference. Example:
  // x=(1,0,0) with normal -Z gives reference (-1,0,0), a zero cross term and a dot of -1, so
  // atan2(0,-1)=pi.
  if (normal == OdGeVector3d(0, 0, -1)) reference = -reference;
  // Signed angle from reference to x about the normal: atan2 of the triple product over the dot
  // product. Example: x=(0,1,0) and normal +Z give X cross x=(0,0,1), triple 1, dot 0, so
  // atan2(1,0)=pi/2.
  return std::atan2(normal.dotProduct(reference.crossProduct(x)), reference.dotProduct(x));
}

}  // namespace

void CFxMTextPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  // Replaces the style row's type so the palette treats its value as an object id of text-style
  // type.
  fx::Retype(container, fx::kText, fx::row::kStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  const bool annotative = fx::IsAnnotative(object);
  fx::ShowTitleFor(container, fx::kText, kTextHeightTitle, annotative);
  fx::ShowTitleFor(container, fx::kText, kWidthTitle, annotative);
  fx::AddDynamicRows(container, MTextAnnotativeGroup().For(annotative), "CFxMTextPE");
}

namespace {
double ShownMTextRotation(const MT* text) {
  // Example: a stored rotation of pi/2 in a UCS turned pi/6 shows pi/3; sheet-oriented text always
  // shows 0.
  return fx::IsOrientedToSheet(text) ? 0.0 : fx::NormalizedAngle(text->rotation() - UcsAngle());
}

// Reverses ShownMTextRotation by adding the UCS angle back; the stored value is not normalized.
void SetShownMTextRotation(MT* text, double rotation) { text->setRotation(rotation + UcsAngle()); }

double LineSpaceDistance(const MT* text) {
  // Example: height 2.5 with factor 1 gives 2.5 times kMTextLineSpacing.
  return text->textHeight() * text->lineSpacingFactor() * fx::kMTextLineSpacing;
}

long SetLineSpaceDistance(MT* text, double distance) {
  // Reverses LineSpaceDistance: the implied factor must pass the kQuarterToFour check before
  // setLineSpacingFactor runs. Example: a distance of 2 times kMTextLineSpacing times the height
  // gives factor 2.
  return fx::Checked(fx::kQuarterToFour, distance / fx::kMTextLineSpacing / text->textHeight(),
                     [text](double factor) { return fx::Result(text->setLineSpacingFactor(factor)); });
}

// A height is not 0 (nor within 1e-10 of it).
bool IsHeight(double v) { return std::fabs(v) > 1e-10; }
// Used as the check of the height row's number codec.
constexpr fx::Check kHeight = {&IsHeight, nullptr};

bool IsMTextRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  // Rotation is read-only while the text follows the sheet's orientation, matching the 0 that
  // ShownMTextRotation shows then.
  return fx::IsOrientedToSheet(object);
}
}  // namespace

const fx::Rows& CFxMTextPE::Table() {
  using namespace fx;
  // Width shows the column width when the text has columns. Height goes through UpdateTextHeight.
  // The line space factor is limited to kQuarterToFour, and the distance is held to the same range
  // after conversion.
  static const Rows rows = fx::Table({
      Section(kText,
              {
                  Text<MT, &MT::contents, &MT::setContents>(QT_TRANSLATE_NOOP("property_types", "Contents"),
                                                            "Text_Contents")
                      .Declared(kAuto),
                  Id<MT, &MT::textStyle, &SetStyleAndUpdate<MT>>(row::kStyle, "Text_TextStyle").Declared(kAuto),
                  Choose<MT, &MT::attachment, &SetAttachment, kAttachments>(
                      QT_TRANSLATE_NOOP("property_types", "Justify"), "Text_Justify"),
                  Choose<MT, &MT::flowDirection, &MT::setFlowDirection, kDirections>(
                      QT_TRANSLATE_NOOP("property_types", "Direction"), "Text_Direction"),
                  ModelSize<codec::Number<>, MT, &MTextWidth, &SetMTextWidth>(row::kWidth, "Text_Width"),
                  ModelSize<codec::Number<kHeight>, MT, &MT::textHeight, &UpdateTextHeight>(row::kTextHeight,
                                                                                            "Text_Height"),
                  Angle<MT, &ShownMTextRotation, &SetShownMTextRotation>(
                      QT_TRANSLATE_NOOP("property_types", "Rotation"), "Text_Rotation")
                      .ReadOnlyWhen(&IsMTextRotationReadOnly),
                  YesNo<MT, &MT::backgroundFillOn, &MT::setBackgroundFill>(
                      QT_TRANSLATE_NOOP("property_types", "Background mask"), "Text_BackgroundMask"),
                  Number<MT, &MT::lineSpacingFactor, &MT::setLineSpacingFactor, kQuarterToFour>(
                      QT_TRANSLATE_NOOP("property_types", "Line space factor"), "Text_LineSpaceFactor")
                      .Declared(kAuto),
                  Number<MT, &LineSpaceDistance, &SetLineSpaceDistance>(
                      QT_TRANSLATE_NOOP("property_types", "Line space distance"), "Text_LineSpaceDistance")
                      .Declared(kAuto),
                  Choose<MT, &MT::lineSpacingStyle, &MT::setLineSpacingStyle, kLineSpaceStyles>(
                      QT_TRANSLATE_NOOP("property_types", "Line space style"), "Text_LineSpaceStyle"),
              }),
      Section(kGeometry, {UcsPoint<MT, &MT::location, &MT::setLocation>(row::kTextPosition)}),
  });
  return rows;
}
