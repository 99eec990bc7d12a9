// A provider in another module derives from the exported CFxEntityPE.
#include "support/ModuleHost.h"

using namespace fxtest;

namespace {

// Each test loads the derived module on top of the base drawing. A failed load stops the test in
// SetUp and prints the loader's error text.
class DerivedModuleTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    std::string error;
    derived = OdRxLoadedModule::load(OdString(DerivedModulePath().c_str()), &error);
    ASSERT_TRUE(derived) << error;
  }
  void TearDown() override {
    // Releases the loaded module before the base fixture tears its drawing down.
    derived.reset();
    DrawingTest::TearDown();
  }
  std::unique_ptr<OdRxLoadedModule> derived;
};

TEST_F(DerivedModuleTest, GeneralRowsComeFirstThenItsOwn) {
  // kOdRxObjAttach makes the smart pointer take over the new object without adding a reference.
  OdDbMLeaderPtr leader = Add(OdDbMLeaderPtr(new OdDbMLeader, kOdRxObjAttach));
  CFxPropertyPEImpl* pe = ProviderOf(leader.get());
  ASSERT_NE(pe, nullptr);
  EXPECT_EQ(pe->isA()->name(), OdString(L"CFxTestMLeaderPE"));
  EXPECT_TRUE(pe->isA()->isDerivedFrom(odrxFindClass(L"CFxEntityPE")));
  CKestrelonContainerPtr rows = Rows(leader.get());
  // Nine rows: the eight General rows at 0 to 7, LineColor through Transparency, then Visible at
  // 8.
  ASSERT_EQ(rows->GetCount(), 9);
  EXPECT_EQ(rows->GetAt(0)->GetName(), QStringLiteral("LineColor"));
  EXPECT_EQ(rows->GetAt(7)->GetName(), QStringLiteral("Transparency"));
  EXPECT_EQ(rows->GetAt(8)->GetName(), QStringLiteral("Visible"));
  // The General rows are the very descriptors the module built.
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  // Comparing row pointers shows that lines and multileaders share the same General descriptor
  // objects.
  EXPECT_EQ(Rows(line.get())->GetAt(0), rows->GetAt(0));
}

TEST_F(DerivedModuleTest, ItsYesNoRowReadsAndWritesByTag) {
  OdDbMLeaderPtr leader = Add(OdDbMLeaderPtr(new OdDbMLeader, kOdRxObjAttach));
  CFxVariant list = Get(leader.get(), "Visible");
  ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
  EXPECT_EQ(list.GetCollection().GetCurrent(), 0) << "visible: Yes is current";
  // Choosing tag 0 makes the leader invisible, and the current element then becomes 1.
  EXPECT_EQ(Set(leader.get(), "Visible", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(leader->visibility());
  EXPECT_EQ(Get(leader.get(), "Visible").GetCollection().GetCurrent(), 1);
  // A tag outside the list is still reported as applied, but it leaves visibility as it was.
  EXPECT_EQ(Set(leader.get(), "Visible", Choose(7)), kFxSetApplied) << "an unknown tag changes nothing";
  EXPECT_FALSE(leader->visibility());
  // Only a collection element is accepted: a String or a long is refused, even one that spells a
  // label.
  EXPECT_EQ(Set(leader.get(), "Visible", CFxVariant(QStringLiteral("Yes"))), kFxSetRefused) << "a String is no choice";
  EXPECT_EQ(Set(leader.get(), "Visible", CFxVariant(1L)), kFxSetRefused);
  EXPECT_FALSE(leader->visibility());
}

TEST_F(DerivedModuleTest, UnloadingItGivesMultileadersBackToTheEntityProvider) {
  // Unloading detaches the extension, so the multileader class falls back to the entity provider.
  // TearDown's reset then acts on an unloaded module.
  derived->unload();
  EXPECT_EQ(ProviderOf(OdDbMLeader::desc())->isA()->name(), OdString(L"CFxEntityPE"));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
