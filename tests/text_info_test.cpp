// Listings of texts, multiline texts, attribute definitions and attributes.
#include "support/RecordingContext.h"
#include "support/TextDrawing.h"

using namespace fxtest;

namespace {

class TextInfoTest : public TextDrawingTest {
protected:
  typedef std::vector<std::string> Labels;
  const Labels kHeader = {"", "Layer", "Space", "Handle"};
  // Takes a by value so the caller's list is left alone, then appends b; for example,
  // Joined(kHeader, {"TextStyle"}) gives the four header labels followed by "TextStyle".
  static Labels Joined(Labels a, const Labels& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

// A non-annotative text lists one "height" line and "Annotative" as "No". The style's font name
// and file name come through as "Typeface" and "Font file".
TEST_F(TextInfoTest, TextListsStyleFontPointHeightAndAngles) {
  OdDbObjectId notes = AddStyle(L"Notes");
  {
    // The braces scope the write-open pointers, so they are released before the text is added,
    // styled and listed.
    OdDbObjectPtr obj = notes.openObject(OdDb::kForWrite);
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(obj.get());
    style->setFont(L"Arial", false, false, 0, 34);
    style->setFileName(L"arial.ttf");
  }
  OdDbTextPtr text = AddText(L"Room 101", OdGePoint3d(1, 2, 0), 2.5);
  text->setTextStyle(notes);
  text->setRotation(0.5);
  text->setWidthFactor(0.8);
  RecordingContext context(db.get());
  List(text.get(), context);
  // Labels are compared as a whole list, so the order of the lines is checked along with their
  // names.
  EXPECT_EQ(context.Labels(), Joined(kHeader, {"TextStyle", "Typeface", "Font file", "Start point", "height", "text",
                                               "rotation angle", "width scale", "obliquing angle", "Annotative"}));
  // The first line has an empty label, and its value is the entity's kind.
  EXPECT_EQ(context.Lines().front().value, QStringLiteral("TEXT"));
  EXPECT_EQ(context.Text("TextStyle"), "Notes");
  EXPECT_EQ(context.Text("Typeface"), "Arial");
  EXPECT_EQ(context.Text("Font file"), "arial.ttf");
  EXPECT_EQ(context.points["Start point"], OdGePoint3d(1, 2, 0));
  EXPECT_EQ(context.numbers["height"], 2.5);
  EXPECT_EQ(context.numbers["rotation angle"], 0.5);
  EXPECT_EQ(context.numbers["width scale"], 0.8);
  EXPECT_EQ(context.Text("Annotative"), "No");
}

// For annotative text the single "height" line is replaced by a sheet height and a model height,
// and "Annotative Scale" is added at the end. At 1:2, a model height of 5.0 lists a sheet height
// of 2.5.
TEST_F(TextInfoTest, AnnotativeTextListsSheetAndModelHeightAndItsScale) {
  OdDbTextPtr text = AddText(L"Section", OdGePoint3d(), 5.0);
  Annotate(text.get(), L"1:2");
  RecordingContext context(db.get());
  List(text.get(), context);
  EXPECT_EQ(context.Labels(),
            Joined(kHeader, {"TextStyle", "Typeface", "Font file", "Start point", "Sheet text height",
                             "Model text height", "text", "rotation angle", "width scale", "obliquing angle",
                             "Annotative", "Annotative Scale"}));
  EXPECT_EQ(context.numbers["Sheet text height"], 2.5);
  EXPECT_EQ(context.numbers["Model text height"], 5.0);
  EXPECT_EQ(context.Text("Annotative"), "Yes");
  EXPECT_EQ(context.Text("Annotative Scale"), "1:2");
}

// Which of the four flags a case sets, and the exact text the "flags" line must then read.
struct FlagsCase {
  bool invisible, constant, verify, preset;
  const char* listed;
};

TEST_F(TextInfoTest, AttributeDefinitionListsPromptTagAndFlags) {
  // The expected texts are matched exactly, trailing spaces included. With no flag set the line
  // reads "normal".
  const FlagsCase cases[] = {
      {false, false, false, false, "normal"},
      {true, false, false, false, "invisible "},
      {false, true, true, false, "constant verify "},
      {true, true, true, true, "invisible constant verify preset"},
  };
  for (const FlagsCase& c : cases) {
    SCOPED_TRACE(c.listed);
    OdDbAttributeDefinitionPtr def = Add(OdDbAttributeDefinition::createObject());
    def->setTag(L"ROOM");
    def->setPrompt(L"Room number?");
    def->setInvisible(c.invisible);
    def->setConstant(c.constant);
    def->setVerifiable(c.verify);
    def->setPreset(c.preset);
    RecordingContext context(db.get());
    List(def.get(), context);
    // An attribute definition lists "prompt", "tag" and "flags" but has no "Typeface" line.
    EXPECT_EQ(context.Labels(),
              Joined(kHeader, {"TextStyle", "Font file", "Start point", "height", "text", "prompt", "tag",
                               "rotation angle", "width scale", "obliquing angle", "flags", "Annotative"}));
    EXPECT_EQ(context.Lines().front().value, QStringLiteral("ATTDEF"));
    EXPECT_EQ(context.Text("flags"), c.listed);
    EXPECT_EQ(context.Text("prompt"), "Room number?");
    EXPECT_EQ(context.Text("tag"), "ROOM");
  }
}

TEST_F(TextInfoTest, MultilineTextListsItsBoxSpacingAttachmentAndDirection) {
  OdDbMTextPtr text = AddMText(L"Keep\\Pclear", OdGePoint3d(4, 5, 0), 3.0);
  text->setWidth(20.0);
  text->setAttachment(OdDbMText::kMiddleRight);
  text->setFlowDirection(OdDbMText::kTtoB);
  text->setLineSpacingFactor(2.0);
  RecordingContext context(db.get());
  List(text.get(), context);
  EXPECT_EQ(context.Labels(), Joined(kHeader, {"Position", "Width", "Normal", "Angle", "TextStyle", "Text Height",
                                               "Line Spacing", "Attachment", "Direction", "Contents", "Annotative"}));
  EXPECT_EQ(context.Lines().front().value, QStringLiteral("MTEXT"));
  EXPECT_EQ(context.numbers["Width"], 20.0);
  EXPECT_EQ(context.numbers["Line Spacing"], 10.0);
  EXPECT_EQ(context.Text("Attachment"), "MiddleRight");
  EXPECT_EQ(context.Text("Direction"), "Top to Bottom");
  // The contents are listed raw, so the "\\P" code stays as typed rather than becoming a line
  // break.
  EXPECT_EQ(context.Text("Contents"), "Keep\\Pclear");
  EXPECT_EQ(context.Text("TextStyle"), "Standard");

  // At 1:4 the model height of 3.0 lists a sheet height of 0.75, and the plain "Text Height" line
  // disappears.
  Annotate(text.get(), L"1:4");
  RecordingContext annotative(db.get());
  List(text.get(), annotative);
  EXPECT_EQ(annotative.numbers["Sheet text height"], 0.75);
  EXPECT_EQ(annotative.numbers["Model text height"], 3.0);
  // count is used rather than [], because [] would add the missing label with a zero value.
  EXPECT_EQ(annotative.numbers.count("Text Height"), 0u);
}

// Attributes and arc-aligned text list only the four header lines.
TEST_F(TextInfoTest, AttributesAndArcTextListTheCommonLinesOnly) {
  OdDbAttributePtr attribute = Add(OdDbAttribute::createObject());
  attribute->setTag(L"ROOM");
  OdDbArcAlignedTextPtr arcText = Add(OdDbArcAlignedText::createObject());
  const OdDbEntity* entities[] = {attribute.get(), arcText.get()};
  for (const OdDbEntity* entity : entities) {
    // Each entity gets a fresh context, so its labels are not appended to the previous entity's.
    RecordingContext context(db.get());
    List(entity, context);
    EXPECT_EQ(context.Labels(), kHeader);
  }
}

}  // namespace

// The module environment is registered before RUN_ALL_TESTS, so its setup wraps every test in this
// program.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
