// Single-line text rows: justification, sizes and angles, contents with
// fields, styles, mirroring and the annotative group.
#include "support/TextDrawing.h"

#include "SampleBuilder.h"

#include "DbField.h"
#include "testing/OdTestHooks.h"

#include <cmath>
#include <set>

using namespace fxtest;

namespace {

// Fixture with no members of its own; the tests build texts through the helpers of
// TextDrawingTest, such as AddText, Set, Get, Chosen and odFieldsSnapshot.
class TextTest : public TextDrawingTest {};

// Checks the seventeen own rows of a text in their order. It also checks that the style row holds
// object ids of the custom type kTextStyleGUID and starts at the database's standard style.
TEST_F(TextTest, RowsFollowTheGeneralOnesAndTheStyleRowPicksStyles) {
  OdDbTextPtr text = AddText(L"Room");
  const std::vector<std::string> expected = {
      "Thickness",  "Contents",   "TextStyle",  "Justify",          "Height",           "Rotation",
      "Spacing",    "Angle",      "Text alignment X", "Text alignment Y", "Text alignment Z", "Position X",
      "Position Y", "Position Z", "UpsideDown", "Backward",         "Annotative"};
  EXPECT_EQ(OwnRowNames(text.get()), expected);
  const CFxPropertyDescription* style = Row(text.get(), "TextStyle");
  EXPECT_EQ(style->GetType().GetKind(), CFxVariant::kObjectId);
  EXPECT_EQ(CFxPropertyType::NameOf(style->GetType().GetCustomType()), QStringLiteral("kTextStyleGUID"));
  EXPECT_EQ(Get(text.get(), "TextStyle").GetId(), db->getTextStyleStandardId());
  EXPECT_EQ(Row(text.get(), "Angle")->GetIcon(), QStringLiteral(":/Text/Text_Obliquing.png"));
  // The Annotative row is built as dynamic; for an annotative text the rest of its group follows
  // it at the end of the rows, as the annotative tests below show.
  EXPECT_TRUE(Row(text.get(), "Annotative")->IsDynamic());
  EXPECT_EQ(ProviderOf(text.get())->GetClassNameW(text.get()), QStringLiteral("Simplenote"));
}

// One justification: the text's horizontal and vertical modes, the label the Justify list should
// show for them, and whether the position point, the alignment point and the rotation are expected
// to be read-only.
struct JustificationCase {
  OdDb::TextHorzMode h;
  OdDb::TextVertMode v;
  const char* shown;
  bool positionReadOnly, alignmentReadOnly, rotationReadOnly;
};

// Left keeps the position editable and the alignment point read-only, and the other listed
// justifications swap the two. Aligned and Fit are the exception: both points are editable, and
// the rotation, which the two points decide, is read-only.
TEST_F(TextTest, JustificationDecidesWhichPointIsEditable) {
  const JustificationCase cases[] = {
      {OdDb::kTextLeft, OdDb::kTextBase, "Left", false, true, false},
      {OdDb::kTextLeft, OdDb::kTextVertMid, "Middle Left", true, false, false},
      {OdDb::kTextLeft, OdDb::kTextTop, "Top Left", true, false, false},
      {OdDb::kTextLeft, OdDb::kTextBottom, "Bottom Left", true, false, false},
      {OdDb::kTextCenter, OdDb::kTextBase, "Center", true, false, false},
      {OdDb::kTextMid, OdDb::kTextBase, "Middle", true, false, false},
      {OdDb::kTextAlign, OdDb::kTextBase, "Aligned", false, false, true},
      {OdDb::kTextFit, OdDb::kTextBase, "Fit", false, false, true},
      // No entry has these modes: the list shows "Left", the rotation is free.
      {OdDb::kTextFit, OdDb::kTextTop, "Left", false, false, false},
  };
  for (const JustificationCase& c : cases) {
    SCOPED_TRACE(c.shown);
    OdDbTextPtr text = AddJustified(c.h, c.v, OdGePoint3d(10, 0, 0));
    EXPECT_EQ(Chosen(text.get(), "Justify"), QLatin1String(c.shown));
    // The list holds fifteen entries whatever the modes are, so tags 0 to 14 name an entry and 15
    // names none.
    EXPECT_EQ(Get(text.get(), "Justify").GetCollection().GetCount(), 15);
    for (const char* row : {"Position X", "Position Y", "Position Z"})
      EXPECT_EQ(IsReadOnly(text.get(), row), c.positionReadOnly) << row;
    for (const char* row : {"Text alignment X", "Text alignment Y", "Text alignment Z"})
      EXPECT_EQ(IsReadOnly(text.get(), row), c.alignmentReadOnly) << row;
    EXPECT_EQ(IsReadOnly(text.get(), "Rotation"), c.rotationReadOnly);
  }
}

// Choosing the tag the text already shows must be skipped entirely. The alignment point is moved
// to a place no justification computes, so any recomputation would show in the snapshot. Tag 0 is
// Left, tag 5 is Fit and tag 9 is one of the other entries.
TEST_F(TextTest, ChoosingTheCurrentJustificationChangesNothing) {
  for (long tag : {0L, 5L, 9L}) {
    OdDbTextPtr text = AddText(L"Same");
    // The first set puts the text into the tag's mode, so that the repeat is compared against that
    // mode.
    ASSERT_EQ(Set(text.get(), "Justify", Choose(tag)), kFxSetApplied);
    text->setAlignmentPoint(OdGePoint3d(7, 7, 0));  // where no justification would put it
    const std::string before = odFieldsSnapshot(*text);
    EXPECT_EQ(Set(text.get(), "Justify", Choose(tag)), kFxSetApplied);
    EXPECT_EQ(odFieldsSnapshot(*text), before) << "tag " << tag;
  }
}

// Leaving Fit or Aligned undoes what the two points had computed: the rotation goes back to 0, the
// width factor to 1 and the height, in both cases here, to 1.
TEST_F(TextTest, LeavingFitOrAlignedResetsWhatTheTwoPointsHadSet) {
  OdDbTextPtr fit = AddText(L"Corridor", OdGePoint3d(0, 0, 0), 1.0);
  fit->setHorizontalMode(OdDb::kTextFit);
  fit->setAlignmentPoint(OdGePoint3d(0, 12, 0));  // upwards: rotation 90 degrees, width factor 1.5
  fit->adjustAlignment();
  // "Corridor" is eight characters at height 1 and is measured as eight units long. The points lie
  // twelve apart, so Fit stretches the width by 12 / 8 = 1.5.
  ASSERT_NEAR(fit->widthFactor(), 1.5, 1e-12);
  EXPECT_EQ(Set(fit.get(), "Justify", Choose(1)), kFxSetApplied);  // Center
  EXPECT_EQ(fit->rotation(), 0.0);
  EXPECT_EQ(fit->widthFactor(), 1.0);
  EXPECT_EQ(fit->height(), 1.0);
  EXPECT_EQ(Chosen(fit.get(), "Justify"), QStringLiteral("Center"));

  OdDbTextPtr aligned = AddText(L"Hall", OdGePoint3d(0, 0, 0), 1.0);
  aligned->setHorizontalMode(OdDb::kTextAlign);
  aligned->setAlignmentPoint(OdGePoint3d(12, 0, 0));
  aligned->adjustAlignment();
  // Aligned scales the height instead. "Hall" is four characters measured as four units at height
  // 1, stretched over twelve units, so the height becomes 12 / 4 = 3.
  ASSERT_NEAR(aligned->height(), 3.0, 1e-12);
  EXPECT_EQ(Set(aligned.get(), "Justify", Choose(2)), kFxSetApplied);  // Right
  EXPECT_EQ(aligned->height(), 1.0);
  EXPECT_EQ(aligned->rotation(), 0.0);
}

// Changing the justification moves whichever point becomes the shown one, so the text stays where
// it was on the drawing.
TEST_F(TextTest, ChangingJustificationKeepsTheTextsAnchor) {
  // Center to Left: the text now starts where it was centred.
  OdDbTextPtr centred = AddJustified(OdDb::kTextCenter, OdDb::kTextBase, OdGePoint3d(10, 5, 0));
  // Tag 0 is Left: the old alignment point (10, 5) becomes the position, and the text takes the
  // default alignment.
  EXPECT_EQ(Set(centred.get(), "Justify", Choose(0)), kFxSetApplied);
  EXPECT_EQ(centred->position(), OdGePoint3d(10, 5, 0));
  EXPECT_TRUE(centred->isDefaultAlignment());

  // Left to Top Right: the text now hangs from where it started.
  OdDbTextPtr left = AddText(L"Text", OdGePoint3d(3, 4, 0));
  // Tag 8 is Top Right: the old position (3, 4) becomes the alignment point.
  EXPECT_EQ(Set(left.get(), "Justify", Choose(8)), kFxSetApplied);
  EXPECT_EQ(left->alignmentPoint(), OdGePoint3d(3, 4, 0));
  EXPECT_EQ(left->horizontalMode(), OdDb::kTextRight);
  EXPECT_EQ(left->verticalMode(), OdDb::kTextTop);
}

// Switching from Left to Aligned (tag 3) or Fit (tag 5) puts the second point at the end of the
// text's baseline, so the height, width factor and position stay as they were.
TEST_F(TextTest, ToFitOrAlignedTheBaselineEndsAtTheRightOfTheText) {
  const double angles[] = {0.0, OdaPI / 6, 5 * OdaPI / 4};
  for (double angle : angles)
    for (long tag : {3L, 5L}) {
      SCOPED_TRACE(angle);
      // A text of height 2 at (1, 2); four characters measured at one height each give a length of
      // 8.
      OdDbTextPtr text = AddText(L"Four", OdGePoint3d(1, 2, 0), 2.0);  // 8 long
      text->setRotation(angle);
      EXPECT_EQ(Set(text.get(), "Justify", Choose(tag)), kFxSetApplied);
      // At angle pi/6 the end lies at (1 + 8 cos 30°, 2 + 8 sin 30°), about (7.93, 6); at angle 0
      // it lies at (9, 2).
      EXPECT_TRUE(text->alignmentPoint().isEqualTo(OdGePoint3d(1 + 8 * std::cos(angle), 2 + 8 * std::sin(angle), 0)));
      // std::remainder maps 5 pi / 4 to -3 pi / 4. The text keeps its direction even if the stored
      // angle is wrapped into the range -pi to pi.
      EXPECT_NEAR(text->rotation(), std::remainder(angle, 2 * OdaPI), 1e-12) << "the text keeps its direction";
      EXPECT_NEAR(text->height(), 2.0, 1e-12);
      EXPECT_NEAR(text->widthFactor(), 1.0, 1e-12);
      EXPECT_EQ(text->position(), OdGePoint3d(1, 2, 0));
    }
}

// Refused Justify sets must leave every field as it was. Tags outside the list are reported as
// applied but act as no-ops.
TEST_F(TextTest, JustificationRefusals) {
  OdDbTextPtr annotative = AddText(L"Scaled");
  Annotate(annotative.get());
  OdDbTextPtr plain = AddText(L"Plain");
  // A refused set: a label for the trace, the text it is tried on and the value offered.
  struct Refusal {
    const char* what;
    OdDbText* text;
    CFxVariant value;
  } refusals[] = {
      {"annotative to Fit", annotative.get(), Choose(5)},
      {"annotative to Aligned", annotative.get(), Choose(3)},
      {"a label", plain.get(), CFxVariant(QStringLiteral("Center"))},
  };
  // An annotative text may not become Fit or Aligned, and a bare string is refused even when it is
  // a valid label.
  for (Refusal& r : refusals) {
    const std::string before = odFieldsSnapshot(*r.text);
    EXPECT_EQ(Set(r.text, "Justify", r.value), kFxSetRefused) << r.what;
    EXPECT_EQ(odFieldsSnapshot(*r.text), before) << r.what;
  }
  // A tag that names no entry changes nothing, as with every list.
  for (long tag : {15L, -1L}) {
    // Tags 15 and -1 lie just past each end of the fifteen entries. The set reports applied and
    // leaves the text untouched.
    const std::string before = odFieldsSnapshot(*plain);
    EXPECT_EQ(Set(plain.get(), "Justify", Choose(tag)), kFxSetApplied) << tag;
    EXPECT_EQ(odFieldsSnapshot(*plain), before) << tag;
  }
  // Refused before anything is reset: an annotative text that is fit
  // already, and a fit text without a box to lay its new baseline on (its
  // style does not open, so it cannot be measured).
  OdDbTextPtr fit = AddText(L"Fit");
  // This text is made annotative after it is already Fit, through the helper; the Annotative row
  // itself refuses that for a Fit text, as a later test shows.
  fit->setHorizontalMode(OdDb::kTextFit);
  fit->setRotation(1.0);
  Annotate(fit.get());
  OdDbTextPtr unmeasured = AddText(L"Unmeasured");
  unmeasured->setHorizontalMode(OdDb::kTextFit);
  unmeasured->setRotation(1.0);
  unmeasured->setWidthFactor(2.0);
  // The style is erased after the text takes it, so the text still refers to it but the style can
  // no longer be opened for measuring. The snapshot check then shows that the rotation 1 and width
  // factor 2 were not reset before the refusal.
  const OdDbObjectId gone = AddStyle(L"Gone");
  unmeasured->setTextStyle(gone);
  gone.openObject(OdDb::kForWrite)->erase();
  // Choose(3) asks for Aligned in both cases.
  for (OdDbText* text : {fit.get(), unmeasured.get()}) {
    const std::string before = odFieldsSnapshot(*text);
    EXPECT_EQ(Set(text, "Justify", Choose(3)), kFxSetRefused);
    EXPECT_EQ(odFieldsSnapshot(*text), before);
  }
}

// One size edit on a text of height 2 and width factor 1: the row, the number offered, the
// expected result, and the height and width factor afterwards.
struct SizeCase {
  const char* row;
  double value;
  long result;
  double height, widthFactor;
};

// For both Height and Spacing, zero and values within 1e-11 of it are applied as no-ops, while
// negative values are refused. Spacing is stored as the width factor, so 0.75 sets it to 0.75.
TEST_F(TextTest, ZeroKeepsHeightAndSpacingAndTheDatabaseRefusesTheRest) {
  const SizeCase cases[] = {
      {"Height", 0.0, kFxSetApplied, 2.0, 1.0},     {"Height", 1e-11, kFxSetApplied, 2.0, 1.0},
      {"Height", 3.5, kFxSetApplied, 3.5, 1.0},     {"Height", -1.0, kFxSetRefused, 2.0, 1.0},
      {"Spacing", 0.0, kFxSetApplied, 2.0, 1.0},    {"Spacing", -1e-11, kFxSetApplied, 2.0, 1.0},
      {"Spacing", 0.75, kFxSetApplied, 2.0, 0.75},  {"Spacing", -0.5, kFxSetRefused, 2.0, 1.0},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbTextPtr text = AddText(L"Size", OdGePoint3d(), 2.0);
    EXPECT_EQ(Set(text.get(), c.row, Number(c.value)), c.result);
    EXPECT_EQ(text->height(), c.height);
    EXPECT_EQ(text->widthFactor(), c.widthFactor);
  }
  // No case may leave a message behind, the refused ones included.
  EXPECT_TRUE(TakeMessages().empty());
}

// -pi/2 shows as 3 pi / 2 and -pi/12 as 23 pi / 12: each gets 2 pi added so that it lies in a full
// turn from 0. Only numbers are taken on these rows.
TEST_F(TextTest, AnglesShowInAFullTurnAndTakeOnlyNumbers) {
  OdDbTextPtr text = AddText(L"Turned");
  text->setRotation(-OdaPI / 2);
  text->setOblique(-OdaPI / 12);
  EXPECT_NEAR(Double(text.get(), "Rotation"), 3 * OdaPI / 2, 1e-12);
  EXPECT_NEAR(Double(text.get(), "Angle"), 23 * OdaPI / 12, 1e-12);
  EXPECT_TRUE(Get(text.get(), "Angle").HasUnits());

  EXPECT_EQ(Set(text.get(), "Rotation", Number(0.5)), kFxSetApplied);
  EXPECT_EQ(text->rotation(), 0.5);
  // Another kind is no angle: it would have read as 0.
  for (const char* row : {"Rotation", "Angle"})
    for (const CFxVariant& v : {CFxVariant(QStringLiteral("45")), CFxVariant(7L), CFxVariant()}) {
      // A string holding a number, an integer and an empty variant are each tried on both rows.
      // The snapshot shows that nothing was written.
      const std::string before = odFieldsSnapshot(*text);
      EXPECT_EQ(Set(text.get(), row, v), kFxSetRefused) << row << " " << v;
      EXPECT_EQ(odFieldsSnapshot(*text), before);
    }
}

// Texts "Drawn <date> by <author>" whose date and author come from fields.
class FieldTextTest : public TextTest {
protected:
  // Builds an empty text and lets FxSampleBuilder add its two drawn-by fields. The tests then
  // expect the shown string to carry a date and an author.
  OdDbTextPtr AddFieldText() {
    OdDbTextPtr text = AddText(L"");
    FxSampleBuilder::addDrawnByFields(text.get());
    return text;
  }

  // Opens the field kept under the key "TEXT". A null result means the text has no field there,
  // which is how the tests detect a removed field.
  static OdDbFieldPtr FieldOf(const OdDbText* text) {
    OdDbObjectPtr field = text->getField(L"TEXT").openObject();
    return OdDbField::cast(field.get());
  }
};

// Typed contents and what should follow from them: the field code with each field replaced by an
// index, the codes of the kept children in order, and the string shown.
struct ContentsCase {
  const wchar_t* typed;
  const wchar_t* code;  // the field's code afterwards; null: the field is gone
  std::vector<std::wstring> children;
  const wchar_t* shown;
};

// Typing new contents keeps only the fields whose codes still appear. Kept children keep their old
// order and the indices in the code point at them, so with the author first the code reads index 1
// then index 0. When only the author remains it becomes child 0, and with no codes left the whole
// field is removed.
TEST_F(FieldTextTest, ContentsKeepTheFieldsWhoseCodesRemain) {
  const ContentsCase cases[] = {
      {L"Drawn %<\\AcVar SaveDate>% by %<\\AcVar Author>%.", L"Drawn %<\\_FldIdx 0>% by %<\\_FldIdx 1>%.",
       {L"%<\\AcVar SaveDate>%", L"%<\\AcVar Author>%"}, L"Drawn 2024-05-02 by Ann."},
      {L"Checked by %<\\AcVar Author>%", L"Checked by %<\\_FldIdx 0>%", {L"%<\\AcVar Author>%"},
       L"Checked by Ann"},
      {L"%<\\AcVar Author>%, %<\\AcVar SaveDate>%", L"%<\\_FldIdx 1>%, %<\\_FldIdx 0>%",
       {L"%<\\AcVar SaveDate>%", L"%<\\AcVar Author>%"}, L"Ann, 2024-05-02"},
      {L"Drawn today", nullptr, {}, L"Drawn today"},
  };
  for (const ContentsCase& c : cases) {
    SCOPED_TRACE(OdString(c.typed).toUtf8());
    OdDbTextPtr text = AddFieldText();
    // Every case starts from the same two-field text, so child order is always compared against
    // the same start.
    ASSERT_EQ(text->textString(), OdString(L"Drawn 2024-05-02 by Ann"));
    EXPECT_EQ(Set(text.get(), "Contents", CFxVariant(QString::fromWCharArray(c.typed))), kFxSetApplied);
    EXPECT_EQ(text->textString(), OdString(c.shown));
    OdDbFieldPtr field = FieldOf(text.get());
    ASSERT_EQ(field.isNull(), c.code == nullptr);
    if (!c.code) continue;
    EXPECT_EQ(field->getFieldCode(OdDbField::kFieldCode), OdString(c.code));
    ASSERT_EQ(field->childCount(), c.children.size());
    for (OdUInt32 i = 0; i < field->childCount(); ++i)
      EXPECT_EQ(field->getChild(i)->getFieldCode(OdDbField::kFieldCode), OdString(c.children[i]));
  }
}

// Typing the string exactly as it is shown is not a change to the field: the same field object
// stays, with both of its children.
TEST_F(FieldTextTest, TheShownContentsLeaveTheFieldAlone) {
  OdDbTextPtr text = AddFieldText();
  const OdDbObjectId field = text->getField(L"TEXT");
  EXPECT_EQ(Set(text.get(), "Contents", CFxVariant(QStringLiteral("Drawn 2024-05-02 by Ann"))), kFxSetApplied);
  EXPECT_EQ(text->getField(L"TEXT"), field);
  EXPECT_EQ(FieldOf(text.get())->childCount(), 2u);
}

// A style with an oblique angle, an X scale, upside-down text and a fixed size passes these
// settings to the text. The X scale becomes the width factor and upside-down becomes mirroring in
// Y. The text's own mirroring in X is cleared because the style is not backwards, and the fixed
// size 3 replaces height 1.
TEST_F(TextTest, ANewStyleBringsItsSettingsThroughTheRows) {
  OdDbObjectId styleId = AddStyle(L"Mirrored");
  {
    OdDbObjectPtr obj = styleId.openObject(OdDb::kForWrite);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(obj.get());
    style->setObliquingAngle(-OdaPI / 12);
    style->setXScale(0.8);
    style->setIsUpsideDown(true);
    style->setTextSize(3.0);
  }
  OdDbTextPtr text = AddText(L"Styled", OdGePoint3d(), 1.0);
  text->mirrorInX(true);
  EXPECT_EQ(Set(text.get(), "TextStyle", CFxVariant(styleId)), kFxSetApplied);
  EXPECT_EQ(text->textStyle(), styleId);
  EXPECT_EQ(text->oblique(), -OdaPI / 12);
  EXPECT_EQ(text->widthFactor(), 0.8);
  EXPECT_TRUE(text->isMirroredInY());
  EXPECT_FALSE(text->isMirroredInX()) << "the style is not backwards";
  EXPECT_EQ(text->height(), 3.0) << "the style's fixed height";
  // With the style upside down, the UpsideDown row is read-only; Backward stays editable because
  // the style is not backwards.
  EXPECT_TRUE(IsReadOnly(text.get(), "UpsideDown"));
  EXPECT_FALSE(IsReadOnly(text.get(), "Backward"));
}

// Only text style ids are taken. A layer id, another entity's id, a null id and a style name given
// as a string are each refused without touching the text.
TEST_F(TextTest, AStyleRowRefusesWhatIsNoTextStyle) {
  OdDbTextPtr text = AddText(L"Styled");
  OdDbTextPtr other = AddText(L"Other");
  for (const CFxVariant& v : {CFxVariant(db->getLayerZeroId()), CFxVariant(other->objectId()),
                              CFxVariant(OdDbObjectId()), CFxVariant(QStringLiteral("Standard"))}) {
    const std::string before = odFieldsSnapshot(*text);
    EXPECT_EQ(Set(text.get(), "TextStyle", v), kFxSetRefused) << v;
    EXPECT_EQ(odFieldsSnapshot(*text), before);
  }
}

// The Backward list shows the text's own mirroring in X. Tag 1 sets it, and tag 2, which names no
// entry, is applied as a no-op.
TEST_F(TextTest, MirroringShowsTheStylesFlagOrTheTextsOwn) {
  OdDbTextPtr text = AddText(L"Mirror");
  EXPECT_EQ(Chosen(text.get(), "Backward"), QStringLiteral("No"));
  EXPECT_EQ(Set(text.get(), "Backward", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(text->isMirroredInX());
  EXPECT_EQ(Chosen(text.get(), "Backward"), QStringLiteral("Yes"));
  const std::string before = odFieldsSnapshot(*text);
  EXPECT_EQ(Set(text.get(), "Backward", Choose(2)), kFxSetApplied) << "another tag changes nothing";
  EXPECT_EQ(odFieldsSnapshot(*text), before);

  // With a backwards style the list shows Yes and is read-only, even though the text itself is not
  // mirrored in X.
  OdDbObjectId styleId = AddStyle(L"Backwards");
  {
    OdDbObjectPtr obj = styleId.openObject(OdDb::kForWrite);
    OdDbTextStyleTableRecord::cast(obj.get())->setIsBackwards(true);
  }
  OdDbTextPtr styled = AddText(L"Styled");
  styled->setTextStyle(styleId);
  EXPECT_EQ(Chosen(styled.get(), "Backward"), QStringLiteral("Yes"));
  EXPECT_TRUE(IsReadOnly(styled.get(), "Backward"));
  EXPECT_FALSE(styled->isMirroredInX());
}

// For an annotative text at 1:2, the last four rows are the annotative group and the fifth row
// becomes Model text height, read-only and with its own icon. The sheet height is the model height
// 5 divided by 2, which gives 2.5.
TEST_F(TextTest, AnnotativeTextShowsItsGroupAndTheHeightUnderItsModelTitle) {
  OdDbTextPtr plain = AddText(L"Plain", OdGePoint3d(), 5.0);
  OdDbTextPtr scaled = AddText(L"Scaled", OdGePoint3d(), 5.0);
  Annotate(scaled.get(), L"1:2");

  std::vector<std::string> names = OwnRowNames(scaled.get());
  const std::vector<std::string> group = {"Annotative", "Annotative Scale", "Sheet text height",
                                          "Match orientation to sheet"};
  EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()), group);
  EXPECT_EQ(names[4], "Model text height");
  EXPECT_TRUE(IsReadOnly(scaled.get(), "Model text height"));
  EXPECT_EQ(Row(scaled.get(), "Model text height")->GetIcon(), QStringLiteral(":/Text/Text_model_text_height.png"));
  EXPECT_EQ(Get(scaled.get(), "Annotative Scale").GetString(), QStringLiteral("1:2"));
  EXPECT_EQ(Double(scaled.get(), "Sheet text height"), 2.5);
  EXPECT_EQ(Row(scaled.get(), "Annotative Scale")->GetDescription(), QStringLiteral("Edit annotation scales"));

  // The same row, shown for a plain text again, is "Height" and editable.
  names = OwnRowNames(plain.get());
  EXPECT_EQ(names[4], "Height");
  EXPECT_EQ(names.back(), "Annotative");
  EXPECT_FALSE(IsReadOnly(plain.get(), "Height"));
  EXPECT_EQ(Row(plain.get(), "Height")->GetIcon(), QStringLiteral(":/Text/Text_Height.png"));
}

// Asking the provider again for the dynamic rows of an object whose rows were already built must
// not add any row twice. The names are collected into a set, and each insert must be new.
TEST_F(TextTest, TheHostAskingForTheObjectsRowsAgainAddsNoneTwice) {
  OdDbTextPtr scaled = AddText(L"Scaled");
  Annotate(scaled.get());
  CKestrelonContainerPtr rows = Rows(scaled.get());
  ProviderOf(scaled.get())->GetPropertyNamesDynamic(scaled.get(), rows);
  std::set<std::string> seen;
  for (int i = 0; i < rows->GetCount(); ++i)
    EXPECT_TRUE(seen.insert(rows->GetAt(i)->GetName().toStdString()).second) << rows->GetAt(i)->GetName().toStdString();
}

TEST_F(TextTest, SheetTextHeightSetsTheModelHeightAtTheTextsScale) {
  OdDbTextPtr scaled = AddText(L"Scaled", OdGePoint3d(), 5.0);
  Annotate(scaled.get(), L"1:4");
  EXPECT_EQ(Set(scaled.get(), "Sheet text height", Number(2.0)), kFxSetApplied);
  EXPECT_EQ(scaled->height(), 8.0);
  EXPECT_EQ(Double(scaled.get(), "Sheet text height"), 2.0);
  for (double refused : {0.0, -2.0}) {
    EXPECT_EQ(Set(scaled.get(), "Sheet text height", Number(refused)), kFxSetRefused);
    EXPECT_EQ(scaled->height(), 8.0);
  }
}

// The scale row's read-only check is taken from the annotative text's rows and then called with
// the plain text, so it must judge the object it is handed.
TEST_F(TextTest, MakingTextAnnotative) {
  OdDbTextPtr text = AddText(L"Plain");
  OdDbTextPtr other = AddText(L"Scaled");
  Annotate(other.get());
  CKestrelonContainerPtr rows = Rows(other.get());
  const CFxPropertyDescription* scale = RowOf(rows, "Annotative Scale");
  EXPECT_TRUE(scale->GetIsReadOnlyMethod()(text.get(), scale)) << "no scale to edit on a plain text";
  EXPECT_FALSE(scale->GetIsReadOnlyMethod()(other.get(), scale));

  // Tag 1 makes the text annotative and tag 0 undoes it, as CFxObjectAnnotationContext reports.
  EXPECT_EQ(Set(text.get(), "Annotative", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(CFxObjectAnnotationContext::IsAnnotative(text->objectId()));
  EXPECT_EQ(Chosen(text.get(), "Annotative"), QStringLiteral("Yes"));
  EXPECT_EQ(Set(text.get(), "Annotative", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(CFxObjectAnnotationContext::IsAnnotative(text->objectId()));

  // Aligned and fit text cannot be annotative.
  OdDbTextPtr fit = AddText(L"Fit");
  fit->setHorizontalMode(OdDb::kTextFit);
  EXPECT_EQ(Set(fit.get(), "Annotative", Choose(1)), kFxSetRefused);
  EXPECT_FALSE(CFxObjectAnnotationContext::IsAnnotative(fit->objectId()));
}

// Matching the orientation stores xdata under the application name AcadAnnoPO, and while it is set
// Rotation shows 0 and is read-only. Clearing it removes the xdata and Rotation shows 0.7 again,
// so the stored rotation was kept throughout.
TEST_F(TextTest, MatchingTheSheetsOrientationTakesTheRotationAway) {
  OdDbTextPtr text = AddText(L"Oriented");
  text->setRotation(0.7);
  Annotate(text.get());
  EXPECT_EQ(Set(text.get(), "Match orientation to sheet", Choose(1)), kFxSetApplied);
  EXPECT_FALSE(text->xData(L"AcadAnnoPO").isEmpty());
  EXPECT_EQ(Chosen(text.get(), "Match orientation to sheet"), QStringLiteral("Yes"));
  EXPECT_EQ(Double(text.get(), "Rotation"), 0.0);
  EXPECT_TRUE(IsReadOnly(text.get(), "Rotation"));

  EXPECT_EQ(Set(text.get(), "Match orientation to sheet", Choose(0)), kFxSetApplied);
  EXPECT_TRUE(text->xData(L"AcadAnnoPO").isEmpty());
  EXPECT_EQ(Double(text.get(), "Rotation"), 0.7);
  EXPECT_FALSE(IsReadOnly(text.get(), "Rotation"));
}

// The scale row takes no values: a set is reported as applied but changes nothing. Its group
// action, called with two ids, opens one dialog and returns an empty variant.
TEST_F(TextTest, TheScaleRowOpensTheHostsDialogForTheObjectsGiven) {
  OdDbTextPtr a = AddText(L"A"), b = AddText(L"B");
  Annotate(a.get());
  CKestrelonContainerPtr rows = Rows(a.get());
  const CFxPropertyDescription* scale = RowOf(rows, "Annotative Scale");
  ASSERT_NE(scale->GetGroupActionMethod(), nullptr);
  const std::string before = odFieldsSnapshot(*a);
  EXPECT_EQ(Set(a.get(), "Annotative Scale", CFxVariant(QStringLiteral("1:10"))), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*a), before) << "scales change in the dialog only";

  EXPECT_TRUE(scale->GetGroupActionMethod()({a->objectId(), b->objectId()}, scale).IsEmpty())
      << "a dialog gives no value back";
  std::vector<CFxRecordedMessage> shown = TakeMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind, CFxRecordedMessage::kDialog);
  // The dialog's text is the two objects' handle strings joined by a comma, in the order the ids
  // were given.
  EXPECT_EQ(shown[0].text, QStringLiteral("%1,%2").arg(QString::fromStdWString(a->getDbHandle().ascii().str()),
                                                        QString::fromStdWString(b->getDbHandle().ascii().str())));
}

}  // namespace

// Registers ModuleEnvironment, whose set-up gtest runs before the first test.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
