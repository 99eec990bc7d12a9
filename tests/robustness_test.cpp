// Sequences the seeded campaign and the fuzzer found or stand for: parts and
// references erased under objects that are then edited, read and listed,
// and values as large as a double allows listed in feet and inches.
#include "support/RecordingContext.h"
#include "support/VertexOwnerTest.h"

#include "testing/OdTestHooks.h"

#include <functional>
#include <limits>

using namespace fxtest;

namespace {

// Every getter of every row with the contexts a palette passes, every
// read-only test, and the listing with and without a line limit.
void ReadEverything(CFxDatabase* db, const OdDbObject* object) {
  CKestrelonContainerPtr rows = Rows(object);
  for (int i = 0; rows.get() && i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    for (const CFxVariant& context : {CFxVariant(), CFxVariant(0L), CFxVariant(5L), CFxVariant(1111.0, false)})
      d->GetGetMethod()(object, d, context);
    d->GetIsReadOnlyMethod()(object, d);
  }
  for (int limit : {0, 3}) {
    RecordingContext context(db);
    context.SetLineLimit(limit);
    PrinterOf(object->isA())->PrintObjectInfo(object, context);
  }
}

class RobustnessTest : public VertexOwnerTest {};

// A vertex erased on its own stays with the polyline but no walk reaches
// it: fitting, the vertex list, moving a vertex and the listing see three.
TEST_F(RobustnessTest, AnErasedVertexIsPassedOverByEveryWalk) {
  struct Sequence {
    const char* what;
    std::function<void(OdDb2dPolyline*)> step;
  };
  const Sequence sequences[] = {
      {"curve fit", [](OdDb2dPolyline* p) { EXPECT_EQ(Set(p, "Fit/Smooth", Choose(OdDb::k2dFitCurvePoly)), kFxSetApplied); }},
      {"quadratic", [](OdDb2dPolyline* p) { EXPECT_EQ(Set(p, "Fit/Smooth", Choose(OdDb::k2dQuadSplinePoly)), kFxSetApplied); }},
      {"cubic, then straight", [](OdDb2dPolyline* p) {
         EXPECT_EQ(Set(p, "Fit/Smooth", Choose(OdDb::k2dCubicSplinePoly)), kFxSetApplied);
         EXPECT_EQ(Set(p, "Fit/Smooth", Choose(OdDb::k2dSimplePoly)), kFxSetApplied);
       }},
      {"vertex list", [](OdDb2dPolyline* p) { EXPECT_EQ(Tags(Get(p, "Vertex")), (std::vector<long>{1, 2, 3})); }},
      {"move the third", [](OdDb2dPolyline* p) {
         EXPECT_EQ(Set(p, "Vertex X", CFxVariant(7.0, true), CFxVariant(2L)), kFxSetApplied);
         EXPECT_EQ(Number(p, "Vertex X", CFxVariant(2L)), 7.0);
       }},
      {"global width", [](OdDb2dPolyline* p) { EXPECT_EQ(Set(p, "Global width", CFxVariant(0.5, true)), kFxSetApplied); }},
      {"closed", [](OdDb2dPolyline* p) { EXPECT_EQ(Set(p, "Closed", Choose(1)), kFxSetApplied); }},
  };
  for (const Sequence& s : sequences) {
    SCOPED_TRACE(s.what);
    OdDb2dPolylinePtr p = Add2d({OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(2, 1, 0), OdGePoint3d(3, 0, 0)});
    std::vector<OdDb2dVertexPtr> vertices = Subentities<OdDb2dVertex>(*p);
    const OdDbObjectId second = vertices[1]->objectId();
    vertices.clear();
    ASSERT_EQ(second.openObject(OdDb::kForWrite)->erase(), eOk);
    s.step(p.get());
    ReadEverything(db.get(), p.get());
    for (const OdDb2dVertexPtr& v : Subentities<OdDb2dVertex>(*p)) EXPECT_NE(v->objectId(), second);
    // Undone, the vertex is back in its place.
    ASSERT_EQ(second.openObject(OdDb::kForWrite, true)->erase(false), eOk);
    ReadEverything(db.get(), p.get());
  }
}

// References that went: a text on an erased style, a line on an erased
// linetype and layer. They read and list, and edits are refused or applied
// without a crash.
TEST_F(RobustnessTest, ObjectsWhoseRecordsWentStillReadAndEdit) {
  OdDbObjectId style = odAddRecord<OdDbTextStyleTableRecord>(db->getTextStyleTableId(), L"Gone");
  OdDbTextPtr text = Add(OdDbText::createObject());
  text->setTextString(L"On a style that went");
  text->setTextStyle(style);
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  const OdDbObjectId linetype = AddLinetype(L"Dashes"), layer = AddLayer(L"Gone");
  line->setLinetype(linetype);
  line->setLayer(layer);
  for (const OdDbObjectId& id : {style, linetype, layer}) ASSERT_EQ(id.openObject(OdDb::kForWrite)->erase(), eOk);

  ReadEverything(db.get(), text.get());
  ReadEverything(db.get(), line.get());
  EXPECT_EQ(Set(text.get(), "Justify", Choose(5)), kFxSetRefused);  // no style, no box to fit
  EXPECT_EQ(Set(text.get(), "Justify", Choose(1)), kFxSetApplied);
  EXPECT_EQ(Set(text.get(), "Height", CFxVariant(2.0, true)), kFxSetApplied);
  EXPECT_EQ(Set(text.get(), "UpsideDown", Choose(1)), kFxSetApplied);
  EXPECT_EQ(Set(line.get(), "LineStyle", CFxVariant(db->getLinetypeContinuousId())), kFxSetApplied);
  ReadEverything(db.get(), text.get());
  ReadEverything(db.get(), line.get());
}

// Lengths and angles as large as a double allows are shown in feet and
// inches or in degrees, minutes and seconds without a conversion that
// overflows (scientific notation beyond what such units count).
TEST_F(RobustnessTest, HugeValuesListInEveryUnit) {
  const double huge[] = {1e190, std::numeric_limits<double>::max(), -1e16, 1e15};
  for (int linear : {1, 2, 3, 4, 5})
    for (int angular : {0, 1, 2, 3})
      for (double value : huge) {
        SCOPED_TRACE(testing::Message() << "units " << linear << "/" << angular << ", " << value);
        db->setLUNITS(linear);
        db->setAUNITS(angular);
        OdDbArcPtr arc = Add(OdDbArc::createObject());
        ASSERT_EQ(Set(arc.get(), "Center X", CFxVariant(value, true)), kFxSetApplied);
        arc->setRadius(1.0);
        OdDbShapePtr shape = Add(OdDbShape::createObject());
        shape->setRotation(value);
        ReadEverything(db.get(), arc.get());
        ReadEverything(db.get(), shape.get());
        CFxDrawingUnitService* units = db->GetDrawingUnitService();
        EXPECT_FALSE(units->FormatReal(value, -1, -1, -1).isEmpty());
        EXPECT_FALSE(units->FormatAngle(value, -1, -1).isEmpty());
      }
  db->setLUNITS(4);
  EXPECT_EQ(db->GetDrawingUnitService()->FormatReal(1e190, -1, 2, -1), QStringLiteral("1.00E+190"));
  EXPECT_EQ(db->GetDrawingUnitService()->FormatReal(30.5, -1, 1, -1), QStringLiteral("2'-6 1/2\""));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
