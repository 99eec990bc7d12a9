// Block references and multiple inserts: units and scaling, changes that
// carry attributes and extended data along, attribute rows, dynamic block
// rows, clouds, the annotative group and the linetype scale rule.
#include "support/ModuleHost.h"

#include "SampleBuilder.h"

#include "DbField.h"
#include "FxDynBlocks.h"
#include "testing/OdTestHooks.h"
#include "DbPolyline.h"

#include <cmath>

using namespace fxtest;

namespace {

// The fixture adds block, reference and attribute builders, and a row lookup that can tell apart
// rows sharing one name.
class BlockTest : public DrawingTest {
protected:
  // held is static, so without this reset it would keep the last rows container alive into the
  // next test. Both it and the provider's rows are let go before the base teardown runs.
  void TearDown() override {
    held = CKestrelonContainerPtr();
    ReleaseRows();
    DrawingTest::TearDown();
  }

  // Builds a block around the given point pair, then opens the record for write to set its insert
  // units and scaling. By default the units are undefined and any scaling is allowed.
  OdDbObjectId AddBlock(const wchar_t* name, OdDb::UnitsValue units = OdDb::kUnitsUndefined,
                        OdDbBlockTableRecord::BlockScaling scaling = OdDbBlockTableRecord::kAny) {
    FxSampleBuilder b(db.get());
    const OdDbObjectId id = b.addBlock(name, {{{0, 0, 0}, {1, 0, 0}}});
    OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(obj.get());
    block->setBlockInsertUnits(units);
    block->setBlockScaling(scaling);
    return id;
  }

  // The reference kind is a parameter, so the same helper also makes multiple inserts. The default
  // insertion point is (10,20,0).
  template <class Ref = OdDbBlockReference>
  OdSmartPtr<Ref> AddReference(const OdDbObjectId& block, const OdGePoint3d& at = OdGePoint3d(10, 20, 0)) {
    OdSmartPtr<Ref> ref = Ref::createObject();
    ref->setBlockTableRecord(block);
    ref->setPosition(at);
    return Add(ref);
  }

  // Appending must yield a valid id, or the test fails here. The attribute is returned downgraded
  // for reading, so callers that change it must upgrade it first and downgrade it afterwards.
  OdDbAttributePtr AddAttribute(OdDbBlockReference* ref, const wchar_t* tag, const wchar_t* value,
                                const OdGePoint3d& at = OdGePoint3d(11, 20, 0)) {
    OdDbAttributePtr attribute = OdDbAttribute::createObject();
    attribute->setDatabaseDefaults(db.get());
    attribute->setTag(tag);
    attribute->setTextString(value);
    attribute->setPosition(at);
    EXPECT_FALSE(ref->appendAttribute(attribute.get()).isNull());
    attribute->downgradeOpen();
    return attribute;
  }

  // The n-th row of that name (0 for the first).
  static const CFxPropertyDescription* NthRow(const OdDbObject* object, const char* name, int n) {
    Row(object, name);  // keeps the rows alive until the next lookup
    // Storing the container in held keeps the returned row pointer valid after this function
    // returns.
    CKestrelonContainerPtr rows = Rows(object);
    held = rows;
    // Names are compared exactly, so "NOTE" and "note" count as different rows. n is counted down
    // on each match, and the match on which it reaches 0 is returned.
    for (int i = 0; i < rows->GetCount(); ++i)
      if (rows->GetAt(i)->GetName() == QLatin1String(name) && n-- == 0) return rows->GetAt(i);
    // Returns null when fewer than n + 1 rows carry the name.
    return nullptr;
  }
  static CKestrelonContainerPtr held;

  static std::string Snapshot(const OdDbObject& object) { return odFieldsSnapshot(object); }
};
CKestrelonContainerPtr BlockTest::held;

// Compares each coordinate separately to within 1e-9.
void ExpectPoint(const OdGePoint3d& actual, const OdGePoint3d& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// factor is the scale the block's units give within the drawing. The reference stores its scales
// multiplied by factor, and the scale rows show them with factor divided out. For example, with
// factor 0.001 and stored scales (0.002, 0.003, 0.001), Scale X shows 2. Setting it to 4 stores
// 0.004 and leaves sy at 0.003.
TEST_F(BlockTest, BlockUnitsScaleWhatTheScaleRowsShow) {
  struct Case {
    int drawing;
    OdDb::UnitsValue block;
    double factor;
    const char* units;
  } cases[] = {
      {6, OdDb::kUnitsMillimeters, 0.001, "Millimeters"},
      {4, OdDb::kUnitsMeters, 1000.0, "Meters"},
      {0, OdDb::kUnitsMillimeters, 1.0, "Millimeters"},  // a unitless drawing
      {6, OdDb::kUnitsUndefined, 1.0, "Unitless"},
  };
  // Gives every block its own name: "1", "2", and so on.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.units);
    // INSUNITS is set before the block and reference exist, so the unit scale comes from the
    // drawing as it is at that point.
    db->setINSUNITS(c.drawing);
    OdDbBlockReferencePtr ref = AddReference(AddBlock(std::to_wstring(++n).c_str(), c.block));
    ref->setScaleFactors(OdGeScale3d(2 * c.factor, 3 * c.factor, 1 * c.factor));
    EXPECT_DOUBLE_EQ(Number(ref.get(), "Block Unit Scale"), c.factor);
    EXPECT_EQ(Get(ref.get(), "Block Units").GetString(), QLatin1String(c.units));
    EXPECT_DOUBLE_EQ(Double(ref.get(), "Scale X"), 2.0);
    EXPECT_DOUBLE_EQ(Double(ref.get(), "Scale Y"), 3.0);
    EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(4.0, false)), kFxSetApplied);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, 4 * c.factor);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sy, 3 * c.factor);
  }
}

// A uniformly scaled definition takes its scale only through X. Y and Z are read-only, and one
// value sets all three axes. Without uniform scaling, Y can be set on its own.
TEST_F(BlockTest, UniformDefinitionsTakeOneScaleOnEveryAxis) {
  OdDbBlockReferencePtr uniform = AddReference(AddBlock(L"U", OdDb::kUnitsUndefined, OdDbBlockTableRecord::kUniform));
  EXPECT_FALSE(IsReadOnly(uniform.get(), "Scale X"));
  EXPECT_TRUE(IsReadOnly(uniform.get(), "Scale Y"));
  EXPECT_TRUE(IsReadOnly(uniform.get(), "Scale Z"));
  EXPECT_EQ(Set(uniform.get(), "Scale X", CFxVariant(2.0, false)), kFxSetApplied);
  EXPECT_EQ(uniform->scaleFactors(), OdGeScale3d(2, 2, 2));

  OdDbBlockReferencePtr free = AddReference(AddBlock(L"F"));
  EXPECT_FALSE(IsReadOnly(free.get(), "Scale Y"));
  EXPECT_EQ(Set(free.get(), "Scale Y", CFxVariant(2.0, false)), kFxSetApplied);
  EXPECT_EQ(free->scaleFactors(), OdGeScale3d(1, 2, 1));
}

// The extended data is part of the snapshot, so each refused value must leave the reference, its
// attribute and its data exactly as they were.
TEST_F(BlockTest, RefusedScalesLeaveReferenceAttributesAndDataAlone) {
  db->newRegApp(L"SURVEY");
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  AddAttribute(ref.get(), L"A", L"1");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"SURVEY")));
  data.append(OdResBuf(kDxfXdWorldXCoord, OdGePoint3d(12, 21, 0)));
  ref->setXData(data);
  const std::string before = Snapshot(*ref);
  for (double value : {0.0, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    SCOPED_TRACE(value);
    // Messages are drained before each attempt, so only that attempt's messages are counted. Zero
    // alone yields the non-zero message; NaN and the infinities are refused without one.
    TakeMessages();
    EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(value, false)), kFxSetRefused);
    EXPECT_EQ(Snapshot(*ref), before);
    const auto messages = TakeMessages();
    if (value == 0.0) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, QStringLiteral("Value must be non-zero"));
    }
  }
  // A scale given as text is refused.
  EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(QStringLiteral("2"))), kFxSetRefused);
  EXPECT_EQ(Snapshot(*ref), before);
}

// The reference is annotative at 1:2, so its stored scale of 4 shows as 2 on the sheet.
TEST_F(BlockTest, AnAnnotativeReferenceShowsItsScaleOnTheSheet) {
  FxSampleBuilder b(db.get());
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"Arrow"));
  ref->setScaleFactors(OdGeScale3d(4, 4, 4));
  b.makeAnnotative(ref->objectId(), QStringLiteral("1:2"));
  EXPECT_DOUBLE_EQ(Double(ref.get(), "Scale X"), 2.0);
  const std::string before = Snapshot(*ref);
  // Setting the value already shown changes nothing.
  EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(2.0, false)), kFxSetApplied);
  EXPECT_EQ(Snapshot(*ref), before);
  // A new value changes this axis only; the others keep what they had.
  EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(3.0, false)), kFxSetApplied);
  EXPECT_EQ(ref->scaleFactors(), OdGeScale3d(6, 4, 4));
  EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(3.0, false)), kFxSetApplied);
  EXPECT_EQ(ref->scaleFactors(), OdGeScale3d(6, 4, 4));
}

// Rotating the reference from π/6 to π/2 turns everything by π/3 about (10,20). The attribute 2 to
// the right moves to (10 + 2cos, 20 + 2sin), and the one 3 above moves to (10 - 3sin, 20 + 3cos).
// Each attribute's own rotation also grows by π/3.
TEST_F(BlockTest, RotationTurnsTheAttributesAboutTheInsertionPoint) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"), OdGePoint3d(10, 20, 0));
  ref->setRotation(OdaPI / 6);
  OdDbAttributePtr attribute = AddAttribute(ref.get(), L"A", L"1", OdGePoint3d(12, 20, 0));
  OdDbAttributePtr second = AddAttribute(ref.get(), L"B", L"2", OdGePoint3d(10, 23, 0));
  EXPECT_EQ(Set(ref.get(), "Rotation", CFxVariant(OdaPI / 2, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(ref->rotation(), OdaPI / 2);
  const double turn = OdaPI / 3;
  ExpectPoint(attribute->position(), OdGePoint3d(10 + 2 * std::cos(turn), 20 + 2 * std::sin(turn), 0));
  ExpectPoint(second->position(), OdGePoint3d(10 - 3 * std::sin(turn), 20 + 3 * std::cos(turn), 0));
  EXPECT_NEAR(attribute->rotation(), turn, 1e-12);
  EXPECT_NEAR(second->rotation(), turn, 1e-12);
}

// A move of 5 along X carries the attribute from 12 to 17 and the world point in the extended data
// from 11 to 16. The distance entry, the third item after the application name and point, stays at
// 1.5.
TEST_F(BlockTest, MovingCarriesAttributesAndExtendedData) {
  db->newRegApp(L"SURVEY");
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"), OdGePoint3d(10, 20, 0));
  OdDbAttributePtr attribute = AddAttribute(ref.get(), L"A", L"1", OdGePoint3d(12, 20, 0));
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"SURVEY")));
  data.append(OdResBuf(kDxfXdWorldXCoord, OdGePoint3d(11, 21, 0)));
  data.append(OdResBuf(kDxfXdDist, 1.5));
  ref->setXData(data);
  EXPECT_EQ(Set(ref.get(), "Position X", CFxVariant(15.0, true)), kFxSetApplied);
  ExpectPoint(ref->position(), OdGePoint3d(15, 20, 0));
  ExpectPoint(attribute->position(), OdGePoint3d(17, 20, 0));
  const OdResBufArray moved = ref->xData(L"SURVEY");
  ExpectPoint(std::get<OdGePoint3d>(moved[1].value()), OdGePoint3d(16, 21, 0));
  EXPECT_DOUBLE_EQ(moved[2].getDouble(), 1.5);
}

// With the block turned by π/2, the attribute lies 2 along the block's X. A scale of 3 on X moves
// it to 6 along that axis, world (0,6,0). The attribute also runs along that axis, so the stretch
// lands on its width factor while its height and rotation stay as they were.
TEST_F(BlockTest, ScalingStretchesAlongTheReferencesOwnAxes) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"), OdGePoint3d(0, 0, 0));
  ref->setRotation(OdaPI / 2);  // the block's X runs along the world's Y
  OdDbAttributePtr attribute = AddAttribute(ref.get(), L"A", L"1", OdGePoint3d(0, 2, 0));
  attribute->upgradeOpen();
  attribute->setRotation(OdaPI / 2);  // written along the block's X
  attribute->downgradeOpen();
  const double height = attribute->height();
  EXPECT_EQ(Set(ref.get(), "Scale X", CFxVariant(3.0, false)), kFxSetApplied);
  ExpectPoint(attribute->position(), OdGePoint3d(0, 6, 0));
  EXPECT_NEAR(attribute->height(), height, 1e-12);
  EXPECT_NEAR(attribute->widthFactor(), 3.0, 1e-12);
  EXPECT_NEAR(attribute->rotation(), OdaPI / 2, 1e-12);
}

// The three attributes produce one row each. The exact-name lookup finds "NOTE" and "note" once
// each, and never a second time.
TEST_F(BlockTest, RowsOfAttributesSharingATagEachEditTheirOwn) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  OdDbAttributePtr first = AddAttribute(ref.get(), L"NOTE", L"one");
  AddAttribute(ref.get(), L"ROOM", L"101");
  OdDbAttributePtr second = AddAttribute(ref.get(), L"note", L"two");
  // The host asks for the per-object rows after the provider's own pass:
  // still one row per attribute.
  ASSERT_NE(NthRow(ref.get(), "NOTE", 0), nullptr);
  EXPECT_EQ(NthRow(ref.get(), "note", 0)->GetCategory(), QStringLiteral("BlockAttributes"));
  EXPECT_EQ(NthRow(ref.get(), "NOTE", 1), nullptr);
  EXPECT_EQ(NthRow(ref.get(), "ROOM", 1), nullptr);

  // The row for "note" reads and writes only its own attribute. "zwei" replaces "two", and "one"
  // on the other attribute is untouched.
  const CFxPropertyDescription* d = NthRow(ref.get(), "note", 0);
  EXPECT_EQ(CFxPropertyType::NameOf(d->GetType().GetCustomType()), QStringLiteral("kAttributeGUID"));
  EXPECT_EQ(d->GetDescription(), QStringLiteral("Specifies the BlockAttribute value."));
  EXPECT_EQ(d->GetGetMethod()(ref.get(), d, CFxVariant()).GetString(), QStringLiteral("two"));
  EXPECT_EQ(d->GetSetMethod()(ref.get(), d, CFxVariant(QStringLiteral("zwei")), CFxVariant()), kFxSetApplied);
  EXPECT_EQ(second->textString(), OdString(L"zwei"));
  EXPECT_EQ(first->textString(), OdString(L"one"));
}

TEST_F(BlockTest, ARowWhoseAttributeIsGoneShowsNothingAndTakesNothing) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  OdDbAttributePtr first = AddAttribute(ref.get(), L"NOTE", L"one");
  OdDbAttributePtr second = AddAttribute(ref.get(), L"NOTE", L"two");
  // The rows are fetched while both attributes exist. The second "NOTE" row is the one found when
  // the match counter n passes 1.
  CKestrelonContainerPtr rows = Rows(ref.get());
  const CFxPropertyDescription* secondRow = nullptr;
  for (int i = 0, n = 0; i < rows->GetCount(); ++i)
    if (rows->GetAt(i)->GetName() == QLatin1String("NOTE") && n++ == 1) secondRow = rows->GetAt(i);
  ASSERT_NE(secondRow, nullptr);
  // Once its attribute is erased, that row shows an empty value, turns read-only and refuses
  // edits. The first attribute keeps its text throughout.
  second->upgradeOpen();
  second->erase();
  second->downgradeOpen();
  EXPECT_TRUE(secondRow->GetGetMethod()(ref.get(), secondRow, CFxVariant()).IsEmpty());
  EXPECT_TRUE(secondRow->GetIsReadOnlyMethod()(ref.get(), secondRow));
  EXPECT_EQ(secondRow->GetSetMethod()(ref.get(), secondRow, CFxVariant(QStringLiteral("x")), CFxVariant()),
            kFxSetRefused);
  EXPECT_EQ(first->textString(), OdString(L"one"));
}

TEST_F(BlockTest, AttributesOnLockedLayersAreReadOnlyAndFieldsSurviveEdits) {
  const OdDbObjectId locked = AddLayer(L"Locked");
  {
    OdDbObjectPtr layer = locked.openObject(OdDb::kForWrite);
    OdDbLayerTableRecord::cast(layer.get())->setIsLocked(true);
  }
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  OdDbAttributePtr onLocked = AddAttribute(ref.get(), L"LOCKED", L"x");
  onLocked->upgradeOpen();
  onLocked->setLayer(locked);
  onLocked->downgradeOpen();
  // An attribute on a locked layer makes its row read-only, and a set through it is refused
  // without changing the text.
  EXPECT_TRUE(IsReadOnly(ref.get(), "LOCKED"));
  EXPECT_EQ(Set(ref.get(), "LOCKED", CFxVariant(QStringLiteral("y"))), kFxSetRefused);
  EXPECT_EQ(onLocked->textString(), OdString(L"x"));

  // The attribute starts empty, and the builder then gives it fields.
  OdDbAttributePtr withField = AddAttribute(ref.get(), L"DRAWN", L"");
  withField->upgradeOpen();
  FxSampleBuilder::addDrawnByFields(withField.get());
  withField->downgradeOpen();
  EXPECT_FALSE(IsReadOnly(ref.get(), "DRAWN"));
  // The text shows the evaluated value of the inline field code. The field object stored under
  // "TEXT" keeps the code, with a child-field index in place of the inline code.
  EXPECT_EQ(Set(ref.get(), "DRAWN", CFxVariant(QStringLiteral("Checked by %<\\AcVar Author>%"))), kFxSetApplied);
  EXPECT_EQ(withField->textString(), OdString(L"Checked by Ann"));
  OdDbObjectPtr field = withField->getField(L"TEXT").openObject();
  ASSERT_FALSE(OdDbField::cast(field.get()).isNull());
  EXPECT_EQ(OdDbField::cast(field.get())->getFieldCode(OdDbField::kFieldCode), OdString(L"Checked by %<\\_FldIdx 0>%"));
}

// NaN is refused for both the position and the rotation. The reference's snapshot stays as it was.
TEST_F(BlockTest, ARefusedMoveChangesNeitherReferenceNorAttributes) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  AddAttribute(ref.get(), L"A", L"1");
  const std::string before = Snapshot(*ref);
  for (const char* row : {"Position X", "Rotation"})
    EXPECT_EQ(Set(ref.get(), row, CFxVariant(std::nan(""), true)), kFxSetRefused) << row;
  EXPECT_EQ(Snapshot(*ref), before);
}

// A revision cloud as the host's cloud command leaves it.
class CloudTest : public BlockTest {
protected:
  // Builds a reference to an anonymous block carrying the cloud's data under PE_CLOUD. After the
  // application name come the shape text, two outline corners at (0,0,0) and (4,3,0), and a radius
  // of 0.5. Later tests read the second corner at index 3 and the radius at index 4.
  OdDbBlockReferencePtr AddCloud(const wchar_t* shape = L"RECTANGULAR") {
    OdDbBlockReferencePtr cloud = AddReference(AddBlock(L"*U9"), OdGePoint3d(0, 0, 0));
    db->newRegApp(L"PE_CLOUD");
    OdResBufArray data;
    data.append(OdResBuf(kDxfRegAppName, OdString(L"PE_CLOUD")));
    data.append(OdResBuf(kDxfXdAsciiString, OdString(shape)));
    data.append(OdResBuf(kDxfXdWorldXCoord, OdGePoint3d(0, 0, 0)));
    data.append(OdResBuf(kDxfXdWorldXCoord, OdGePoint3d(4, 3, 0)));
    data.append(OdResBuf(kDxfXdDist, 0.5));
    cloud->setXData(data);
    return cloud;
  }
};

// The cloud shows its own class name and shape label, and no "Name" row. Zero, negative, near-zero
// and NaN radii are refused without any change, while 0.75 is taken.
TEST_F(CloudTest, ACloudShowsItsSettingsAndRefusesRadiiThatMakeNoCloud) {
  OdDbBlockReferencePtr cloud = AddCloud();
  EXPECT_EQ(ProviderOf(cloud.get())->GetClassNameW(cloud.get()), QStringLiteral("Cloud"));
  EXPECT_EQ(Get(cloud.get(), "Shape").GetString(), QStringLiteral("Rectangular"));
  EXPECT_DOUBLE_EQ(Number(cloud.get(), "Radius"), 0.5);
  EXPECT_FALSE(IsReadOnly(cloud.get(), "Scale Y"));
  EXPECT_EQ(Row(cloud.get(), "Name"), nullptr);
  const std::string before = Snapshot(*cloud);
  for (double radius : {0.0, -1.0, 1e-9, std::nan("")})
    EXPECT_EQ(Set(cloud.get(), "Radius", CFxVariant(radius, true)), kFxSetRefused) << radius;
  EXPECT_EQ(Snapshot(*cloud), before);
  EXPECT_EQ(Set(cloud.get(), "Radius", CFxVariant(0.75, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(Number(cloud.get(), "Radius"), 0.75);
}

// A radius the reference cannot store (its application no longer
// registered) is refused before the definition is drawn anew.
TEST_F(CloudTest, ARadiusThatCannotBeStoredLeavesTheDrawingAsItWas) {
  // Renaming the registered application means the reference can no longer store its data.
  OdDbBlockReferencePtr cloud = AddCloud();
  {
    OdDbObjectPtr table = db->getRegAppTableId().openObject();
    OdDbObjectPtr app = OdDbSymbolTable::cast(table.get())->getAt(L"PE_CLOUD").openObject(OdDb::kForWrite);
    OdDbSymbolTableRecord::cast(app.get())->setName(L"PE_CLOUD_GONE");
  }
  // Joins the field snapshots of every entity in the definition, so any change to the drawn
  // outline shows up as a changed text.
  const auto drawn = [&cloud] {
    OdDbObjectPtr block = cloud->blockTableRecord().openObject();
    std::string all;
    for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(block.get())->entityIds())
      if (OdDbObjectPtr entity = id.openObject()) all += odFieldsSnapshot(*entity) + " | ";
    return all;
  };
  const std::string outline = drawn(), before = Snapshot(*cloud);
  EXPECT_EQ(Set(cloud.get(), "Radius", CFxVariant(0.75, true)), kFxSetRefused);
  EXPECT_EQ(drawn(), outline);
  EXPECT_EQ(Snapshot(*cloud), before);
}

// The radius a cloud shows, typed again, keeps the drawing's own outline
// (here a line its definition holds); only a new radius draws it anew.
TEST_F(CloudTest, TheRadiusItHasKeepsTheCloudAsDrawn) {
  OdDbBlockReferencePtr cloud = AddCloud();
  {
    // A line added to the definition stands for the drawing's own outline.
    OdDbObjectPtr block = cloud->blockTableRecord().openObject(OdDb::kForWrite);
    OdDbLinePtr line = OdDbLine::createObject();
    line->setEndPoint(OdGePoint3d(4, 3, 0));
    OdDbBlockTableRecord::cast(block.get())->appendOdDbEntity(line.get());
  }
  const auto drawn = [&cloud] {
    OdDbObjectPtr block = cloud->blockTableRecord().openObject();
    std::string all;
    for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(block.get())->entityIds()) {
      OdDbObjectPtr entity = id.openObject();
      if (entity.get()) all += odFieldsSnapshot(*entity) + " | ";
    }
    return all;
  };
  const std::string outline = drawn(), before = Snapshot(*cloud);
  // Writing back the radius the row shows is applied, but it leaves both the definition and the
  // reference unchanged.
  EXPECT_EQ(Set(cloud.get(), "Radius", Get(cloud.get(), "Radius")), kFxSetApplied);
  EXPECT_EQ(drawn(), outline);
  EXPECT_EQ(Snapshot(*cloud), before);
  EXPECT_EQ(Set(cloud.get(), "Radius", CFxVariant(0.75, true)), kFxSetApplied);
  EXPECT_NE(drawn(), outline);
}

// A new radius draws the cloud anew in its definition: one closed polyline
// of outward arcs along the outline, whatever the reference's placement,
// and nothing of the old drawing left.
TEST_F(CloudTest, ANewRadiusRedrawsTheCloudAlongItsOutline) {
  struct Case {
    const char* what;
    OdGePoint3d position;
    double rotation, scale;
  };
  // The second case checks that redrawing takes the reference's position, rotation and scale into
  // account.
  const Case kCases[] = {{"at the origin", OdGePoint3d(0, 0, 0), 0.0, 1.0},
                         {"moved, turned and scaled", OdGePoint3d(10, 5, 0), OdaPI / 6, 2.0}};
  OdDbBlockReferencePtr cloud = AddCloud();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    cloud->setPosition(c.position);
    cloud->setRotation(c.rotation);
    cloud->setScaleFactors(OdGeScale3d(c.scale, c.scale, c.scale));
    // Maps the definition's coordinates to world coordinates. A vertex lies on the world outline
    // only after this mapping.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::translation(c.position - OdGePoint3d::kOrigin) *
                                 OdGeMatrix3d::rotation(c.rotation, OdGeVector3d::kZAxis) *
                                 OdGeMatrix3d::scaling(OdGeScale3d(c.scale, c.scale, c.scale));
    for (double radius : {0.75, 0.3}) {
      ASSERT_EQ(Set(cloud.get(), "Radius", CFxVariant(radius, true)), kFxSetApplied);
      OdDbObjectPtr block = cloud->blockTableRecord().openObject();
      std::vector<OdDbPolylinePtr> drawn;
      for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(block.get())->entityIds()) {
        OdDbObjectPtr entity = id.openObject();
        if (entity.get()) drawn.push_back(OdDbPolyline::cast(entity.get()));
      }
      ASSERT_EQ(drawn.size(), 1u);
      ASSERT_FALSE(drawn[0].isNull());
      const OdDbPolyline& arcs = *drawn[0];
      EXPECT_TRUE(arcs.isClosed());
      // The outline 4 by 3 is 14 long; arcs of 120 degrees span radius * sqrt(3).
      EXPECT_EQ(arcs.numVerts(), unsigned(std::ceil(14.0 / (radius * std::sqrt(3.0)))));
      for (unsigned i = 0; i < arcs.numVerts(); ++i) {
        OdGePoint2d q;
        arcs.getPointAt(i, q);
        const OdGePoint3d p = toWorld * OdGePoint3d(q.x, q.y, 0);
        // The distance from the vertex to the nearest of the lines x = 0, x = 4, y = 0 and y = 3.
        // Zero places the vertex on the outline.
        const double off = std::min({std::fabs(p.x), std::fabs(p.x - 4), std::fabs(p.y), std::fabs(p.y - 3)});
        EXPECT_NEAR(off, 0.0, 1e-9) << i;
        double bulge = 0.0;
        arcs.getBulgeAt(i, bulge);
        // Every bulge must be positive, so all the arcs curve the same way.
        EXPECT_GT(bulge, 0.0) << i;
      }
    }
  }
}

TEST_F(CloudTest, ScalingACloudMovesItsPointsAndRadiusOnce) {
  OdDbBlockReferencePtr cloud = AddCloud();
  TakeMessages();
  // A negative scale is refused with exactly one message.
  EXPECT_EQ(Set(cloud.get(), "Scale X", CFxVariant(-1.0, false)), kFxSetRefused);
  const auto messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("Value must be positive and nonzero."));
  // Scaling by 2 moves the second corner from (4,3) to (8,6) and the radius from 0.5 to 1.0.
  // Setting the same scales again leaves both values where they are.
  for (int i = 0; i < 2; ++i) {  // the second time changes nothing
    for (const char* row : {"Scale X", "Scale Y", "Scale Z"})
      EXPECT_EQ(Set(cloud.get(), row, CFxVariant(2.0, false)), kFxSetApplied);
    const OdResBufArray data = cloud->xData(L"PE_CLOUD");
    ExpectPoint(std::get<OdGePoint3d>(data[3].value()), OdGePoint3d(8, 6, 0));
    EXPECT_DOUBLE_EQ(data[4].getDouble(), 1.0);
  }
}

// The wrapper gives the reference two dynamic properties. Each one becomes a row in the Custom
// category, typed by its kind.
TEST_F(BlockTest, DynamicRowsFollowTheirPropertyAndNothingElse) {
  typedef CFxModuleDynBlocks Dyn;
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"Door"));
  Dyn::DbDynBlockReference_wrapper wrapper(ref.get());
  ASSERT_EQ(wrapper.setBlockProperties(ref.get(), {{L"Swing", Dyn::kAngle, OdaPI / 2},
                                                   {L"Hinge side", Dyn::kFlip, OdInt32(1)}}),
            eOk);
  const CFxPropertyDescription* swing = NthRow(ref.get(), "Swing", 0);
  ASSERT_NE(swing, nullptr);
  EXPECT_EQ(swing->GetCategory(), QStringLiteral("Custom"));
  EXPECT_EQ(CFxPropertyType::NameOf(swing->GetType().GetCustomType()), QStringLiteral("kAngleGUID"));
  // The flip property shows as a choice, and choosing 0 turns it back to "Not flipped".
  EXPECT_EQ(CurrentLabel(Get(ref.get(), "Hinge side")), QStringLiteral("Flipped"));
  EXPECT_EQ(Set(ref.get(), "Hinge side", Choose(0)), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(Get(ref.get(), "Hinge side")), QStringLiteral("Not flipped"));

  // The property at the row's place is another one now.
  CKestrelonContainerPtr keep = Rows(ref.get());
  // The "Swing" row is kept across a change that puts "Width" in the first place.
  const CFxPropertyDescription* stale = nullptr;
  for (int i = 0; i < keep->GetCount(); ++i)
    if (keep->GetAt(i)->GetName() == QLatin1String("Swing")) stale = keep->GetAt(i);
  ASSERT_NE(stale, nullptr);
  ASSERT_EQ(wrapper.setBlockProperties(ref.get(), {{L"Width", Dyn::kDistance, 1.0}}), eOk);
  // The row finds another property where its own used to be. It shows nothing, refuses the set,
  // and leaves Width at 1.0.
  EXPECT_TRUE(stale->GetGetMethod()(ref.get(), stale, CFxVariant()).IsEmpty());
  EXPECT_EQ(stale->GetSetMethod()(ref.get(), stale, CFxVariant(1.0, true), CFxVariant()), kFxSetRefused);
  EXPECT_DOUBLE_EQ(std::get<double>(wrapper.getBlockProperties()[0].value()), 1.0);
}

// The string property with its list of states becomes a choice with tags 0 and 1. Choosing 0
// stores "Closed".
TEST_F(BlockTest, DynamicPropertiesShowTheirStatesAndKeepTheirFlags) {
  typedef CFxModuleDynBlocks Dyn;
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"Door"));
  Dyn::DbDynBlockReference_wrapper wrapper(ref.get());
  ASSERT_EQ(wrapper.setBlockProperties(
                ref.get(), {{L"Visibility", Dyn::kString, OdString(L"Open"), L"", true, false,
                             {OdString(L"Closed"), OdString(L"Open")}},
                            {L"Origin", Dyn::kPoint, OdGePoint3d(1, 2, 0), L"", false},
                            {L"Opening", Dyn::kArea, 2.5, L"", true, true}}),
            eOk);
  const CFxVariant states = Get(ref.get(), "Visibility");
  EXPECT_EQ(CurrentLabel(states), QStringLiteral("Open"));
  EXPECT_EQ(Tags(states), (std::vector<long>{0, 1}));
  EXPECT_EQ(Set(ref.get(), "Visibility", Choose(0)), kFxSetApplied);
  EXPECT_EQ(std::get<OdString>(wrapper.getBlockProperties()[0].value()), OdString(L"Closed"));
  const std::string before = Snapshot(*ref);
  // A tag outside the list is refused, and so is free text that is not one of the states.
  EXPECT_EQ(Set(ref.get(), "Visibility", Choose(2)), kFxSetRefused);
  EXPECT_EQ(Set(ref.get(), "Visibility", CFxVariant(QStringLiteral("Ajar"))), kFxSetRefused);
  // The point property gets no row. The area property is read-only, and setting it is refused. The
  // snapshot shows none of these attempts changed the reference.
  EXPECT_EQ(Row(ref.get(), "Origin"), nullptr);
  EXPECT_TRUE(IsReadOnly(ref.get(), "Opening"));
  EXPECT_EQ(Set(ref.get(), "Opening", CFxVariant(3.0, true)), kFxSetRefused);
  EXPECT_EQ(Snapshot(*ref), before);
}

// An annotative definition makes its reference show "Yes" as a read-only value, with the scale and
// orientation rows added. A plain definition shows "No" without a scale row.
TEST_F(BlockTest, TheAnnotativeGroupFollowsTheDefinition) {
  FxSampleBuilder b(db.get());
  const OdDbObjectId annotativeBlock = AddBlock(L"Annotated");
  b.makeAnnotative(annotativeBlock, QStringLiteral("1:2"));
  OdDbBlockReferencePtr annotated = AddReference(annotativeBlock);
  EXPECT_EQ(CurrentLabel(Get(annotated.get(), "Annotative")), QStringLiteral("Yes"));
  EXPECT_TRUE(IsReadOnly(annotated.get(), "Annotative"));
  EXPECT_NE(Row(annotated.get(), "Annotative Scale"), nullptr);
  EXPECT_NE(Row(annotated.get(), "Match orientation to sheet"), nullptr);

  OdDbBlockReferencePtr plain = AddReference(AddBlock(L"Plain"));
  EXPECT_EQ(CurrentLabel(Get(plain.get(), "Annotative")), QStringLiteral("No"));
  EXPECT_EQ(Row(plain.get(), "Annotative Scale"), nullptr);

  // A definition with a path name makes the reference show as "Reference", with no "Annotative"
  // row at all.
  const OdDbObjectId xrefBlock = AddBlock(L"Site");
  {
    OdDbObjectPtr obj = xrefBlock.openObject(OdDb::kForWrite);
    OdDbBlockTableRecord::cast(obj.get())->setPathName(L"site.dwg");
  }
  OdDbBlockReferencePtr xref = AddReference(xrefBlock);
  EXPECT_EQ(ProviderOf(xref.get())->GetClassNameW(xref.get()), QStringLiteral("Reference"));
  EXPECT_EQ(Row(xref.get(), "Annotative"), nullptr);
}

// The provider's pass with a null object must leave the row count as it was.
TEST_F(BlockTest, ThePassOverNoObjectAddsNothing) {
  OdDbBlockReferencePtr ref = AddReference(AddBlock(L"B"));
  CKestrelonContainerPtr rows = Rows(ref.get());
  const int count = rows->GetCount();
  ProviderOf(ref.get())->GetPropertyNamesDynamic(nullptr, rows);
  EXPECT_EQ(rows->GetCount(), count);
}

// Each count must lie between 1 and 32767. 0, -3, 70000 and 32768 are each refused with one
// message naming the row.
TEST_F(BlockTest, MultipleInsertCountsStayWithinWhatTheArrayHolds) {
  OdDbMInsertBlockPtr array = AddReference<OdDbMInsertBlock>(AddBlock(L"Door"));
  for (const char* row : {"Columns", "Rows"}) {
    SCOPED_TRACE(row);
    const QString message = QStringLiteral("Invalid value for property ") + QLatin1String(row);
    for (long count : {0L, -3L, 70000L, 32768L}) {
      TakeMessages();
      EXPECT_EQ(Set(array.get(), row, CFxVariant(count)), kFxSetRefused) << count;
      const auto messages = TakeMessages();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, message);
    }
    // A count given as text or as a double is refused without any message.
    EXPECT_EQ(Set(array.get(), row, CFxVariant(QStringLiteral("4"))), kFxSetRefused);
    EXPECT_EQ(Set(array.get(), row, CFxVariant(4.0, false)), kFxSetRefused);
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(Set(array.get(), row, CFxVariant(1L)), kFxSetApplied);
    EXPECT_EQ(Set(array.get(), row, CFxVariant(32767L)), kFxSetApplied);
  }
  EXPECT_EQ(array->columns(), 32767);
  EXPECT_EQ(array->rows(), 32767);
  // A row spacing may be negative.
  EXPECT_EQ(Set(array.get(), "Row spacing", CFxVariant(-2.5, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(array->rowSpacing(), -2.5);
}

// One rule, whichever provider installed it: multiple inserts editable,
// other block references read-only, other entities as before.
TEST_F(BlockTest, TheLinetypeScaleRuleHoldsForEveryKindOfReference) {
  const OdDbObjectId block = AddBlock(L"B");
  OdDbMInsertBlockPtr array = AddReference<OdDbMInsertBlock>(block);
  OdDbBlockReferencePtr ref = AddReference(block);
  OdDbLinePtr line = AddLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  // Asking a second time must give the same answers, so the rule holds however often the rows are
  // built.
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(IsReadOnly(array.get(), "LineScale"));
    EXPECT_TRUE(IsReadOnly(ref.get(), "LineScale"));
    EXPECT_FALSE(IsReadOnly(line.get(), "LineScale"));
  }
}

}  // namespace

// Registers the module environment before the tests run, as the other test programs here do.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
