// The stand-in records and styles and the drawing's current settings:
// what they refuse, they leave as it was.
#include "FxDatabase.h"

#include "DbClasses.h"
#include "testing/OdTestHooks.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cmath>

namespace {

class RecordsRuntimeTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FxHostInitialize(); }
  static void TearDownTestSuite() { FxHostUninitialize(); }
};

// Layer overrides belong to layout viewports: any other id is refused and
// the layer keeps its own values, which every other viewport reads.
TEST_F(RecordsRuntimeTest, LayerOverridesTakeOnlyLayoutViewports) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbObjectPtr zero = db->getLayerZeroId().openObject(OdDb::kForWrite);
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(zero.get());
  const std::string before = odFieldsSnapshot(*layer);
  EXPECT_THROW(layer->setColor(OdCmColor::fromIndex(1), db->activeViewportId()), OdError);
  EXPECT_THROW(layer->setLineWeight(OdDb::kLnWt050, OdDbObjectId()), OdError);
  EXPECT_EQ(odFieldsSnapshot(*layer), before);

  OdDbViewportPtr viewport = OdDbViewport::createObject();
  OdDbObjectPtr sheet = db->getPaperSpaceId().openObject(OdDb::kForWrite);
  const OdDbObjectId viewportId = OdDbBlockTableRecord::cast(sheet.get())->appendOdDbEntity(viewport.get());
  EXPECT_THROW(layer->setLineWeight(OdDb::LineWeight(7), viewportId), OdError);
  layer->setColor(OdCmColor::fromIndex(1), viewportId);
  bool overridden = false;
  EXPECT_EQ(layer->color(viewportId, &overridden).colorIndex(), 1);
  EXPECT_TRUE(overridden);
  EXPECT_EQ(layer->color(db->activeViewportId(), &overridden).colorIndex(), 7);
  EXPECT_FALSE(overridden);
  EXPECT_EQ(layer->lineWeight(viewportId, &overridden), layer->lineWeight());
  EXPECT_FALSE(overridden) << "only the colour is overridden";
  EXPECT_NE(odFieldsSnapshot(*layer), before);
}

// The current settings take only what the drawing can use, and keep the
// old value otherwise.
TEST_F(RecordsRuntimeTest, CurrentSettingsRefuseForeignAndInvalidValues) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach), other(new CFxDatabase, kOdRxObjAttach);
  EXPECT_THROW(db->setCLAYER(other->getLayerZeroId()), OdError);
  EXPECT_THROW(db->setCLAYER(db->getLinetypeContinuousId()), OdError);
  EXPECT_THROW(db->setCELTYPE(other->getLinetypeContinuousId()), OdError);
  EXPECT_THROW(db->setCELTSCALE(0.0), OdError);
  EXPECT_THROW(db->setCELTSCALE(std::nan("")), OdError);
  EXPECT_THROW(db->setCELWEIGHT(OdDb::LineWeight(7)), OdError);
  EXPECT_EQ(db->getCLAYER(), db->getLayerZeroId());
  EXPECT_EQ(db->getCELTYPE(), db->getLinetypeByLayerId());
  EXPECT_EQ(db->getCELTSCALE(), 1.0);
  EXPECT_EQ(db->getCELWEIGHT(), OdDb::kLnWtByLayer);
}

// A cell style the table style does not have reads as a new one and takes
// no writes; indexes outside the multiline style's elements read nothing.
TEST_F(RecordsRuntimeTest, StyleItemsOutsideTheStyleAreNotWritten) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbTableStylePtr table = OdDbTableStyle::createObject();
  const std::string before = odFieldsSnapshot(*table);
  EXPECT_EQ(table->setColor(OdCmColor::fromIndex(1), L"Missing"), eKeyNotFound);
  EXPECT_EQ(table->setTextHeight(-1.0, L"_DATA"), eInvalidInput);
  EXPECT_EQ(table->setGridColor(OdCmColor::fromIndex(1), OdDb::kInvalidGridLine, L"_DATA"), eInvalidInput);
  EXPECT_EQ(table->createCellStyle(L"_data"), eDuplicateKey);
  EXPECT_EQ(odFieldsSnapshot(*table), before);
  EXPECT_EQ(table->alignment(L"Missing"), OdDb::kTopLeft);

  OdDbMlineStylePtr mline = OdDbMlineStyle::createObject();
  mline->addElement(1.0);
  double offset = 5.0;
  OdCmColor color;
  OdDbObjectId linetype;
  EXPECT_EQ(mline->getElementAt(1, offset, color, linetype), eInvalidIndex);
  EXPECT_EQ(mline->getElementAt(-1, offset, color, linetype), eInvalidIndex);
  EXPECT_EQ(offset, 5.0);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
