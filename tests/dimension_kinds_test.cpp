// Dimension kinds, leaders and tolerance frames: measurements from the
// geometry, the rows the kinds add (units, one and two arrows, angular zero
// suppression, centre marks), leader vertices, types and arrows, the style
// change of leaders and frames, and the listings of each kind.
#include "support/ModuleHost.h"
#include "support/RecordingContext.h"

#include "FxAnnotationContext.h"
#include "testing/OdTestHooks.h"

#include <cmath>

using namespace fxtest;

namespace {

// Builds a list value with a label and a tag; the tests vary the tag to pick an element, or to
// give one that names no element.
CFxVariant Element(const char* label, long tag) {
  return CFxVariant(CFxVariantCollectionElement(CFxVariant(label), CFxVariant(tag)));
}

class DimensionKindsTest : public DrawingTest {
protected:
  template <class T>
  OdSmartPtr<T> AddNew() {
    return Add(T::createObject());
  }
  OdDbAlignedDimensionPtr AddAligned(const OdGePoint3d& from, const OdGePoint3d& to) {
    OdDbAlignedDimensionPtr d = AddNew<OdDbAlignedDimension>();
    d->setXLine1Point(from);
    d->setXLine2Point(to);
    return d;
  }
  // The rotation is in radians; the measurement is taken along that direction.
  OdDbRotatedDimensionPtr AddRotated(const OdGePoint3d& from, const OdGePoint3d& to, double rotation) {
    OdDbRotatedDimensionPtr d = AddNew<OdDbRotatedDimension>();
    d->setXLine1Point(from);
    d->setXLine2Point(to);
    d->setRotation(rotation);
    return d;
  }
  // Three vertices, indices 0 to 2, that the vertex tests index into.
  OdDbLeaderPtr AddLeader() {
    OdDbLeaderPtr leader = AddNew<OdDbLeader>();
    leader->appendVertex({0, 0, 0});
    leader->appendVertex({2, 2, 0});
    leader->appendVertex({4, 2, 0});
    return leader;
  }
  // The record is added first, since marking it annotative needs its object id.
  OdDbObjectId AddStyle(const wchar_t* name, bool annotative) {
    OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
    style->setName(name);
    const OdDbObjectId id = odAddRecord(db->getDimStyleTableId(), style.get());
    if (annotative) CFxObjectAnnotationContext::SetAnnotative(id, true);
    return id;
  }
  // Makes the object annotative at the named scale of the drawing.
  void MakeAnnotativeAt(const OdDbObject* object, const char* scale) {
    // Saves the current scale's name and factor, which are restored after the object is marked.
    const CFxString current = db->GetCurrentAnnotationScaleName();
    const double factor = db->GetCurrentAnnotationScale();
    // A name the drawing does not list becomes current all the same.
    db->SetCurrentAnnotationScale(QLatin1String(scale), 1.0);
    for (const CFxAnnotationScale& s : db->GetAnnotationScales())
      if (s.name == QLatin1String(scale)) db->SetCurrentAnnotationScale(s.name, s.Factor());
    // An ASSERT in a helper returns only from the helper, so a failure here does not stop the
    // test, and the scale is not restored.
    ASSERT_TRUE(CFxObjectAnnotationContext::SetAnnotative(object->objectId(), true));
    db->SetCurrentAnnotationScale(current, factor);
  }
  // Returns only the object's own lines, without the header, cut at the given line limit.
  std::vector<std::string> Listing(const OdDbObject* object, int limit = 0) {
    RecordingContext context(db.get());
    context.SetLineLimit(limit);
    List(object, context);
    return context.OwnLines();
  }
};

TEST_F(DimensionKindsTest, PalettesOfEachKindHaveTheirRowCounts) {
  struct Case {
    OdDbEntityPtr object;
    unsigned rows;
  } const cases[] = {
      {AddNew<OdDbAlignedDimension>(), 88},     {AddNew<OdDbRotatedDimension>(), 88},
      {AddNew<OdDbArcDimension>(), 89},         {AddNew<OdDbOrdinateDimension>(), 70},
      {AddNew<OdDbRadialDimension>(), 76},      {AddNew<OdDbDiametricDimension>(), 77},
      {AddNew<OdDbRadialDimensionLarge>(), 81}, {AddNew<OdDb2LineAngularDimension>(), 66},
      {AddNew<OdDb3PointAngularDimension>(), 66}, {AddNew<OdDbLeader>(), 21},
      {AddNew<OdDbFcf>(), 17},
  };
  // The declared rows; "Annotative" comes after them, for each object.
  for (const Case& c : cases) {
    CKestrelonContainerPtr rows = Rows(c.object.get());
    int declared = 0, annotative = 0;
    for (int i = 0; i < rows->GetCount(); ++i) {
      // Dynamic rows are left out of the declared count; "Annotative" is counted on its own and
      // must appear exactly once.
      declared += rows->GetAt(i)->IsDynamic() ? 0 : 1;
      annotative += rows->GetAt(i)->GetName() == QLatin1String("Annotative") ? 1 : 0;
    }
    // typeid of a reference gives the dynamic type, so a failure names the object's class.
    const OdDbObject& object = *c.object;
    EXPECT_EQ(declared, int(c.rows)) << CppClassName(typeid(object));
    EXPECT_EQ(annotative, 1) << CppClassName(typeid(object));
  }
}

TEST_F(DimensionKindsTest, MeasurementsFollowTheGeometryWhateverTheUcs) {
  // The aligned span is the length from (0, 0) to (3, 4), which is 5. The rotated one at 0
  // measures the x difference, 3, and at pi / 2 the y difference, 4.
  OdDbAlignedDimensionPtr aligned = AddAligned({0, 0, 0}, {3, 4, 0});
  OdDbRotatedDimensionPtr rotated = AddRotated({0, 0, 0}, {3, 4, 0}, 0.0);
  OdDbRotatedDimensionPtr upright = AddRotated({0, 0, 0}, {3, 4, 0}, OdaPI / 2);
  OdDbArcDimensionPtr arc = AddNew<OdDbArcDimension>();
  // Radius 2 around (1, 1), from (3, 1) to (1, 3). With its arc point at 45 degrees the quarter
  // arc is 2 * pi / 2 = pi long.
  arc->setCenterPoint({1, 1, 0});
  arc->setXLine1Point({3, 1, 0});
  arc->setXLine2Point({1, 3, 0});
  arc->setArcPoint({1 + std::sqrt(2.0), 1 + std::sqrt(2.0), 0});
  OdDbArcDimensionPtr longWay = AddNew<OdDbArcDimension>();
  longWay->setCenterPoint({1, 1, 0});
  longWay->setXLine1Point({3, 1, 0});
  longWay->setXLine2Point({1, 3, 0});
  // With its arc point at (-1, 1), on the far side, the arc takes the other three quarters: 2 * 3
  // pi / 2 = 3 pi.
  longWay->setArcPoint({-1, 1, 0});
  OdDb3PointAngularDimensionPtr threePoint = AddNew<OdDb3PointAngularDimension>();
  threePoint->setCenterPoint({1, 1, 0});
  // The rays from (1, 1) point along +x and +y, a right angle.
  threePoint->setXLine1Point({5, 1, 0});
  threePoint->setXLine2Point({1, 2, 0});
  threePoint->setArcPoint({3, 3, 0});
  // Its arc point outside the quarter between the two points: the rest of the turn.
  OdDb3PointAngularDimensionPtr reflex = AddNew<OdDb3PointAngularDimension>();
  reflex->setCenterPoint({1, 1, 0});
  reflex->setXLine1Point({5, 1, 0});
  reflex->setXLine2Point({1, 2, 0});
  reflex->setArcPoint({0, 0, 0});
  OdDb2LineAngularDimensionPtr twoLine = AddNew<OdDb2LineAngularDimension>();
  // The lines run along +x and at 45 degrees, so the angle between them is pi / 4. The wide case
  // below measures pi - pi / 4 = 3 pi / 4.
  twoLine->setXLine1Start({0, 0, 0});
  twoLine->setXLine1End({2, 0, 0});
  twoLine->setXLine2Start({0, 0, 0});
  twoLine->setXLine2End({1, 1, 0});
  // Its arc point beyond the first line's start: the sector between that
  // line's backward ray and the second line.
  OdDb2LineAngularDimensionPtr wide = AddNew<OdDb2LineAngularDimension>();
  wide->setXLine1Start({0, 0, 0});
  wide->setXLine1End({2, 0, 0});
  wide->setXLine2Start({0, 0, 0});
  wide->setXLine2End({1, 1, 0});
  wide->setArcPoint({-1, 1, 0});
  OdDbRadialDimensionPtr radial = AddNew<OdDbRadialDimension>();
  radial->setCenter({1, 1, 0});
  // The radius is the distance from (1, 1) to (4, 5): sqrt(9 + 16) = 5.
  radial->setChordPoint({4, 5, 0});
  OdDbDiametricDimensionPtr diametric = AddNew<OdDbDiametricDimension>();
  diametric->setChordPoint({0, 0, 0});
  diametric->setFarChordPoint({0, 6, 0});
  OdDbOrdinateDimensionPtr ordinate = AddNew<OdDbOrdinateDimension>();
  ordinate->setOrigin({1, 1, 0});
  // By default the ordinate measures the y difference from the origin, 8 - 1 = 7. After useXAxis
  // it measures the x difference, 4 - 1 = 3.
  ordinate->setDefiningPoint({4, 8, 0});
  struct Case {
    const OdDbObject* object;
    double measurement;
  } const cases[] = {
      {aligned.get(), 5.0},          {rotated.get(), 3.0},         {upright.get(), 4.0},
      {arc.get(), OdaPI},            {longWay.get(), 3 * OdaPI},   {threePoint.get(), OdaPI / 2},
      {reflex.get(), 3 * OdaPI / 2},
      {twoLine.get(), OdaPI / 4},    {wide.get(), 3 * OdaPI / 4},  {radial.get(), 5.0},
      {diametric.get(), 6.0},
      {ordinate.get(), 7.0},
  };
  for (double ucs : {0.0, 30.0}) {
    // Rotating the UCS by 30 degrees about (2, 2, 0) must leave every measurement as it was.
    RotateUcs(ucs, {2, 2, 0});
    for (const Case& c : cases)
      EXPECT_NEAR(Number(c.object, "Measurement"), c.measurement, 1e-9) << CppClassName(typeid(*c.object)) << " " << ucs;
  }
  ordinate->useXAxis();
  EXPECT_NEAR(Number(ordinate.get(), "Measurement"), 3.0, 1e-9);
}

// One dispatch inside the shared rows: the same answer whichever kind the
// palette shows first.
TEST_F(DimensionKindsTest, AngularDimensionsSuppressZerosInDimazinAndOthersInDimzin) {
  OdDbAlignedDimensionPtr aligned = AddAligned({0, 0, 0}, {1, 0, 0});
  OdDb2LineAngularDimensionPtr twoLine = AddNew<OdDb2LineAngularDimension>();
  OdDb3PointAngularDimensionPtr threePoint = AddNew<OdDb3PointAngularDimension>();
  // The aligned dimension reads dimzin and the angular ones read dimazin. The 3-point dimension's
  // dimzin of 12 therefore does not make its leading zeros "Yes".
  aligned->setDimzin(4);
  twoLine->setDimazin(1);
  threePoint->setDimzin(12);
  // The second round repeats the reads after every kind has been read once.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(CurrentLabel(Get(aligned.get(), "Suppress leading zeros")), "Yes");
    EXPECT_EQ(CurrentLabel(Get(twoLine.get(), "Suppress leading zeros")), "Yes");
    EXPECT_EQ(CurrentLabel(Get(threePoint.get(), "Suppress leading zeros")), "No");
    EXPECT_EQ(Tags(Get(threePoint.get(), "Suppress trailing zeros")), (std::vector<long>{2, 2}));
  }
  // The angular row writes dimazin; dimzin keeps its 12.
  EXPECT_EQ(Set(threePoint.get(), "Suppress trailing zeros", Element("Yes", 2)), kFxSetApplied);
  EXPECT_EQ(threePoint->dimazin(), 2);
  EXPECT_EQ(threePoint->dimzin(), 12);
  EXPECT_EQ(Set(threePoint.get(), "Suppress trailing zeros", Element("Yes", 8)), kFxSetApplied);
  EXPECT_EQ(threePoint->dimazin(), 2) << "the linear mask names no element of an angular list";
  // Choosing "No" with tag 4 clears that bit in dimzin, so 4 becomes 0; dimazin is not touched.
  EXPECT_EQ(Set(aligned.get(), "Suppress leading zeros", Element("No", 4)), kFxSetApplied);
  EXPECT_EQ(aligned->dimzin(), 0);
  EXPECT_EQ(aligned->dimazin(), 0);
}

TEST_F(DimensionKindsTest, AnglePrecisionFollowsDimdecWhileDimadecIsNegative) {
  OdDb2LineAngularDimensionPtr d = AddNew<OdDb2LineAngularDimension>();
  // A negative dimadec makes the precision row read and write dimdec. The shown tag 3 is dimdec's
  // value.
  d->setDimadec(-1);
  d->setDimdec(3);
  d->setDimaunit(1);
  const CFxVariant list = Get(d.get(), "Angle precision");
  EXPECT_EQ(CurrentTag(list), 3);
  EXPECT_EQ(CurrentLabel(list), "0d00'000\"");
  EXPECT_EQ(Set(d.get(), "Angle precision", Choose(5)), kFxSetApplied);
  EXPECT_EQ(d->dimdec(), 5);
  EXPECT_EQ(d->dimadec(), -1);
  // Once dimadec is no longer negative, the same row writes dimadec itself.
  d->setDimadec(1);
  EXPECT_EQ(Set(d.get(), "Angle precision", Choose(2)), kFxSetApplied);
  EXPECT_EQ(d->dimadec(), 2);
  d->setDimaunit(4);
  EXPECT_EQ(CurrentTag(Get(d.get(), "Angle format")), 0) << "4 reads as decimal degrees";
}

TEST_F(DimensionKindsTest, TwoArrowsSeparateOnFirstChoiceAndChangeOneEnd) {
  OdDbAlignedDimensionPtr d = AddAligned({0, 0, 0}, {1, 0, 0});
  const OdDbObjectId dot = OdDmUtil::getArrowId(L"_Dot", db.get());
  // One dimblk sets both arrows, so Arrow 2 shows the Dot tag 3.
  d->setDimblk(dot);
  EXPECT_EQ(CurrentTag(Get(d.get(), "Arrow 2")), 3);
  // Changing one end switches to separate arrows. dimsah is set, dimblk is cleared, and the other
  // end keeps the dot in dimblk2.
  EXPECT_EQ(Set(d.get(), "Arrow 1", Element("Open", 6)), kFxSetApplied);
  EXPECT_TRUE(d->dimsah());
  EXPECT_TRUE(d->dimblk().isNull());
  EXPECT_EQ(CurrentTag(Get(d.get(), "Arrow 1")), 6);
  EXPECT_EQ(d->dimblk2(), dot);
  // "Custom arrow" itself and tags of no entry change nothing more.
  const std::string before = odFieldsSnapshot(*d);
  // Setting these is reported as applied, yet the snapshot shows that no field changed.
  for (const CFxVariant& value : {Element("Custom arrow", 20), Choose(21), Choose(-1)})
    EXPECT_EQ(Set(d.get(), "Arrow 2", value), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*d), before);
}

TEST_F(DimensionKindsTest, OneArrowWritesBothEndsAndReadsItsOwnEnd) {
  OdDbRadialDimensionPtr radial = AddNew<OdDbRadialDimension>();
  OdDbRadialDimensionLargePtr large = AddNew<OdDbRadialDimensionLarge>();
  // A single Arrow row sets dimsah and writes the same block to both ends.
  EXPECT_EQ(Set(radial.get(), "Arrow", Element("Dot", 3)), kFxSetApplied);
  const OdDbObjectId dot = OdDmUtil::getArrowId(L"_Dot", db.get());
  EXPECT_TRUE(radial->dimsah());
  EXPECT_EQ(radial->dimblk1(), dot);
  EXPECT_EQ(radial->dimblk2(), dot);
  const OdDbObjectId open = OdDmUtil::getArrowId(L"_Open", db.get());
  // Both kinds get different blocks at the two ends. The radial one reads its second end, Dot, and
  // the large one its first, Open.
  for (OdDbDimension* d : {static_cast<OdDbDimension*>(radial.get()), static_cast<OdDbDimension*>(large.get())}) {
    d->setDimsah(true);
    d->setDimblk1(open);
    d->setDimblk2(dot);
  }
  EXPECT_EQ(CurrentLabel(Get(radial.get(), "Arrow")), "Dot");
  EXPECT_EQ(CurrentLabel(Get(large.get(), "Arrow")), "Open");
}

TEST_F(DimensionKindsTest, CenterMarkKeepsItsKindInTheSignOfDimcen) {
  OdDbDiametricDimensionPtr d = AddNew<OdDbDiametricDimension>();
  // A zero dimcen means no mark, and then the size row is read-only.
  d->setDimcen(0.0);
  EXPECT_TRUE(IsReadOnly(d.get(), "CenterMark size"));
  EXPECT_EQ(Set(d.get(), "CenterMark", Choose(1)), kFxSetApplied);
  // A negative dimcen keeps the second kind of mark, with the size as its magnitude: choice 1
  // gives -0.09.
  EXPECT_DOUBLE_EQ(d->dimcen(), -0.09);
  EXPECT_FALSE(IsReadOnly(d.get(), "CenterMark size"));
  EXPECT_EQ(Set(d.get(), "CenterMark size", CFxVariant(0.2, true)), kFxSetApplied);
  // The size is written with the current sign and read back as its magnitude.
  EXPECT_DOUBLE_EQ(d->dimcen(), -0.2);
  EXPECT_EQ(Number(d.get(), "CenterMark size"), 0.2);
  // A zero size is refused, with one message.
  EXPECT_EQ(Set(d.get(), "CenterMark size", CFxVariant(0.0, true)), kFxSetRefused);
  const std::vector<CFxRecordedMessage> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.toStdString(), "Value must be positive");
  EXPECT_EQ(Set(d.get(), "CenterMark", Choose(0)), kFxSetApplied);
  // Choice 0 flips the sign and keeps the magnitude. The unknown tag 7 changes nothing, and choice
  // 2 writes zero.
  EXPECT_DOUBLE_EQ(d->dimcen(), 0.2);
  EXPECT_EQ(Set(d.get(), "CenterMark", Choose(7)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(d->dimcen(), 0.2);
  EXPECT_EQ(Set(d.get(), "CenterMark", Choose(2)), kFxSetApplied);
  EXPECT_EQ(d->dimcen(), 0.0);
}

TEST_F(DimensionKindsTest, ExtensionArcOfRadialAndDiametricOnly) {
  OdDbRadialDimensionPtr radial = AddNew<OdDbRadialDimension>();
  OdDbRadialDimensionLargePtr large = AddNew<OdDbRadialDimensionLarge>();
  EXPECT_EQ(CurrentLabel(Get(radial.get(), "Ext line")), "Off");
  EXPECT_EQ(Set(radial.get(), "Ext line", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(radial->extArcOn());
  // The large radial kind has no value in this row. Setting it is reported as applied but changes
  // no field.
  EXPECT_EQ(Get(large.get(), "Ext line").GetType(), CFxVariant::kAuto);
  const std::string before = odFieldsSnapshot(*large);
  EXPECT_EQ(Set(large.get(), "Ext line", Choose(1)), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*large), before);
}

TEST_F(DimensionKindsTest, UnitRowsCheckTheirNumbersAndFollowTheirSwitches) {
  OdDbRotatedDimensionPtr d = AddRotated({0, 0, 0}, {1, 0, 0}, 0.0);
  struct Case {
    const char* row;
    double value;
    long result;
    const char* message;
  } const cases[] = {
      {"Dim scale linear", 0.0, kFxSetRefused, "Value must be non-zero"},
      {"Dim scale linear", -1.0, kFxSetApplied, nullptr},
      {"Alt scale", 0.0, kFxSetRefused, "Value must be positive"},
      {"Alt round", 0.0, kFxSetApplied, nullptr},
      {"Alt round", -0.5, kFxSetRefused, "Value must be positive"},
      {"ExtLine ext", -0.5, kFxSetRefused, "Value must be non-negative"},
      {"Alt scale", std::nan(""), kFxSetRefused, nullptr},
  };
  d->setDimalt(true);  // the alternate units' rows take values
  for (const Case& c : cases) ExpectSet(d.get(), c.row, CFxVariant(c.value, true), c.result, c.message);
  // With alternate units off, their rows are read-only, but the switch itself stays editable.
  d->setDimalt(false);
  EXPECT_FALSE(IsReadOnly(d.get(), "Alt enabled"));
  for (const char* row : {"Alt format", "Alt precision", "Alt suffix", "Alt suppress zeros inches"})
    EXPECT_TRUE(IsReadOnly(d.get(), row)) << row;
  EXPECT_EQ(Set(d.get(), "Alt enabled", Choose(1)), kFxSetApplied);
  EXPECT_FALSE(IsReadOnly(d.get(), "Alt format"));
  for (int unit : {1, 2, 3, 4, 5, 6}) {
    d->setDimlunit(OdInt16(unit));
    // Only dimlunit 4 and 5 make the fractional type editable.
    EXPECT_EQ(IsReadOnly(d.get(), "Fractional type"), unit != 4 && unit != 5) << unit;
  }
  // The fixed length stays read-only until the fixed switch is set to tag 1.
  EXPECT_TRUE(IsReadOnly(d.get(), "ExtLine fixed length"));
  EXPECT_EQ(Set(d.get(), "ExtLine fixed", Choose(1)), kFxSetApplied);
  EXPECT_FALSE(IsReadOnly(d.get(), "ExtLine fixed length"));
}

TEST_F(DimensionKindsTest, FeetAndInchesRemapTheTwoLowBitsAndKeepTheOthers) {
  OdDbAlignedDimensionPtr d = AddAligned({0, 0, 0}, {1, 0, 0});
  // Rows: the low bits before; columns: feet Yes, feet No, inches Yes, inches No.
  const int after[4][4] = {{0, 2, 0, 3}, {3, 1, 2, 1}, {0, 2, 2, 1}, {3, 1, 0, 3}};
  const char* rows[] = {"Suppress zero feet", "Suppress zero feet", "Suppress zero inches", "Suppress zero inches"};
  for (int bits = 0; bits < 4; ++bits)
    for (int column = 0; column < 4; ++column) {
      // Bit 8 is set throughout, to show that bits other than the two low ones survive the remap.
      d->setDimzin(OdInt16(8 | bits));
      // Even columns choose Yes with tag 1, odd columns choose No with tag 0.
      const bool yes = column % 2 == 0;
      EXPECT_EQ(Set(d.get(), rows[column], Element(yes ? "Yes" : "No", yes ? 1 : 0)), kFxSetApplied);
      EXPECT_EQ(d->dimzin(), 8 | after[bits][column]) << rows[column] << " from " << bits;
    }
}

TEST_F(DimensionKindsTest, OnOffPairsShowTheirSenseAndOtherTagsChangeNothing) {
  OdDbAlignedDimensionPtr d = AddAligned({0, 0, 0}, {1, 0, 0});
  d->setDimsd1(true);
  d->setDimtofl(true);
  // dimsd1 true reads "Off" because the row shows whether the line is drawn. dimtofl true reads
  // "On".
  EXPECT_EQ(CurrentLabel(Get(d.get(), "DimLine 1")), "Off");
  EXPECT_EQ(CurrentLabel(Get(d.get(), "DimLine forced")), "On");
  EXPECT_EQ(Set(d.get(), "DimLine 1", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(d->dimsd1());
  EXPECT_EQ(CurrentLabel(Get(d.get(), "DimLine 1")), "On");
  const std::string before = odFieldsSnapshot(*d);
  // Tag 2 names neither element, so nothing changes.
  EXPECT_EQ(Set(d.get(), "DimLine 1", Choose(2)), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*d), before);
}

TEST_F(DimensionKindsTest, LinetypeListsOfferTheDrawingsLinetypesAndRefuseOthers) {
  OdDbAlignedDimensionPtr d = AddAligned({0, 0, 0}, {1, 0, 0});
  const OdDbObjectId dashed = AddLinetype(L"DASHED");
  const CFxVariant list = Get(d.get(), "DimLine LStyle");
  bool offered = false;
  // The row offers the drawing's linetypes, each tagged with its object id.
  for (const CFxVariantCollectionElement& e : list.GetCollection().GetElements())
    offered = offered || (e.GetValue().GetString() == QLatin1String("DASHED") && e.GetTag().GetId() == dashed);
  EXPECT_TRUE(offered);
  EXPECT_EQ(Set(d.get(), "ExtLine 2 LStyle",
                CFxVariant(CFxVariantCollectionElement(CFxVariant("DASHED"), CFxVariant(dashed)))),
            kFxSetApplied);
  EXPECT_EQ(d->getDimExt2Linetype(), dashed);
  const std::string before = odFieldsSnapshot(*d);
  // The id of a dimension style is no linetype, so it is refused and nothing changes.
  EXPECT_EQ(Set(d.get(), "ExtLine 1 LStyle",
                CFxVariant(CFxVariantCollectionElement(CFxVariant("x"), CFxVariant(db->getDimStyleStandardId())))),
            kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*d), before);
}

TEST_F(DimensionKindsTest, AnnotativeRowMakesADimensionAnnotativeWithItsScaleFromTheSheet) {
  OdDbAlignedDimensionPtr d = AddAligned({0, 0, 0}, {1, 0, 0});
  d->setDimscale(2.0);
  // Making the dimension annotative resets dimscale from 2 to 1. The overall scale then becomes
  // read-only, and the "Annotative Scale" row appears.
  EXPECT_EQ(Set(d.get(), "Annotative", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(CFxObjectAnnotationContext::IsAnnotative(d->objectId()));
  EXPECT_EQ(d->dimscale(), 1.0);
  EXPECT_TRUE(IsReadOnly(d.get(), "Dim scale overall"));
  EXPECT_NE(Row(d.get(), "Annotative Scale"), nullptr);
  EXPECT_EQ(Set(d.get(), "Annotative", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(CFxObjectAnnotationContext::IsAnnotative(d->objectId()));
}

TEST_F(DimensionKindsTest, LeaderVerticesAreCheckedAndEditedOneAtATime) {
  OdDbLeaderPtr leader = AddLeader();
  EXPECT_EQ(Tags(Get(leader.get(), "Vertex")).size(), 3u);
  // The vertex rows take the vertex index as a context value, so only vertex 1 moves.
  EXPECT_EQ(Set(leader.get(), "Vertex y", CFxVariant(5.0, true), CFxVariant(1L)), kFxSetApplied);
  EXPECT_EQ(leader->vertexAt(1), OdGePoint3d(2, 5, 0));
  EXPECT_EQ(leader->vertexAt(0), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(leader->vertexAt(2), OdGePoint3d(4, 2, 0));
  const std::string before = odFieldsSnapshot(*leader);
  // An index below 0 or past the last vertex, a double or an empty variant reads as kAuto and is
  // refused.
  for (const CFxVariant& context : {CFxVariant(-1L), CFxVariant(3L), CFxVariant(1.0, false), CFxVariant()}) {
    EXPECT_EQ(Get(leader.get(), "Vertex x", context).GetType(), CFxVariant::kAuto) << context;
    EXPECT_EQ(Set(leader.get(), "Vertex x", CFxVariant(1.0, true), context), kFxSetRefused) << context;
  }
  EXPECT_EQ(odFieldsSnapshot(*leader), before);
  // After a 90 degree UCS turn, vertex 2 at (4, 2) reads in UCS axes as x = 2 and y = -4.
  RotateUcs(90);
  EXPECT_NEAR(Number(leader.get(), "Vertex x", CFxVariant(2L)), 2.0, 1e-9);
  EXPECT_NEAR(Number(leader.get(), "Vertex y", CFxVariant(2L)), -4.0, 1e-9);
}

TEST_F(DimensionKindsTest, LeaderTypeArrowAndNumbers) {
  OdDbLeaderPtr leader = AddLeader();
  struct Case {
    long tag;
    bool spline, arrow;
  } const cases[] = {{3, true, true}, {1, true, false}, {2, false, true}, {0, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(Set(leader.get(), "Type", Choose(c.tag)), kFxSetApplied);
    EXPECT_EQ(leader->isSplined(), c.spline) << c.tag;
    EXPECT_EQ(leader->hasArrowHead(), c.arrow) << c.tag;
    EXPECT_EQ(CurrentTag(Get(leader.get(), "Type")), c.tag);
  }
  EXPECT_EQ(Set(leader.get(), "Arrow", Element("Dot", 3)), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(Get(leader.get(), "Arrow")), "Dot");
  EXPECT_EQ(Set(leader.get(), "Arrow", Element("Closed filled", 0)), kFxSetApplied);
  // Closed filled, tag 0, clears the leader's arrow block.
  EXPECT_TRUE(leader->dimldrblk().isNull());
  const std::string before = odFieldsSnapshot(*leader);
  // Unknown tags and "Custom arrow" are reported as applied yet change nothing. A negative size is
  // refused with one message, while zero is accepted.
  for (long tag : {-1L, 4L, 21L}) EXPECT_EQ(Set(leader.get(), "Type", Choose(tag)), kFxSetApplied);
  EXPECT_EQ(Set(leader.get(), "Arrow", Element("Custom arrow", 20)), kFxSetApplied);
  EXPECT_EQ(Set(leader.get(), "Arrow size", CFxVariant(-0.5, true)), kFxSetRefused);
  const std::vector<CFxRecordedMessage> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text.toStdString(), "Value must be non-negative");
  EXPECT_EQ(odFieldsSnapshot(*leader), before);
  EXPECT_EQ(Set(leader.get(), "Arrow size", CFxVariant(0.0, true)), kFxSetApplied);
  EXPECT_EQ(leader->dimasz(), 0.0);
}

TEST_F(DimensionKindsTest, StyleChangeOfLeadersAndFramesFollowsTheStylesScaling) {
  const OdDbObjectId annotative = AddStyle(L"Annotative", true);
  const OdDbObjectId plain = AddStyle(L"Plain", false);
  OdDbLeaderPtr leader = AddLeader();
  OdDbFcfPtr frame = AddNew<OdDbFcf>();
  EXPECT_EQ(Set(leader.get(), "DimStyle", CFxVariant(annotative)), kFxSetApplied);
  EXPECT_EQ(Set(frame.get(), "Dim style", CFxVariant(annotative)), kFxSetApplied);
  for (const OdDbEntity* object : {static_cast<const OdDbEntity*>(leader.get()), static_cast<const OdDbEntity*>(frame.get())})
    EXPECT_TRUE(CFxObjectAnnotationContext::IsAnnotative(object->objectId()));
  // Taking the annotative style makes both objects annotative and sets dimscale to 0.
  EXPECT_EQ(leader->dimscale(), 0.0);
  EXPECT_EQ(frame->dimscale(), 0.0);

  OdDbLeaderPtr halfScale = AddLeader();
  MakeAnnotativeAt(halfScale.get(), "1:2");
  EXPECT_EQ(Set(halfScale.get(), "DimStyle", CFxVariant(plain)), kFxSetApplied);
  EXPECT_FALSE(CFxObjectAnnotationContext::IsAnnotative(halfScale->objectId()));
  // Leaving annotation at the 1:2 scale for a plain style gives dimscale 2, and the style is
  // changed.
  EXPECT_EQ(halfScale->dimscale(), 2.0);
  EXPECT_EQ(halfScale->dimensionStyle(), plain);

  // A scale the drawing does not know, or whose factor is no positive
  // number, counts as 1:1.
  db->AddAnnotationScale(QStringLiteral("1:0"), 1.0, 0.0);
  db->AddAnnotationScale(QStringLiteral("0:1"), 0.0, 1.0);
  for (const char* scale : {"missing", "1:0", "0:1"}) {
    OdDbFcfPtr scaled = AddNew<OdDbFcf>();
    MakeAnnotativeAt(scaled.get(), scale);
    EXPECT_EQ(Set(scaled.get(), "Dim style", CFxVariant(plain)), kFxSetApplied);
    EXPECT_EQ(scaled->dimscale(), 1.0) << scale;
  }

  const std::string before = odFieldsSnapshot(*frame);
  // A text style id is refused. A null id is reported as applied but changes nothing.
  EXPECT_EQ(Set(frame.get(), "Dim style", CFxVariant(db->getTextStyleStandardId())), kFxSetRefused);
  EXPECT_EQ(Set(frame.get(), "Dim style", CFxVariant(OdDbObjectId())), kFxSetApplied);
  EXPECT_EQ(odFieldsSnapshot(*frame), before);
}

TEST_F(DimensionKindsTest, FrameTextHeightAndStyleAreChecked) {
  OdDbFcfPtr frame = AddNew<OdDbFcf>();
  const std::string before = odFieldsSnapshot(*frame);
  // A zero height is refused with one message, and the dim style id is refused as a text style,
  // leaving every field unchanged.
  EXPECT_EQ(Set(frame.get(), "Text height", CFxVariant(0.0, true)), kFxSetRefused);
  EXPECT_EQ(TakeMessages().size(), 1u);
  EXPECT_EQ(Set(frame.get(), "TextStyle", CFxVariant(db->getDimStyleStandardId())), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*frame), before);
  EXPECT_EQ(Set(frame.get(), "Text height", CFxVariant(0.3, true)), kFxSetApplied);
  EXPECT_EQ(frame->dimtxt(), 0.3);
  // Position X writes only the x of the location.
  EXPECT_EQ(Set(frame.get(), "Position X", CFxVariant(4.0, true)), kFxSetApplied);
  EXPECT_EQ(frame->location(), OdGePoint3d(4, 0, 0));
}

TEST_F(DimensionKindsTest, ListingsOfTheKinds) {
  OdDbRotatedDimensionPtr rotated = AddRotated({0, 0, 0}, {3, 4, 0}, 0.0);
  const std::vector<std::string> rotatedLines = Listing(rotated.get());
  // Each listed line is a type letter and its label; "2st" is the label as printed.
  EXPECT_EQ(std::vector<std::string>(rotatedLines.begin(), rotatedLines.begin() + 6),
            (std::vector<std::string>{"S Annotative", "B related", "S type", "P 1st extension defining point",
                                      "P 2st extension defining point", "P defining point"}));
  OdDb3PointAngularDimensionPtr threePoint = AddNew<OdDb3PointAngularDimension>();
  threePoint->setDimasz(1.0);
  EXPECT_EQ(Listing(threePoint.get()),
            (std::vector<std::string>{"B related", "S type", "P 1st extension defining point",
                                      "P 2st extension defining point", "P arc center defining point",
                                      "P dimension arc defining point", "P default text position", "S default text",
                                      "S DimensionStyle"}));
  OdDbRadialDimensionPtr radial = AddNew<OdDbRadialDimension>();
  radial->setDimasz(1.0);
  EXPECT_EQ(Listing(radial.get()),
            (std::vector<std::string>{"S Annotative", "S type", "P center defining point", "P defining point",
                                      "P default text position", "S default text", "S DimensionStyle", "I DIMTMOVE",
                                      "B DIMUPT", "S Dimension style overrides", "S DIMASZ"}));
  OdDbFcfPtr frame = AddNew<OdDbFcf>();
  EXPECT_EQ(Listing(frame.get()),
            (std::vector<std::string>{"S Annotative", "P Position", "S text", "S DimensionStyle"}));
}

TEST_F(DimensionKindsTest, LeaderListingStopsItsVerticesAtTheLineLimit) {
  OdDbLeaderPtr leader = AddLeader();
  leader->setDimasz(1.0);
  EXPECT_EQ(Listing(leader.get()),
            (std::vector<std::string>{"S Annotative", "B related", "S type", "V Normal", "V Horizontal direction",
                                      "P Vertex", "P Vertex", "P Vertex", "B Hook Line", "B Arrow",
                                      "S DimensionStyle", "S Dimension style overrides", "S DIMASZ"}));
  // Stopped after the second vertex: nothing more is printed.
  RecordingContext full(db.get());
  List(leader.get(), full);
  // The header's length is the full listing's line count minus its own lines. Header + 7 therefore
  // lets exactly seven own lines through, ending at the second vertex.
  const size_t header = full.Lines().size() - full.OwnLines().size();
  const std::vector<std::string> cut = Listing(leader.get(), int(header + 7));
  EXPECT_EQ(cut, (std::vector<std::string>{"S Annotative", "B related", "S type", "V Normal",
                                           "V Horizontal direction", "P Vertex", "P Vertex"}));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
