// The stand-in runtime and host services the module stands on.
#include "FxDatabase.h"
#include "FxUtils.h"

#include "DbClasses.h"
#include "testing/OdTestHooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

// A class record used only as the key that extensions are attached under. It is registered and
// unregistered inside the tests themselves.
struct Key : OdRxObject {
  ODRX_DECLARE_MEMBERS(Key);
};
ODRX_DEFINE_MEMBERS(Key, OdRxObject, NO_CONSTR)

namespace {

class RuntimeTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FxHostInitialize(); }
  static void TearDownTestSuite() { FxHostUninitialize(); }
};

// addRef and release do nothing, so instances on the stack can be attached as extensions without
// any reference count deleting them.
struct Ext : OdRxObject {
  int tag = 0;
  void addRef() override {}
  void release() override {}
};

// Each test leaves Key unregistered, so the next one can call rxInit again. The exact error codes
// of both refusals are pinned.
TEST_F(RuntimeTest, ClassRecordsRefuseDoubleRegistrationAndUnknownRemoval) {
  Key::rxInit();
  try {
    Key::rxInit();
    FAIL() << "second rxInit must throw";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), 313);
  }
  Key::rxUninit();
  try {
    Key::rxUninit();
    FAIL() << "rxUninit without a record must throw";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), 255);
  }
}

// findX walks up the parents and stops at the nearest class holding the extension, while getX
// looks at the class itself only. A line finds the curve's extension once it exists, a text still
// finds the entity's, and a layer record, which is not an entity, finds none.
TEST_F(RuntimeTest, ExtensionsAreFoundThroughBaseClasses) {
  Key::rxInit();
  Ext onEntity, onCurve;
  OdDbEntity::desc()->addX(Key::desc(), &onEntity);
  EXPECT_EQ(OdDbLine::desc()->findX(Key::desc()), &onEntity);
  EXPECT_EQ(OdDbCircle::desc()->findX(Key::desc()), &onEntity);
  EXPECT_EQ(OdDbLine::desc()->getX(Key::desc()), nullptr);  // not on the class itself

  OdDbCurve::desc()->addX(Key::desc(), &onCurve);
  EXPECT_EQ(OdDbLine::desc()->findX(Key::desc()), &onCurve);
  EXPECT_EQ(OdDbText::desc()->findX(Key::desc()), &onEntity);
  EXPECT_EQ(OdDbLayerTableRecord::desc()->findX(Key::desc()), nullptr);

  OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
  EXPECT_EQ(line->queryX(Key::desc()), &onCurve);

  // Attaching again hands back what was there.
  EXPECT_EQ(OdDbCurve::desc()->addX(Key::desc(), &onEntity).get(), &onCurve);
  EXPECT_EQ(OdDbCurve::desc()->delX(Key::desc()).get(), &onEntity);
  EXPECT_EQ(OdDbEntity::desc()->delX(Key::desc()).get(), &onEntity);
  EXPECT_EQ(OdDbLine::desc()->findX(Key::desc()), nullptr);
  Key::rxUninit();
}

TEST_F(RuntimeTest, CastFollowsTheClassTree) {
  OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
  EXPECT_TRUE(OdDbCurve::cast(line.get()).get());
  EXPECT_TRUE(OdDbEntity::cast(line.get()).get());
  EXPECT_FALSE(OdDbCircle::cast(line.get()).get());
  // A null object casts to a null pointer instead of throwing.
  EXPECT_FALSE(OdDbLine::cast(nullptr).get());
  EXPECT_TRUE(OdDbWipeout::desc()->isDerivedFrom(OdDbRasterImage::desc()));
  EXPECT_TRUE(OdDbHelix::desc()->isDerivedFrom(OdDbCurve::desc()));
}

TEST_F(RuntimeTest, ObjectsCloseWhenTheLastPointerGoes) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbObjectId id;
  {
    OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
    OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
    id = OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(line.get());
    EXPECT_TRUE(line->isWriteEnabled());
  }
  OdDbObjectPtr read = id.openObject(OdDb::kForRead);
  ASSERT_TRUE(read.get());
  EXPECT_TRUE(read->isReadEnabled());
  EXPECT_FALSE(read->isWriteEnabled());
  EXPECT_FALSE(id.openObject(OdDb::kForWrite).get()) << "open for read blocks a write open";
  EXPECT_EQ(read->upgradeOpen(), eOk);
  EXPECT_TRUE(read->isWriteEnabled());
  EXPECT_EQ(read->downgradeOpen(), eOk);
  EXPECT_FALSE(read->isWriteEnabled());
  // Dropping the read pointer closes the object, and only then may it be opened for write.
  read = nullptr;
  OdDbObjectPtr write = id.openObject(OdDb::kForWrite);
  ASSERT_TRUE(write.get());
  EXPECT_TRUE(write->isWriteEnabled());
}

// The open failure switch lets a given number of opens through, counting
// upgrades from read to write as opens; after them every open fails until
// the switch is off.
TEST_F(RuntimeTest, OpensFailAfterTheAllowedNumberUntilTheSwitchIsOff) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const OdDbObjectId id = db->getLayerZeroId();
  // Two opens are allowed. The read open is the first and the upgrade the second. The repeated
  // upgrade opens nothing, and the downgrade is not counted, so the next real open is the third
  // and fails.
  odSetOpenFailure(2);
  OdDbObjectPtr held = id.openObject(OdDb::kForRead);
  ASSERT_TRUE(held.get());
  EXPECT_EQ(held->upgradeOpen(), eOk) << "the second open";
  EXPECT_EQ(held->upgradeOpen(), eOk) << "already open for write: no open needed";
  EXPECT_EQ(held->downgradeOpen(), eOk);

  EXPECT_FALSE(id.openObject(OdDb::kForRead).get());
  try {
    id.safeOpenObject();
    FAIL() << "safeOpenObject must throw while opens fail";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), eWasOpenForRead);
  }
  EXPECT_EQ(held->upgradeOpen(), eWasOpenForRead);
  EXPECT_TRUE(held->isReadEnabled());
  EXPECT_FALSE(held->isWriteEnabled()) << "a failed upgrade leaves the object open for read";

  // -1 turns the switch off. The held object is released before the switch is set to 0, so that
  // test starts from a closed object.
  odSetOpenFailure(-1);
  EXPECT_TRUE(id.openObject(OdDb::kForRead).get());
  EXPECT_EQ(held->upgradeOpen(), eOk);
  held = nullptr;

  odSetOpenFailure(0);
  EXPECT_FALSE(id.openObject(OdDb::kForWrite).get()) << "none allowed: the first open fails";
  odSetOpenFailure(-1);
  EXPECT_TRUE(id.openObject(OdDb::kForWrite).get());
}

TEST_F(RuntimeTest, MutatorsOfAnObjectOpenForReadThrow) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbObjectPtr layer = db->getLayerZeroId().openObject(OdDb::kForRead);
  // The layer is only open for read, so setting it off must throw.
  EXPECT_THROW(OdDbLayerTableRecord::cast(layer.get())->setIsOff(true), OdError);
}

TEST_F(RuntimeTest, DependentRecordsCarryTheReferenceName) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbObjectPtr table = db->getLayerTableId().openObject(OdDb::kForWrite);
  OdDbLayerTableRecordPtr xref(new OdDbLayerTableRecord, kOdRxObjAttach);
  xref->setName(L"XREF|Doors");
  OdDbSymbolTable::cast(table.get())->add(xref.get());
  // A "|" in the name marks the record as dependent, while layer zero is not.
  EXPECT_TRUE(xref->isDependent());
  OdDbObjectPtr zero = db->getLayerZeroId().openObject();
  EXPECT_FALSE(OdDbLayerTableRecord::cast(zero.get())->isDependent());
  // The table finds names with the case ignored.
  EXPECT_EQ(OdDbSymbolTable::cast(table.get())->getAt(L"xref|doors"), xref->objectId());
}

TEST_F(RuntimeTest, ExtendedDataNeedsARegisteredApplication) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
  OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(line.get());
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"MYAPP")));
  data.append(OdResBuf(kDxfXdReal, 2.5));
  // Extended data naming an application that is not registered is refused. Once MYAPP is
  // registered it is accepted, and it is then read back under any case of that name.
  EXPECT_EQ(line->setXData(data), eInvalidInput);
  db->newRegApp(L"MYAPP");
  EXPECT_EQ(line->setXData(data), eOk);
  ASSERT_EQ(line->xData(L"myapp").size(), 2u);
  EXPECT_EQ(line->xData(L"MYAPP")[1].getDouble(), 2.5);

  CFxString link;
  EXPECT_FALSE(CFxUtils::IsHyperLink(line.get(), link));
  EXPECT_TRUE(CFxUtils::SetHyperLink(line.get(), QStringLiteral("https://example.org")));
  EXPECT_TRUE(CFxUtils::IsHyperLink(line.get(), link));
  EXPECT_EQ(link, QStringLiteral("https://example.org"));
  // Setting an empty link removes the hyperlink.
  EXPECT_TRUE(CFxUtils::SetHyperLink(line.get(), QString()));
  EXPECT_FALSE(CFxUtils::IsHyperLink(line.get(), link));
}

// WCS to UCS and back are inverse for any UCS.
TEST_F(RuntimeTest, UcsConversionsAreInverse) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const double angles[] = {0.0, 0.5, OdaPI / 2, 2.0, -1.0};
  for (double a : angles) {
    db->setUCS(OdGePoint3d(10, -5, 2), OdGeVector3d(std::cos(a), std::sin(a), 0),
               OdGeVector3d(-std::sin(a), std::cos(a), 0));
    CFxDrawingUnitService* u = db->GetDrawingUnitService();
    OdGePoint3d p(3.5, -7.25, 11), q = p;
    u->WCS2UCS(q);
    u->UCS2WCS(q);
    EXPECT_NEAR(q.distanceTo(p), 0.0, 1e-9) << "angle " << a;
  }
  // The UCS x axis is world y and its y axis is world -x. For the point (1, 2, 3), x is its dot
  // product with (0, 1, 0), which is 2, and y its dot product with (-1, 0, 0), which is -1. z is
  // unchanged.
  db->setUCS(OdGePoint3d(), OdGeVector3d(0, 1, 0), OdGeVector3d(-1, 0, 0));
  OdGePoint3d p(1, 2, 3);
  db->GetDrawingUnitService()->WCS2UCS(p);
  EXPECT_NEAR(p.x, 2, 1e-12);
  EXPECT_NEAR(p.y, -1, 1e-12);
  EXPECT_NEAR(p.z, 3, 1e-12);
}

struct FormatCase {
  int mode, precision;
  double value;
  const char* text;
};

// As the cases show, mode 1 writes scientific notation, mode 2 decimals, mode 3 feet with decimal
// inches, mode 4 feet with fractional inches, and mode 5 fractions. At precision 2, 11.99 inches
// rounds to 12 and carries into a whole foot, "1'-0\"".
TEST_F(RuntimeTest, RealsAreFormattedUnderEveryLinearUnitMode) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  const FormatCase cases[] = {
      {2, 4, 15.5, "15.5000"},       {2, 0, 2.4, "2"},          {1, 2, 1500, "1.50E+03"},
      {3, 2, 15.5, "1'-3.50\""},     {4, 4, 15.5, "1'-3 1/2\""}, {4, 4, 12, "1'-0\""},
      {4, 2, 11.99, "1'-0\""},       {5, 3, 3.375, "3 3/8"},    {4, 4, -15.5, "-1'-3 1/2\""},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(db->GetDrawingUnitService()->FormatReal(c.value, c.mode, c.precision).toStdString(), c.text)
        << "mode " << c.mode << " value " << c.value;
  db->setLUNITS(4);
  // Mode -1 uses the drawing's LUNITS, here 4.
  EXPECT_EQ(db->GetDrawingUnitService()->FormatReal(15.5).toStdString(), "1'-3 1/2\"") << "mode -1 is the drawing's";
}

TEST_F(RuntimeTest, RealsParseFromEveryFormatAndRoundTrip) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  CFxDrawingUnitService* u = db->GetDrawingUnitService();
  const std::pair<const char*, double> cases[] = {
      {"15.5", 15.5},      {"1.5E+01", 15.0}, {"1'-3 1/2\"", 15.5}, {"1'3.5\"", 15.5}, {"3 1/2", 3.5},
      {"1'", 12.0},        {"7\"", 7.0},      {"-2.25", -2.25},     {" 4 ", 4.0},
  };
  for (const auto& c : cases) {
    bool ok = false;
    EXPECT_DOUBLE_EQ(u->ParseReal(QString::fromUtf8(c.first), 0, 1, &ok), c.second) << c.first;
    EXPECT_TRUE(ok) << c.first;
  }
  for (const char* bad : {"", "abc", "1/0", "--3", "1'-x"}) {
    bool ok = true;
    // Text that does not parse gives 0.0 with ok set to false.
    EXPECT_EQ(u->ParseReal(QString::fromUtf8(bad), 0, 1, &ok), 0.0) << bad;
    EXPECT_FALSE(ok) << bad;
  }
  // 27.625 is 27 5/8, exact both as a binary double and as a sixteenth, so the text of every mode
  // parses back without loss.
  for (int mode = 1; mode <= 5; ++mode) {
    QString text = u->FormatReal(27.625, mode, 4);
    EXPECT_DOUBLE_EQ(u->ParseReal(text, 0, 1), 27.625) << text.toStdString();
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The Qt core application exists before any test runs and lasts for the whole run.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
