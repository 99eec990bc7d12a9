// Arc-aligned text, attribute definitions and attributes.
#include "support/TextDrawing.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

class ArcTextTest : public TextDrawingTest {
protected:
  // Each test gets its own fresh arc text, centred at (10, 20, 0) with radius 8 and text size 1.5.
  OdDbArcAlignedTextPtr AddArcText() {
    OdDbArcAlignedTextPtr text = Add(OdDbArcAlignedText::createObject());
    text->setTextString(L"NORTH GATE");
    text->setCenter(OdGePoint3d(10, 20, 0));
    text->setRadius(8.0);
    text->setTextSize(1.5);
    return text;
  }
};

// OwnRowNames gives only the type-specific rows, in palette order, after the general ones. The
// test also checks their category, icons and class name.
TEST_F(ArcTextTest, RowsFollowTheGeneralOnes) {
  OdDbArcAlignedTextPtr text = AddArcText();
  const std::vector<std::string> expected = {"Contents",    "Height",      "Width Factor", "Char Spacing",
                                             "Center X",    "Center Y",    "Center Z",     "Normal X",
                                             "Normal Y",    "Normal Z",    "Radius",       "Start Angle",
                                             "End Angle",   "Arc Offset",  "Left Offset",  "Right Offset"};
  EXPECT_EQ(OwnRowNames(text.get()), expected);
  EXPECT_EQ(Row(text.get(), "Center X")->GetCategory(), QStringLiteral("Position"));
  EXPECT_EQ(Row(text.get(), "Arc Offset")->GetIcon(), QStringLiteral(":/Misc/Arc_Offset.png"));
  EXPECT_EQ(Row(text.get(), "Left Offset")->GetDarkIcon(), QStringLiteral(":/Misc/svg_icons/Misc/Offset_Left.svg"));
  EXPECT_EQ(ProviderOf(text.get())->GetClassNameW(text.get()), QStringLiteral("ArcAlignedText"));
  // Normal and radius are shown to the user but cannot be edited.
  for (const char* row : {"Normal X", "Normal Y", "Normal Z", "Radius"}) EXPECT_TRUE(IsReadOnly(text.get(), row));
}

// A row, a value to set on it, and whether the setter should apply the value or refuse it.
struct ArcValueCase {
  const char* row;
  double value;
  bool applied;
};

TEST_F(ArcTextTest, SizesAndOffsetsRefuseNegativeValues) {
  // Height refuses zero as well as negatives. Width Factor refuses negatives. Char Spacing and
  // Right Offset accept zero. Arc Offset is the only row here that takes a negative value.
  const ArcValueCase cases[] = {
      {"Height", 0.0, false},         {"Height", -1.0, false},       {"Height", 2.0, true},
      {"Width Factor", -0.1, false},  {"Width Factor", 0.5, true},   {"Char Spacing", -0.1, false},
      {"Char Spacing", 0.0, true},    {"Left Offset", -1.0, false},  {"Left Offset", 1.0, true},
      {"Right Offset", -1.0, false},  {"Right Offset", 0.0, true},   {"Arc Offset", -1.0, true},
  };
  for (const ArcValueCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbArcAlignedTextPtr text = AddArcText();
    // The snapshot taken before the set lets a refusal be checked against every stored field, not
    // just the row that was set.
    const std::string before = odFieldsSnapshot(*text);
    EXPECT_EQ(Set(text.get(), c.row, Number(c.value)), c.applied ? kFxSetApplied : kFxSetRefused);
    if (c.applied)
      EXPECT_EQ(Double(text.get(), c.row), c.value);
    else
      EXPECT_EQ(odFieldsSnapshot(*text), before);
  }
  // None of these refusals posts a message.
  EXPECT_TRUE(TakeMessages().empty());
}

// Once the alignment is set to fit, Char Spacing turns read-only.
TEST_F(ArcTextTest, FitTextHasNoCharacterSpacingOfItsOwn) {
  OdDbArcAlignedTextPtr text = AddArcText();
  EXPECT_FALSE(IsReadOnly(text.get(), "Char Spacing"));
  text->setAlignment(OdDbArcAlignedText::kFit);
  EXPECT_TRUE(IsReadOnly(text.get(), "Char Spacing"));
}

// Reading an angle wraps it into one full turn: -π/2 shows as 3π/2, and π/3 is unchanged. Writing
// is not wrapped, so setting -1 stores -1 rather than 2π - 1.
TEST_F(ArcTextTest, AnglesShowInAFullTurn) {
  OdDbArcAlignedTextPtr text = AddArcText();
  text->setStartAngle(-OdaPI / 2);
  text->setEndAngle(OdaPI / 3);
  EXPECT_NEAR(Double(text.get(), "Start Angle"), 3 * OdaPI / 2, 1e-12);
  EXPECT_NEAR(Double(text.get(), "End Angle"), OdaPI / 3, 1e-12);
  EXPECT_EQ(Set(text.get(), "End Angle", Number(-1.0)), kFxSetApplied);
  EXPECT_EQ(text->endAngle(), -1.0) << "stored as given";
}

// The UCS X axis is world (0,1,0) and its Y axis is world (-1,0,0). The world normal (1,0,0)
// therefore reads as (0, -1, 0); the origin shift does not affect it. The centre (10,20,0) minus
// the origin (100,50,7) gives (-90,-30,-7), whose UCS X is -30.
TEST_F(ArcTextTest, TheNormalTurnsWithTheUcsButDoesNotMoveWithIt) {
  OdDbArcAlignedTextPtr text = AddArcText();
  text->setNormal(OdGeVector3d(1, 0, 0));
  // UCS at (100, 50, 7), turned 90 degrees about Z.
  db->setUCS(OdGePoint3d(100, 50, 7), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  EXPECT_NEAR(Double(text.get(), "Normal X"), 0.0, 1e-12);
  EXPECT_NEAR(Double(text.get(), "Normal Y"), -1.0, 1e-12);
  EXPECT_NEAR(Double(text.get(), "Normal Z"), 0.0, 1e-12);
  EXPECT_NEAR(Double(text.get(), "Center X"), 20 - 50, 1e-12);
  // Setting UCS Y to 0 keeps UCS X at -30 and UCS Z at -7, which maps back to world (100, 20, 0).
  EXPECT_EQ(Set(text.get(), "Center Y", Number(0.0)), kFxSetApplied);
  EXPECT_TRUE(text->center().isEqualTo(OdGePoint3d(100, 20, 0)));
}

class AttributeDefinitionTest : public TextDrawingTest {
protected:
  // The definition has tag ROOM, value "000" and height 1. With multiline set, it is converted
  // only after those are set, so the multiline text starts from them.
  OdDbAttributeDefinitionPtr AddDefinition(bool multiline = false) {
    OdDbAttributeDefinitionPtr def = Add(OdDbAttributeDefinition::createObject());
    def->setTag(L"ROOM");
    def->setPrompt(L"Room number?");
    def->setTextString(L"000");
    def->setHeight(1.0);
    if (multiline) def->convertIntoMTextAttributeDefinition(true);
    return def;
  }
};

TEST_F(AttributeDefinitionTest, StaticRowsThenLayoutRowsThenTheAnnotativeGroup) {
  OdDbAttributeDefinitionPtr def = AddDefinition();
  const std::vector<std::string> expected = {
      "Thickness",  "Tag",        "Prompt",    "Value",     "TextStyle",     "Height",
      "Rotation",   "Text alignment X", "Text alignment Y", "Text alignment Z", "Position X", "Position Y",
      "Position Z", "Invisible",  "Constant",  "Verify",    "Preset",        "Lock position",
      "Justify",    "Spacing",    "Angle",     "UpsideDown", "Backward",     "Multilines",
      "Width",      "Annotative"};
  EXPECT_EQ(OwnRowNames(def.get()), expected);
  // Position X carries the kAuto kind.
  EXPECT_EQ(Row(def.get(), "Position X")->GetType().GetKind(), CFxVariant::kAuto);
  EXPECT_TRUE(Row(def.get(), "Justify")->IsDynamic());
  EXPECT_EQ(Row(def.get(), "Lock position")->GetIcon(), QStringLiteral(":/Misc/Misc_DisplayLocked.png"));
  EXPECT_EQ(ProviderOf(def.get())->GetClassNameW(def.get()), QStringLiteral("BlockAttributeDef"));

  // Annotating at 1:2 replaces "Height" at index 5 with "Model text height" and appends "Match
  // orientation to sheet". The sheet height is 1.0 / 2 = 0.5.
  Annotate(def.get(), L"1:2");
  std::vector<std::string> names = OwnRowNames(def.get());
  EXPECT_EQ(names[5], "Model text height");
  EXPECT_EQ(names.back(), "Match orientation to sheet");
  EXPECT_EQ(Double(def.get(), "Sheet text height"), 0.5);
}

TEST_F(AttributeDefinitionTest, FlagsTakeYesAndNoAndNothingElse) {
  OdDbAttributeDefinitionPtr def = AddDefinition();
  // Each flag row is paired with its getter through a member pointer, so one loop checks them all.
  const std::pair<const char*, bool (OdDbAttributeDefinition::*)() const> flags[] = {
      {"Invisible", &OdDbAttributeDefinition::isInvisible},  {"Constant", &OdDbAttributeDefinition::isConstant},
      {"Verify", &OdDbAttributeDefinition::isVerifiable},    {"Preset", &OdDbAttributeDefinition::isPreset},
      {"Lock position", &OdDbAttributeDefinition::lockPositionInBlock}};
  for (const auto& flag : flags) {
    SCOPED_TRACE(flag.first);
    EXPECT_EQ(Set(def.get(), flag.first, Choose(1)), kFxSetApplied);
    EXPECT_TRUE((def.get()->*flag.second)());
    const std::string before = odFieldsSnapshot(*def);
    // Choice 2 is accepted but changes nothing, as the unchanged snapshot shows. Only choices 0
    // and 1 clear or set the flag.
    EXPECT_EQ(Set(def.get(), flag.first, Choose(2)), kFxSetApplied);
    EXPECT_EQ(odFieldsSnapshot(*def), before);
    EXPECT_EQ(Set(def.get(), flag.first, Choose(0)), kFxSetApplied);
    EXPECT_FALSE((def.get()->*flag.second)());
  }
}

TEST_F(AttributeDefinitionTest, TagPromptValueAndHeight) {
  OdDbAttributeDefinitionPtr def = AddDefinition();
  EXPECT_EQ(Set(def.get(), "Tag", CFxVariant(QStringLiteral("NUMBER"))), kFxSetApplied);
  EXPECT_EQ(def->tag(), OdString(L"NUMBER"));
  // An empty tag and a tag containing a space are both refused, and the earlier tag is kept.
  for (const char* refused : {"", "ROOM NUMBER"})
    EXPECT_EQ(Set(def.get(), "Tag", CFxVariant(QString::fromLatin1(refused))), kFxSetRefused) << refused;
  EXPECT_EQ(def->tag(), OdString(L"NUMBER"));
  EXPECT_EQ(Set(def.get(), "Prompt", CFxVariant(QString())), kFxSetApplied);
  EXPECT_EQ(Set(def.get(), "Value", CFxVariant(QStringLiteral("101"))), kFxSetApplied);
  EXPECT_EQ(def->textString(), OdString(L"101"));
  // A height of 0 is reported as applied, yet the stored height stays 1.0.
  EXPECT_EQ(Set(def.get(), "Height", Number(0.0)), kFxSetApplied);
  EXPECT_EQ(def->height(), 1.0) << "0 keeps the height";
  EXPECT_EQ(Set(def.get(), "Height", Number(2.5)), kFxSetApplied);
  EXPECT_EQ(def->height(), 2.5);
}

TEST_F(AttributeDefinitionTest, SingleLineAndMultilineDefinitionsShowTheirOwnLayout) {
  OdDbAttributeDefinitionPtr single = AddDefinition(false);
  OdDbAttributeDefinitionPtr multi = AddDefinition(true);
  // Spacing, Angle, UpsideDown and Backward are editable only on a single-line definition. Width
  // is editable only on a multiline one, and the single-line Width setter refuses.
  for (const char* row : {"Spacing", "Angle", "UpsideDown", "Backward"}) {
    EXPECT_FALSE(IsReadOnly(single.get(), row)) << row;
    EXPECT_TRUE(IsReadOnly(multi.get(), row)) << row;
  }
  EXPECT_TRUE(IsReadOnly(single.get(), "Width"));
  EXPECT_FALSE(IsReadOnly(multi.get(), "Width"));
  // A single-line definition offers 15 justifications; a multiline one offers 9.
  EXPECT_EQ(Get(single.get(), "Justify").GetCollection().GetCount(), 15);
  EXPECT_EQ(Get(multi.get(), "Justify").GetCollection().GetCount(), 9);

  EXPECT_EQ(Set(multi.get(), "Width", Number(12.0)), kFxSetApplied);
  EXPECT_EQ(multi->getMTextAttributeDefinition()->width(), 12.0);
  EXPECT_EQ(Double(multi.get(), "Width"), 12.0);
  EXPECT_EQ(Set(single.get(), "Width", Number(12.0)), kFxSetRefused);

  // The multiline text's box stays where it is when its attachment changes.
  OdGePoint3dArray before, after;
  // All four bounding corners are compared before and after the change, so any shift of the box
  // from the new attachment would fail the test.
  multi->getMTextAttributeDefinition()->getBoundingPoints(before);
  EXPECT_EQ(Set(multi.get(), "Justify", Choose(OdDbMText::kMiddleCenter)), kFxSetApplied);
  EXPECT_EQ(Chosen(multi.get(), "Justify"), QStringLiteral("Middle Center"));
  multi->getMTextAttributeDefinition()->getBoundingPoints(after);
  for (unsigned i = 0; i < 4; ++i) EXPECT_TRUE(before[i].isEqualTo(after[i])) << i;

  // On a single-line definition, choice 9 reads back as "Middle Left".
  EXPECT_EQ(Set(single.get(), "Justify", Choose(9)), kFxSetApplied);
  EXPECT_EQ(Chosen(single.get(), "Justify"), QStringLiteral("Middle Left"));
}

// Turning Multilines on and then off again keeps the value "000" through both conversions.
TEST_F(AttributeDefinitionTest, MultilinesTurnsTheDefinitionIntoAMultilineText) {
  OdDbAttributeDefinitionPtr def = AddDefinition();
  EXPECT_EQ(Set(def.get(), "Multilines", Choose(1)), kFxSetApplied);
  ASSERT_TRUE(def->isMTextAttributeDefinition());
  EXPECT_EQ(def->getMTextAttributeDefinition()->contents(), OdString(L"000"));
  EXPECT_EQ(Set(def.get(), "Multilines", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(def->isMTextAttributeDefinition());
  EXPECT_EQ(def->textString(), OdString(L"000"));
}

// An attribute has no type-specific rows of its own, only the general ones, and its class name is
// "BlockAttribute".
TEST_F(AttributeDefinitionTest, AnAttributeShowsOnlyTheGeneralRows) {
  OdDbAttributePtr attribute = Add(OdDbAttribute::createObject());
  attribute->setTag(L"ROOM");
  EXPECT_TRUE(OwnRowNames(attribute.get()).empty());
  EXPECT_EQ(ProviderOf(attribute.get())->GetClassNameW(attribute.get()), QStringLiteral("BlockAttribute"));
}

}  // namespace

// The module environment is registered before RUN_ALL_TESTS, so its setup wraps every test in this
// program.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
