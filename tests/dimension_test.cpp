// Dimensions: overrides of the dimension variables, the shared choice
// lists and their refusals, the style read-out and the override listing.
#include "support/ModuleHost.h"
#include "support/RecordingContext.h"

#include "FxConstraintUtils.h"
#include "testing/OdTestHooks.h"

using namespace fxtest;

namespace {

// Wraps a label and a tag into one collection element, the value the zero-suppression rows are set
// with below.
CFxVariant Element(const char* label, long tag) {
  return CFxVariant(CFxVariantCollectionElement(CFxVariant(label), CFxVariant(tag)));
}

// Fixture helpers that build dimensions and dimension styles in the test drawing and read back the
// override section of an object's listing.
class DimensionTest : public DrawingTest {
protected:
  // An aligned dimension measuring 4 units along X, added to the drawing through the base
  // fixture's Add.
  OdDbAlignedDimensionPtr AddDimension() {
    OdDbAlignedDimensionPtr dim = OdDbAlignedDimension::createObject();
    dim->setXLine1Point(OdGePoint3d(0, 0, 0));
    dim->setXLine2Point(OdGePoint3d(4, 0, 0));
    return Add(dim);
  }
  // A style whose arrow size of 2.5 differs from the 0.18 the tests expect of the standard style,
  // so a read-out of 2.5 shows the value came from this record.
  OdDbObjectId AddStyle(const wchar_t* name) {
    OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
    style->setName(name);
    style->setDimasz(2.5);
    return odAddRecord(db->getDimStyleTableId(), style.get());
  }
  // Opens the record by id, read-only unless a mode is given, and casts it to a dimension style
  // record.
  OdDbDimStyleTableRecordPtr Style(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
    OdDbObjectPtr object = id.openObject(mode);
    return OdDbDimStyleTableRecord::cast(object.get());
  }
  // Lists the object into a recording context and keeps every label from the "Dimension style
  // overrides" heading to the end; without that heading the result is empty, which is how the
  // tests tell that a dimension has no overrides.
  std::vector<std::string> Overrides(const OdDbObject* dim) {
    RecordingContext context(db.get());
    List(dim, context);
    std::vector<std::string> out;
    bool on = false;
    for (const std::string& label : context.Labels()) {
      if (label == "Dimension style overrides") on = true;
      if (on) out.push_back(label);
    }
    return out;
  }
};

TEST_F(DimensionTest, AnEditIsAnOverrideOfThisDimensionAloneAndTheListingShowsIt) {
  OdDbAlignedDimensionPtr dim = AddDimension(), other = AddDimension();
  // A new dimension has no override section at all.
  EXPECT_TRUE(Overrides(dim.get()).empty());
  EXPECT_EQ(Set(dim.get(), "Arrow size", CFxVariant(0.5, true)), kFxSetApplied);
  // The edit lands on this dimension only: the second dimension and the standard style both keep
  // 0.18.
  EXPECT_EQ(dim->dimasz(), 0.5);
  EXPECT_EQ(other->dimasz(), 0.18);
  EXPECT_EQ(Style(db->getDimStyleStandardId())->dimasz(), 0.18);
  // The listing then names DIMASZ under the heading.
  EXPECT_EQ(Overrides(dim.get()), (std::vector<std::string>{"Dimension style overrides", "DIMASZ"}));
}

TEST_F(DimensionTest, ADimensionShowsItsStyleAndANewStyleReplacesItsOverrides) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  const OdDbObjectId metric = AddStyle(L"Metric");
  // A text-height override that the style switch below is expected to discard: afterwards the
  // dimension reads 0.18 and lists no overrides.
  dim->setDimtxt(1.0);
  EXPECT_EQ(Set(dim.get(), "Dim style", CFxVariant(metric)), kFxSetApplied);
  EXPECT_EQ(Number(dim.get(), "Arrow size"), 2.5);
  EXPECT_EQ(dim->dimtxt(), 0.18);
  EXPECT_TRUE(Overrides(dim.get()).empty());
  // Changing the record after the switch shows in the dimension's read-out, 2.5 becoming 3.0, so
  // the row reads through to the style rather than keeping what it saw at the switch.
  Style(metric, OdDb::kForWrite)->setDimasz(3.0);
  EXPECT_EQ(Number(dim.get(), "Arrow size"), 3.0);
  // A null style changes nothing; a record of another class or drawing is refused.
  EXPECT_EQ(Set(dim.get(), "Dim style", CFxVariant(OdDbObjectId())), kFxSetApplied);
  EXPECT_EQ(dim->dimensionStyle(), metric);
  // A text style id is a record of the wrong class for this row.
  EXPECT_EQ(Set(dim.get(), "Dim style", CFxVariant(db->getTextStyleStandardId())), kFxSetRefused);
  // A second drawing, adopted without an extra reference, whose standard dimension style belongs
  // to a drawing other than this dimension's.
  OdDbDatabasePtr foreign(new OdDbDatabase, kOdRxObjAttach);
  EXPECT_EQ(Set(dim.get(), "Dim style", CFxVariant(foreign->getDimStyleStandardId())), kFxSetRefused);
  // The text style row in turn refuses a dimension style record.
  EXPECT_EQ(Set(dim.get(), "TextStyle", CFxVariant(metric)), kFxSetRefused);
  // None of the refusals moved the dimension off Metric.
  EXPECT_EQ(dim->dimensionStyle(), metric);
}

TEST_F(DimensionTest, NumbersKeepTheirChecksAndMessages) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  // One row edit: the value sent, the result expected and the message text expected, null where
  // the case names none.
  struct Case {
    const char* row;
    double value;
    long result;
    const char* message;
  } const cases[] = {
      {"Arrow size", 0.0, kFxSetApplied, nullptr},
      {"Arrow size", -1.0, kFxSetRefused, "Value must be positive"},
      {"Text height", 0.0, kFxSetRefused, "Value must be positive"},
      {"Dim scale overall", -1.0, kFxSetRefused, "Value must be non-negative"},
      {"Dim scale overall", 0.0, kFxSetApplied, nullptr},
      {"Dim Roundoff", -0.1, kFxSetRefused, "Value must be positive"},
      {"Text offset", -0.5, kFxSetApplied, nullptr},
      {"Arrow size", std::nan(""), kFxSetRefused, nullptr},
      {"Text height", HUGE_VAL, kFxSetRefused, nullptr},
  };
  // Checks of note: arrow size and overall scale take 0 but text height does not, text offset
  // takes a negative value, and NaN and infinity are refused.
  for (const Case& c : cases) ExpectSet(dim.get(), c.row, CFxVariant(c.value, true), c.result, c.message);
}

TEST_F(DimensionTest, ZeroSuppressionYesSetsNoClearsAndOtherBitsStay) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  // Bits 1 and 2 set (3), so the test can see that the suppression entries touch only their own
  // bit.
  dim->setDimzin(3);
  EXPECT_EQ(Set(dim.get(), "Suppress leading zeros", Element("Yes", 4)), kFxSetApplied);
  // Yes with tag 4 ORs that bit in: 3 | 4 = 7.
  EXPECT_EQ(dim->dimzin(), 7);
  EXPECT_EQ(Set(dim.get(), "Suppress leading zeros", Element("Yes", 4)), kFxSetApplied);
  EXPECT_EQ(dim->dimzin(), 7) << "choosing the shown element again changes nothing";
  EXPECT_EQ(CurrentLabel(Get(dim.get(), "Suppress leading zeros")), "Yes");
  EXPECT_EQ(Set(dim.get(), "Suppress leading zeros", Element("No", 4)), kFxSetApplied);
  // No with tag 4 clears only that bit: 7 back to 3.
  EXPECT_EQ(dim->dimzin(), 3);
  // Tag 4 is no element of the trailing-zeros list, so the edit is applied without changing the
  // value.
  EXPECT_EQ(Set(dim.get(), "Suppress trailing zeros", Element("Yes", 4)), kFxSetApplied);
  EXPECT_EQ(dim->dimzin(), 3) << "a tag of no element changes nothing";
}

TEST_F(DimensionTest, TagsOfNoEntryChangeNothing) {
  // A basic dimension (negative gap), and a deviation one, whose tolerance
  // precision takes values.
  OdDbAlignedDimensionPtr basic = AddDimension(), deviation = AddDimension();
  // Both get a plus tolerance so the tolerance rows have a value to work on; the deviation one
  // also turns tolerance display on.
  basic->setDimtp(0.2);
  basic->setDimgap(-0.1);
  deviation->setDimtp(0.2);
  deviation->setDimtol(true);
  const struct {
    OdDbAlignedDimension* dim;
    std::vector<const char*> rows;
  } cases[] = {
      {basic.get(),
       {"Text movement", "Tolerance display", "Tolerance pos vert", "Inspection frame", "Inspection frame shape",
        "Suppress leading zeros"}},
      {deviation.get(), {"Tolerance precision"}},
  };
  // Each row of a case takes the tags -1, 9 and 99 in turn; each is applied and leaves every field
  // as it was before the first.
  for (const auto& c : cases) {
    // The last row of each case must be editable, so an unchanged snapshot comes from the tag and
    // not from a read-only row.
    ASSERT_FALSE(IsReadOnly(c.dim, c.rows.back()));
    const std::string before = odFieldsSnapshot(*c.dim);
    for (const char* row : c.rows)
      for (long tag : {-1L, 9L, 99L}) {
        EXPECT_EQ(Set(c.dim, row, Choose(tag)), kFxSetApplied) << row << " " << tag;
        EXPECT_EQ(odFieldsSnapshot(*c.dim), before) << row << " " << tag;
      }
  }
  const std::string before = odFieldsSnapshot(*basic);
  // Tag 3 of the frame-shape list, set on the basic dimension, also changes no field.
  EXPECT_EQ(Set(basic.get(), "Inspection frame shape", Choose(3)), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*basic), before);
}

TEST_F(DimensionTest, ToleranceDisplayDeviationNudgesAndBasicMarksAZeroGap) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  dim->setDimtp(0.1);
  dim->setDimtm(0.1);
  // Plus and minus tolerance are equal, 0.1 each; choosing tag 2 stores the minus one as exactly
  // 0.1 + 1e-8, and the row then reads back Deviation.
  EXPECT_EQ(Set(dim.get(), "Tolerance display", Choose(2)), kFxSetApplied);
  EXPECT_EQ(dim->dimtm(), 0.1 + 1e-8);
  EXPECT_EQ(CurrentLabel(Get(dim.get(), "Tolerance display")), "Deviation");
  dim->setDimgap(0.0);
  // With a gap of 0, tag 4 (read back as Basic) makes the gap negative, the mark of a basic
  // dimension; tag 0 afterwards brings it back to zero or above.
  EXPECT_EQ(Set(dim.get(), "Tolerance display", Choose(4)), kFxSetApplied);
  EXPECT_LT(dim->dimgap(), 0.0);
  EXPECT_EQ(CurrentLabel(Get(dim.get(), "Tolerance display")), "Basic");
  EXPECT_EQ(Set(dim.get(), "Tolerance display", Choose(0)), kFxSetApplied);
  EXPECT_GE(dim->dimgap(), 0.0);
}

TEST_F(DimensionTest, PrefixAndSuffixSplitAtTheFirstMarker) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  // A post string without the <> marker reads wholly as suffix.
  dim->setDimpost(L" mm");
  EXPECT_EQ(Get(dim.get(), "Dim suffix").GetString(), " mm");
  EXPECT_EQ(Set(dim.get(), "Dim prefix", CFxVariant("~")), kFxSetApplied);
  // The new prefix goes in front of an inserted marker: "~" and " mm" become "~<> mm".
  EXPECT_EQ(dim->dimpost(), OdString(L"~<> mm"));
  dim->setDimpost(L"a<>b<>c");
  // Only the first marker splits: "a<>b<>c" reads as prefix "a" and suffix "b<>c".
  EXPECT_EQ(Get(dim.get(), "Dim prefix").GetString(), "a");
  EXPECT_EQ(Get(dim.get(), "Dim suffix").GetString(), "b<>c");
  EXPECT_EQ(Set(dim.get(), "Dim suffix", CFxVariant("z")), kFxSetApplied);
  // A new suffix replaces everything after the first marker and keeps the prefix.
  EXPECT_EQ(dim->dimpost(), OdString(L"a<>z"));
}

TEST_F(DimensionTest, FillColorNoneAndTextOverrideOfConstraints) {
  OdDbAlignedDimensionPtr dim = AddDimension();
  // A fresh dimension reads its fill as no color.
  EXPECT_EQ(Get(dim.get(), "Fill color").GetColor().colorMethod(), OdCmEntityColor::kNone);
  EXPECT_EQ(Set(dim.get(), "Fill color", CFxVariant(OdCmColor::fromIndex(3))), kFxSetApplied);
  // An index color sets the fill mode to 2; index 257 sets it back to 0.
  EXPECT_EQ(dim->dimtfill(), 2);
  EXPECT_EQ(Set(dim.get(), "Fill color", CFxVariant(OdCmColor::fromIndex(257))), kFxSetApplied);
  EXPECT_EQ(dim->dimtfill(), 0);
  dim->setConstraintObject(true);
  // On a constraint object the text override is applied but the dimension text stays empty.
  EXPECT_EQ(Set(dim.get(), "Text override", CFxVariant("12")), kFxSetApplied);
  EXPECT_EQ(dim->dimensionText(), OdString());
  // The row turns read-only only once the constraint manager reports constraints for this drawing.
  EXPECT_FALSE(IsReadOnly(dim.get(), "Text override"));
  GetConstraintUtils()->GetConstraintManager()->SetHasConstraints(db.get(), true);
  EXPECT_TRUE(IsReadOnly(dim.get(), "Text override"));
  // Clears the flag again on the constraint manager, which is reached through a global getter
  // rather than through the fixture.
  GetConstraintUtils()->GetConstraintManager()->SetHasConstraints(db.get(), false);
}

TEST_F(DimensionTest, TheStyleReadOutShowsArrowsAndCodes) {
  const OdDbObjectId metric = AddStyle(L"Metric");
  {
    OdDbDimStyleTableRecordPtr style = Style(metric, OdDb::kForWrite);
    // The end arrow gets a named arrow block looked up in this drawing.
    style->setDimblk2(OdDmUtil::getArrowId(L"_dot", db.get()));
    style->setDimlfac(-1.0);
    style->setDimpost(L"<>\\X");
  }
  OdDbDimStyleTableRecordPtr style = Style(metric);
  ASSERT_EQ(Rows(style.get())->GetCount(), 95);
  EXPECT_EQ(Get(style.get(), "Start arrow").GetCollectionElement().GetTag().GetInt32(), 0);
  // Only the end arrow was set, so the two arrow rows differ in tag.
  EXPECT_EQ(Get(style.get(), "End errow").GetCollectionElement().GetTag().GetInt32(), 3);
  // The negative linear factor set above reads as Yes.
  EXPECT_EQ(Get(style.get(), "LinearDimensionsFollowSheet").GetString(), "Yes");
  // The "\X" after the marker in the post string reads as Below primary units Yes and After No.
  EXPECT_EQ(Get(style.get(), "Dual Dimensions Below primary units").GetString(), "Yes");
  EXPECT_EQ(Get(style.get(), "Dual Dimensions After primary units").GetString(), "No");
  EXPECT_EQ(Get(style.get(), "DimensionStyleName").GetString(), "Metric");
  // On a style the arrow size row is read-only.
  EXPECT_TRUE(IsReadOnly(style.get(), "Arrow Size"));
}

}  // namespace

// Registers the module environment, which gtest then owns, before any test runs.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
