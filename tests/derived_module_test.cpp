// A provider in another module derives from the exported CFxEntityPE.
#include "support/ModuleHost.h"

using namespace fxtest;

namespace {

class DerivedModuleTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    std::string error;
    derived = OdRxLoadedModule::load(OdString(DerivedModulePath().c_str()), &error);
    ASSERT_TRUE(derived) << error;
  }
  void TearDown() override {
    derived.reset();
    DrawingTest::TearDown();
  }
  std::unique_ptr<OdRxLoadedModule> derived;
};

TEST_F(DerivedModuleTest, GeneralRowsComeFirstThenItsOwn) {
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  CFxPropertyPEImpl* pe = ProviderOf(circle.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->isA()->name(), OdString(L"CFxTestCirclePE"));
  EXPECT_TRUE(pe->isA()->isDerivedFrom(odrxFindClass(L"CFxEntityPE")));
  CKestrelonContainerPtr rows = Rows(circle.get());
  ASSERT_EQ(rows->GetCount(), 9);
  EXPECT_EQ(rows->GetAt(0)->GetName(), QStringLiteral("LineColor"));
  EXPECT_EQ(rows->GetAt(7)->GetName(), QStringLiteral("Transparency"));
  EXPECT_EQ(rows->GetAt(8)->GetName(), QStringLiteral("Visible"));
  // The General rows are the very descriptors the module built.
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  EXPECT_EQ(Rows(line.get())->GetAt(0), rows->GetAt(0));
}

TEST_F(DerivedModuleTest, ItsYesNoRowReadsAndWritesByTag) {
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  CFxVariant list = Get(circle.get(), "Visible");
  ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
  EXPECT_EQ(list.GetCollection().GetCurrent(), 0) << "visible: Yes is current";
  EXPECT_EQ(Set(circle.get(), "Visible", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(circle->visibility());
  EXPECT_EQ(Get(circle.get(), "Visible").GetCollection().GetCurrent(), 1);
  EXPECT_EQ(Set(circle.get(), "Visible", Choose(7)), kFxSetApplied) << "an unknown tag changes nothing";
  EXPECT_FALSE(circle->visibility());
  EXPECT_EQ(Set(circle.get(), "Visible", CFxVariant(QStringLiteral("Yes"))), kFxSetRefused) << "a String is no choice";
  EXPECT_EQ(Set(circle.get(), "Visible", CFxVariant(1L)), kFxSetRefused);
  EXPECT_FALSE(circle->visibility());
}

TEST_F(DerivedModuleTest, UnloadingItGivesCirclesBackToTheEntityProvider) {
  derived->unload();
  EXPECT_EQ(ProviderOf(OdDbCircle::desc())->isA()->name(), OdString(L"CFxEntityPE"));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
