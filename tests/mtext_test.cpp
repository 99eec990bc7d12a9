// Multiline text rows: attachment, width and columns, line spacing,
// rotation against the UCS and the annotative group.
#include "support/TextDrawing.h"

#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

class MTextTest : public TextDrawingTest {
protected:
  // Stops at once unless both arrays hold exactly four corners. It then compares them index by
  // index with a 1e-9 tolerance, so the same corners in a different order still count as a change.
  // The message prints the x and y of the corner that moved.
  static void ExpectSameBox(const OdGePoint3dArray& a, const OdGePoint3dArray& b) {
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    for (unsigned i = 0; i < 4; ++i)
      EXPECT_TRUE(a[i].isEqualTo(b[i], OdGeTol(1e-9))) << "corner " << i << ": " << a[i].x << "," << a[i].y
                                                       << " became " << b[i].x << "," << b[i].y;
  }
  // Reads the corners of the text as it is at the moment of the call. Calling it before and after
  // a setter gives the two sides of one comparison.
  static OdGePoint3dArray Box(const OdDbMText* text) {
    OdGePoint3dArray box;
    text->getBoundingPoints(box);
    return box;
  }
};

// Checks three things: the exact order of the text's own rows, that the Style row carries the
// custom type named kTextStyleGUID, and the class name the provider shows for the entity.
TEST_F(MTextTest, RowsFollowTheGeneralOnes) {
  OdDbMTextPtr text = AddMText(L"Notes");
  const std::vector<std::string> expected = {
      "Contents",          "Style",               "Justify",          "Direction",  "Width",
      "Text Height",       "Rotation",            "Background mask",  "Line space factor",
      "Line space distance", "Line space style",  "Position X",       "Position Y", "Position Z",
      "Annotative"};
  EXPECT_EQ(OwnRowNames(text.get()), expected);
  EXPECT_EQ(CFxPropertyType::NameOf(Row(text.get(), "Style")->GetType().GetCustomType()),
            QStringLiteral("kTextStyleGUID"));
  EXPECT_EQ(ProviderOf(text.get())->GetClassNameW(text.get()), QStringLiteral("Note"));
}

// Each of the three starting attachments is run against each of the nine targets, 27 cases in all,
// so setting the same attachment again is covered too. Every text is two lines, turned 0.4 radians
// and 30 wide, so the box being compared is a rotated one.
TEST_F(MTextTest, AnAttachmentChangeLeavesTheTextWhereItWas) {
  for (OdDbMText::AttachmentPoint from : {OdDbMText::kTopLeft, OdDbMText::kMiddleCenter, OdDbMText::kBottomRight})
    for (long to = 1; to <= 9; ++to) {
      SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
      // A fresh text is made for every pair so that no earlier move shifts the starting box.
      OdDbMTextPtr text = AddMText(L"First line\\PSecond", OdGePoint3d(5, 6, 0), 2.0);
      text->setAttachment(from);
      text->setRotation(0.4);
      text->setWidth(30.0);
      const OdGePoint3dArray before = Box(text.get());
      // The write has to do two things: store the new attachment, and move the location so that
      // each of the four corners stays where it was.
      EXPECT_EQ(Set(text.get(), "Justify", Choose(to)), kFxSetApplied);
      EXPECT_EQ(text->attachment(), to);
      ExpectSameBox(before, Box(text.get()));
    }
}

// The text starts at the top left attachment at (0,10), with height 3, width 20 and two lines.
TEST_F(MTextTest, TopLeftToBottomRightMovesTheLocationToTheOldCorner) {
  OdDbMTextPtr text = AddMText(L"One\\PTwo", OdGePoint3d(0, 10, 0), 3.0);
  text->setWidth(20.0);
  const OdGePoint3dArray box = Box(text.get());
  EXPECT_EQ(Set(text.get(), "Justify", Choose(OdDbMText::kBottomRight)), kFxSetApplied);
  // The bottom right attachment lands on box[3]. The line distance is the height times 5/3, so 3 ×
  // 5/3 = 5. That puts the new location at x 0 + 20 = 20 and y 10 − 3 − 5 = 2.
  EXPECT_TRUE(text->location().isEqualTo(box[3]));
  EXPECT_TRUE(text->location().isEqualTo(OdGePoint3d(20, 10 - 3 - 5, 0)));  // one line 5 below the other
  EXPECT_EQ(Chosen(text.get(), "Justify"), QStringLiteral("Bottom Right"));
}

// Tags 0 and 10 lie outside the nine attachments, 2 and 4 outside the directions, and 0 and 3
// outside the line space styles. Each write still reports kFxSetApplied, but no field changes.
TEST_F(MTextTest, ChoicesOutsideTheListsChangeNothing) {
  OdDbMTextPtr text = AddMText(L"Notes");
  const std::pair<const char*, long> ignored[] = {{"Justify", 0}, {"Justify", 10}, {"Direction", 2},
                                                  {"Direction", 4}, {"Line space style", 0}, {"Line space style", 3}};
  for (const auto& r : ignored) {
    // The snapshot is retaken every round so each case is compared against the state just before
    // it.
    const std::string before = odFieldsSnapshot(*text);
    EXPECT_EQ(Set(text.get(), r.first, Choose(r.second)), kFxSetApplied) << r.first << " " << r.second;
    EXPECT_EQ(odFieldsSnapshot(*text), before);
  }
  // Tag 5 is in the direction list and tag 2 in the line space style list, so the same setter does
  // apply them.
  EXPECT_EQ(Set(text.get(), "Direction", Choose(5)), kFxSetApplied);
  EXPECT_EQ(text->flowDirection(), OdDbMText::kByStyle);
  EXPECT_EQ(Set(text.get(), "Line space style", Choose(2)), kFxSetApplied);
  EXPECT_EQ(Chosen(text.get(), "Line space style"), QStringLiteral("Exactly"));
  // A direction the list does not hold shows its first entry.
  text->setFlowDirection(OdDbMText::kRtoL);
  EXPECT_EQ(Chosen(text.get(), "Direction"), QStringLiteral("Horizontal"));
}

// One line-spacing write: the row written, the value typed, the factor expected afterwards, and
// whether the value is refused with a message box.
struct SpacingCase {
  const char* row;
  double value;
  double factor;  // afterwards; 1.0 is the factor before
  bool refused;
};

TEST_F(MTextTest, LineSpacingStaysWithinAQuarterAndFourTimes) {
  const SpacingCase cases[] = {
      {"Line space factor", 0.25, 0.25, false},   {"Line space factor", 4.0, 4.0, false},
      {"Line space factor", 2.5, 2.5, false},     {"Line space factor", 0.2499, 1.0, true},
      {"Line space factor", 4.0001, 1.0, true},   {"Line space factor", -1.0, 1.0, true},
      {"Line space distance", 25.0 / 3.0, 2.0, false}, {"Line space distance", 1.0, 1.0, true},
      {"Line space distance", 17.0, 1.0, true},
  };
  for (const SpacingCase& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.value));
    OdDbMTextPtr text = AddMText(L"Lines", OdGePoint3d(), 2.5);
    // The distance shown is the height times 5/3 times the factor: 2.5 × 5/3 × 1.0 ≈ 4.1667. This
    // confirms that every case starts from factor 1.
    EXPECT_NEAR(Double(text.get(), "Line space distance"), 4.166666666666667, 1e-12);
    EXPECT_EQ(Set(text.get(), c.row, Number(c.value)), c.refused ? kFxSetRefused : kFxSetApplied);
    EXPECT_NEAR(text->lineSpacingFactor(), c.factor, 1e-12);
    // TakeMessages empties the record, so each case sees only its own messages. A refusal shows
    // exactly one message box and an accepted write shows none.
    std::vector<CFxRecordedMessage> shown = TakeMessages();
    ASSERT_EQ(shown.size(), c.refused ? 1u : 0u);
    if (c.refused) {
      EXPECT_EQ(shown[0].kind, CFxRecordedMessage::kMessageBox);
      EXPECT_EQ(shown[0].text, QStringLiteral("Invalid input"));
      EXPECT_EQ(shown[0].title, QStringLiteral("Error"));
    }
  }
}

TEST_F(MTextTest, WidthIsTheColumnWidthOfATextInColumns) {
  OdDbMTextPtr plain = AddMText(L"Plain");
  EXPECT_EQ(Set(plain.get(), "Width", Number(12.0)), kFxSetApplied);
  EXPECT_EQ(plain->width(), 12.0);
  // A negative width is refused and the earlier width of 12 is kept.
  EXPECT_EQ(Set(plain.get(), "Width", Number(-1.0)), kFxSetRefused);
  EXPECT_EQ(plain->width(), 12.0);

  OdDbMTextPtr columns = AddMText(L"Columns");
  // Two static columns, 30 wide with a gutter of 5. The Width row then shows the column width, not
  // the text's own width.
  columns->setColumnType(OdDbMText::kStaticColumns);
  columns->setColumnCount(2);
  columns->setColumnWidth(30.0);
  columns->setColumnGutterWidth(5.0);
  EXPECT_EQ(Double(columns.get(), "Width"), 30.0);
  // Writing 20 sets the column width to 20 and the gutter to the same 20, and the text's own width
  // reads 0 afterwards.
  EXPECT_EQ(Set(columns.get(), "Width", Number(20.0)), kFxSetApplied);
  EXPECT_EQ(columns->getColumnWidth(), 20.0);
  EXPECT_EQ(columns->columnGutterWidth(), 20.0);
  EXPECT_EQ(columns->width(), 0.0);
  // A zero column width is refused and no field of the text moves.
  const std::string before = odFieldsSnapshot(*columns);
  EXPECT_EQ(Set(columns.get(), "Width", Number(0.0)), kFxSetRefused) << "a column has a width";
  EXPECT_EQ(odFieldsSnapshot(*columns), before);
}

// Unlike a refused line spacing, a height of zero, of 1e-11 or below zero is refused without any
// message, and the height of 2.5 stays.
TEST_F(MTextTest, ZeroTextHeightIsRefusedWithoutAMessage) {
  OdDbMTextPtr text = AddMText(L"Height", OdGePoint3d(), 2.5);
  for (double v : {0.0, 1e-11, -2.0}) {
    EXPECT_EQ(Set(text.get(), "Text Height", Number(v)), kFxSetRefused) << v;
    EXPECT_EQ(text->textHeight(), 2.5);
  }
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(Set(text.get(), "Text Height", Number(4.0)), kFxSetApplied);
  EXPECT_EQ(text->textHeight(), 4.0);
}

// The UCS axes in force when the text is added, the angle stored in the entity, and the angle the
// Rotation row shows.
struct RotationCase {
  const char* what;
  OdGeVector3d ucsX, ucsY;
  double stored, shown;
};

// The row shows the angle from the UCS X axis, counted in [0, 2π). With the UCS turned 90 degrees,
// a stored π/2 shows 0 and a stored 0 shows −π/2, that is 3π/2. A UCS seen from below, with X
// flipped, leaves 0.3 as 0.3.
TEST_F(MTextTest, RotationIsMeasuredFromTheUcsXAxis) {
  const RotationCase cases[] = {
      {"world", {1, 0, 0}, {0, 1, 0}, OdaPI / 2, OdaPI / 2},
      {"UCS turned 90 degrees", {0, 1, 0}, {-1, 0, 0}, OdaPI / 2, 0.0},
      {"UCS turned 90 degrees, text at 0", {0, 1, 0}, {-1, 0, 0}, 0.0, 3 * OdaPI / 2},
      {"UCS looking from below", {-1, 0, 0}, {0, 1, 0}, 0.3, 0.3},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The UCS is changed before the text is added, so each case reads against its own axes.
    db->setUCS(OdGePoint3d(), c.ucsX, c.ucsY);
    OdDbMTextPtr text = AddMText(L"Turned");
    text->setRotation(c.stored);
    EXPECT_NEAR(Double(text.get(), "Rotation"), c.shown, 1e-12);
    EXPECT_EQ(Set(text.get(), "Rotation", Number(c.shown)), kFxSetApplied);
    // std::remainder compares modulo 2π, so a stored 0 and a stored 2π count as the same angle.
    EXPECT_NEAR(std::remainder(text->rotation() - c.stored, 2 * OdaPI), 0.0, 1e-12) << "set as shown, stored as was";
  }
}

// Scale 1:4 with model height 4 and width 40 gives sheet values of 4 × 1/4 = 1 and 40 × 1/4 = 10.
// A sheet height of 0.5 then stores 0.5 × 4 = 2 as the model height.
TEST_F(MTextTest, AnnotativeTextShowsModelSizesAndSheetSizes) {
  OdDbMTextPtr plain = AddMText(L"Plain");
  OdDbMTextPtr scaled = AddMText(L"Scaled", OdGePoint3d(), 4.0);
  scaled->setWidth(40.0);
  Annotate(scaled.get(), L"1:4");

  // For an annotative text, rows 4 and 5 take their model names and become read-only, and the
  // annotative group closes the list.
  std::vector<std::string> names = OwnRowNames(scaled.get());
  EXPECT_EQ(names[4], "Model defined width");
  EXPECT_EQ(names[5], "Model text height");
  const std::vector<std::string> group = {"Annotative", "Annotative Scale", "Sheet text height",
                                          "Sheet defined width", "Match orientation to sheet"};
  EXPECT_EQ(std::vector<std::string>(names.end() - 5, names.end()), group);
  for (const char* row : {"Model defined width", "Model text height", "Sheet defined width"})
    EXPECT_TRUE(IsReadOnly(scaled.get(), row)) << row;
  EXPECT_EQ(Double(scaled.get(), "Sheet text height"), 1.0);
  EXPECT_EQ(Double(scaled.get(), "Sheet defined width"), 10.0);
  EXPECT_EQ(Set(scaled.get(), "Sheet text height", Number(0.5)), kFxSetApplied);
  EXPECT_EQ(scaled->textHeight(), 2.0);

  // A plain text keeps the editable Width and Text Height rows at the same two places, along with
  // its width icon.
  names = OwnRowNames(plain.get());
  EXPECT_EQ(names[4], "Width");
  EXPECT_EQ(names[5], "Text Height");
  EXPECT_FALSE(IsReadOnly(plain.get(), "Width"));
  EXPECT_FALSE(IsReadOnly(plain.get(), "Text Height"));
  EXPECT_EQ(Row(plain.get(), "Width")->GetIcon(), QStringLiteral(":/Text/Text_Width.png"));
}

// Matching the orientation to the sheet shows a rotation of 0 and locks the row. The entity still
// stores its rotation of 1.0.
TEST_F(MTextTest, AnnotativeTextOrientedToTheSheetHasNoRotation) {
  OdDbMTextPtr text = AddMText(L"Oriented");
  text->setRotation(1.0);
  Annotate(text.get());
  EXPECT_FALSE(IsReadOnly(text.get(), "Rotation"));
  EXPECT_EQ(Set(text.get(), "Match orientation to sheet", Choose(1)), kFxSetApplied);
  EXPECT_EQ(Double(text.get(), "Rotation"), 0.0);
  EXPECT_TRUE(IsReadOnly(text.get(), "Rotation"));
  EXPECT_EQ(text->rotation(), 1.0);
}

// A style with a fixed size of 5 brings that size along as the text height.
TEST_F(MTextTest, StyleAndContents) {
  OdDbMTextPtr text = AddMText(L"Old");
  OdDbObjectId style = AddStyle(L"Fixed");
  {
    // The write-open lives only inside this block, so the record is closed before the palette
    // reads it.
    OdDbObjectPtr obj = style.openObject(OdDb::kForWrite);
    OdDbTextStyleTableRecord::cast(obj.get())->setTextSize(5.0);
  }
  EXPECT_EQ(Set(text.get(), "Style", CFxVariant(style)), kFxSetApplied);
  EXPECT_EQ(text->textStyle(), style);
  EXPECT_EQ(text->textHeight(), 5.0);
  const std::string before = odFieldsSnapshot(*text);
  // A layer id is not a text style, so it is refused and no field moves.
  EXPECT_EQ(Set(text.get(), "Style", CFxVariant(db->getLayerZeroId())), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*text), before);
  // Contents are stored as typed, with the paragraph code \P kept unchanged.
  EXPECT_EQ(Set(text.get(), "Contents", CFxVariant(QStringLiteral("New\\Plines"))), kFxSetApplied);
  EXPECT_EQ(text->contents(), OdString(L"New\\Plines"));
}

}  // namespace

// The global environment is registered before RUN_ALL_TESTS, and gtest owns it from then on.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
