/*
 * Shared row pieces and setters for single-line text, plus multiline attachment and width.
 * kJustifications pairs 15 labels with a horizontal and a vertical mode, and kJustifyChoices tags
 * each label with its index, so a justification is an index into that table; CurrentJustification
 * finds it by matching both modes. SetJustify moves between justifications while keeping the text
 * in place, resetting the size that aligned and fit text take and rebuilding their baseline.
 * SetAttachment keeps multiline text in place using its bounding box. The row builders add
 * read-only checks to the alignment and position rows, and give the annotative group a setter that
 * refuses aligned and fit text.
 */
#include "providers/text/TextRows.h"

#include "providers/text/TextPE.h"

#include "framework/domain/FxFieldText.h"
#include "framework/domain/FxStrings.h"

namespace fx::text {

// The row order fixes the index of each justification, and that index is the tag used throughout
// this file.
const Justification kJustifications[15] = {
    {QT_TRANSLATE_NOOP("property_values", "Left"), OdDb::kTextLeft, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Center"), OdDb::kTextCenter, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Right"), OdDb::kTextRight, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Aligned"), OdDb::kTextAlign, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Middle"), OdDb::kTextMid, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Fit"), OdDb::kTextFit, OdDb::kTextBase},
    {QT_TRANSLATE_NOOP("property_values", "Top Left"), OdDb::kTextLeft, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Top Center"), OdDb::kTextCenter, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Top Right"), OdDb::kTextRight, OdDb::kTextTop},
    {QT_TRANSLATE_NOOP("property_values", "Middle Left"), OdDb::kTextLeft, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Middle Center"), OdDb::kTextCenter, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Middle Right"), OdDb::kTextRight, OdDb::kTextVertMid},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Left"), OdDb::kTextLeft, OdDb::kTextBottom},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Center"), OdDb::kTextCenter, OdDb::kTextBottom},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Right"), OdDb::kTextRight, OdDb::kTextBottom},
};

// Each tag equals its index in kJustifications, which lets SetJustify index the table with the tag
// directly.
const Choice kJustifyChoices[15] = {
    {kJustifications[0].label, 0},   {kJustifications[1].label, 1},   {kJustifications[2].label, 2},
    {kJustifications[3].label, 3},   {kJustifications[4].label, 4},   {kJustifications[5].label, 5},
    {kJustifications[6].label, 6},   {kJustifications[7].label, 7},   {kJustifications[8].label, 8},
    {kJustifications[9].label, 9},   {kJustifications[10].label, 10}, {kJustifications[11].label, 11},
    {kJustifications[12].label, 12}, {kJustifications[13].label, 13}, {kJustifications[14].label, 14},
};

const ModelTitle kHeightTitle = {row::kHeight, "Text_Height", row::kModelTextHeight, "Text_model_text_height"};

const Choice kAttachments[9] = {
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
using T = OdDbText;

bool IsTwoPoint(int justification) { return justification == kAligned || justification == kFit; }

// Halfway between a and b.
OdGePoint3d Midpoint(const OdGePoint3d& a, const OdGePoint3d& b) { return a + (b - a) * 0.5; }

// Left text has no alignment point.
bool IsAlignmentReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto text = Readable<OdDbText>(object);
  // Left text with default alignment has no separate alignment point, so its row is locked.
  return text.isNull() || text->isDefaultAlignment();
}

// The position is the text's own for left, aligned and fit text; for other
// justifications it follows from the alignment point.
bool IsPositionReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto text = Readable<OdDbText>(object);
  if (text.isNull()) return true;
  const OdDb::TextHorzMode h = text->horizontalMode();
  // Example: a Middle Center text has its position derived from the alignment point, so the
  // position is read-only; a Fit text keeps its position editable.
  return !(text->isDefaultAlignment() || h == OdDb::kTextAlign || h == OdDb::kTextFit);
}

long SetTextAnnotative(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                       const CFxVariant& context) {
  auto text = Writable<OdDbText>(object);
  // Mirrors SetJustify, which refuses aligned and fit for annotative text: together they keep the
  // two states apart.
  if (text.get() && (text->horizontalMode() == OdDb::kTextAlign || text->horizontalMode() == OdDb::kTextFit))
    return fx::kRefused;
  return SetAnnotative<OdDbText>(object, desc, value, context);
}

// What leaving an aligned or fit justification resets, kept to be put back.
struct TwoPointSize {
  double rotation, height, widthFactor;
};
}  // namespace

int CurrentJustification(const OdDbText& text) {
  // The first match wins; a mode pair not in the table, such as kTextMid with kTextTop, falls back
  // to kLeft.
  for (int i = 0; i < 15; ++i)
    if (kJustifications[i].horizontal == text.horizontalMode() && kJustifications[i].vertical == text.verticalMode())
      return i;
  return kLeft;
}

OdDbTextStyleTableRecordPtr StyleRecord(const OdDbObjectId& id) {
  OdDbObjectPtr style = id.openObject();
  // cast yields null when the id opens to nothing or to another class.
  return OdDbTextStyleTableRecord::cast(style.get());
}

OdResult UpdateTextHeight(OdDbEntity* text, double height) {
  // Maps the boolean outcome of the annotative height update onto an OdResult for the row's
  // setter.
  return CFxObjectAnnotationContext::UpdateAnnotativeTextHeight(text, height) ? eOk : eInvalidInput;
}

Row HeightRow() {
  return ModelSize<codec::NumberOrKeep, T, &T::height, &UpdateTextHeight>(row::kHeight, "Text_Height").Declared(kAuto);
}

long JustificationOf(const OdDbText* text) { return CurrentJustification(*text); }

long SetJustify(OdDbText* text, long tag) {
  // tag indexes the table unchecked, so it must lie within 0 to 14, as kJustifyChoices provides.
  const Justification& chosen = kJustifications[tag];
  // Choosing the current justification changes nothing.
  if (chosen.horizontal == text->horizontalMode() && chosen.vertical == text->verticalMode()) return fx::kApplied;
  const int current = CurrentJustification(*text);
  // Annotative text is never aligned or fit, and an aligned or fit text
  // needs its box: both refused before anything changes.
  OdGePoint3dArray corners;
  if (IsTwoPoint(tag)) {
    if (IsAnnotative(text)) return fx::kRefused;
    text->getBoundingPoints(corners);
    if (corners.size() < 4) return fx::kRefused;
  }

  // Saved so that a failed rebuild below can restore them.
  const TwoPointSize before = {text->rotation(), text->height(), text->widthFactor()};
  // Leaving aligned resets rotation and height; leaving fit resets rotation and width factor.
  // Example: aligned to Fit with height 3 first sets the height to 1.
  if (current == kAligned) {
    text->setRotation(0.0);
    text->setHeight(1.0);
  } else if (current == kFit) {
    text->setRotation(0.0);
    text->setWidthFactor(1.0);
  }
  if (!IsTwoPoint(tag)) {
    // The point the text hangs on stays where it was.
    if (tag == kLeft && !IsTwoPoint(current)) text->setPosition(text->alignmentPoint());
    // Coming from Left, the alignment point starts at the old position.
    if (current == kLeft) text->setAlignmentPoint(text->position());
    text->setHorizontalMode(chosen.horizontal);
    text->setVerticalMode(chosen.vertical);
    return fx::kApplied;
  }
  // The baseline runs from the position to the right end of the box of the
  // text as reset; should that box be gone, the text gets its size back.
  if (IsTwoPoint(current)) {
    // The box is measured again because the rotation and size were just reset.
    corners.clear();
    text->getBoundingPoints(corners);
    if (corners.size() < 4) {
      text->setRotation(before.rotation);
      text->setHeight(before.height);
      text->setWidthFactor(before.widthFactor);
      return fx::kRefused;
    }
  }
  // The fourth bounding point ends the baseline. The vertical mode is forced to base, and
  // adjustAlignment recomputes the text from the two points.
  text->setAlignmentPoint(corners[3]);
  text->setHorizontalMode(chosen.horizontal);
  text->setVerticalMode(OdDb::kTextBase);
  text->adjustAlignment();
  return fx::kApplied;
}

long SetContents(OdDbText* text, OdString contents) {
  // Refused when SetTextKeepingFields reports failure.
  return SetTextKeepingFields(*text, contents) ? fx::kApplied : fx::kRefused;
}

bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto text = Readable<OdDbText>(object);
  // Aligned and fit text take their rotation from the two points, so rotation is locked for them
  // as well as for sheet-oriented or unreadable text.
  return text.isNull() || IsTwoPoint(CurrentJustification(*text)) || IsOrientedToSheet(object);
}

Rows AlignmentRows() {
  static constexpr Axes kAlignment = {
      {{QT_TRANSLATE_NOOP("property_types", "Text alignment X"), "Text_TextAlignmentX"},
       {QT_TRANSLATE_NOOP("property_types", "Text alignment Y"), "Text_TextAlignmentY"},
       {QT_TRANSLATE_NOOP("property_types", "Text alignment Z"), "Text_TextAlignmentZ"}}};
  Rows rows;
  // Each axis row becomes kAuto, loses its type, and is locked for left text.
  for (const Row& row : UcsPoint<T, &T::alignmentPoint, &T::setAlignmentPoint>(kAlignment))
    rows.push_back(row.Declared(kAuto).OfType(nullptr).ReadOnlyWhen(&IsAlignmentReadOnly));
  return Section(kText, {rows});
}

Rows PositionRows(int kind) {
  Rows rows;
  for (const Row& row : UcsPoint<T, &T::position, &T::setPosition>(row::kTextPosition))
    rows.push_back(kind == kDouble ? row.ReadOnlyWhen(&IsPositionReadOnly)
                                   : row.Declared(kind).OfType(nullptr).ReadOnlyWhen(&IsPositionReadOnly));
  return Section(kGeometry, {rows});
}

const AnnotativeGroup& TextAnnotativeGroup() {
  // The annotative row uses SetTextAnnotative, so aligned or fit text cannot be made annotative
  // from this group.
  static const AnnotativeGroup group(AnnotativeRow<T>(kText, &SetTextAnnotative),
                                     {AnnotationScaleRow<T>(kText, CFxTextPE::kEditAnnotationScales),
                                      SheetTextHeightRow<T, &T::height>(), MatchOrientationRow<T>(kText)});
  return group;
}

long SetAttachment(OdDbMText* text, long tag) {
  // The same attachment returns kApplied without moving the text.
  if (tag == text->attachment()) return fx::kApplied;  // the text stays where it is
  OdGePoint3dArray box;  // top-left, top-right, bottom-left, bottom-right
  text->getBoundingPoints(box);
  if (box.size() < 4) return fx::kRefused;
  const OdGePoint3d tl = box[0], tr = box[1], bl = box[2], br = box[3];
  // locations follows the kAttachments order, and locations[tag - 1] expects the tags to count
  // from 1 in that order. Example: tag 5 lands on the box centre, Midpoint(tl, br).
  const OdGePoint3d locations[9] = {tl, Midpoint(tl, tr), tr, Midpoint(tl, bl), Midpoint(tl, br),
                                    Midpoint(tr, br), bl, Midpoint(bl, br), br};
  // The location moves to the chosen box point before the attachment changes, so the text does not
  // shift on screen.
  text->setLocation(locations[tag - 1]);
  text->setAttachment(OdDbMText::AttachmentPoint(tag));
  return fx::kApplied;
}

double MTextWidth(const OdDbMText* text) {
  // Columned text reports its column width in place of the overall width.
  return text->getColumnType() != OdDbMText::kNoColumns ? text->getColumnWidth() : text->width();
}

long SetMTextWidth(OdDbMText* text, double width) {
  // Without columns the width is set directly. With columns, a non-positive width is refused, and
  // the gutter is set to the same value before the column width.
  if (text->getColumnType() == OdDbMText::kNoColumns) return Result(text->setWidth(width));
  if (!(width > 0.0)) return fx::kRefused;
  text->setColumnGutterWidth(width);
  return Result(text->setColumnWidth(width));
}

}  // namespace fx::text
