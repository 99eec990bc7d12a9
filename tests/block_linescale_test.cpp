// The General linetype scale rule when a multiple insert is the first
// object of the process whose rows are asked for (block_reference_test
// asks for a block reference first): the rule is the same either way.
#include "support/ModuleHost.h"

#include "SampleBuilder.h"

using namespace fxtest;

namespace {

class LinetypeScaleOrderTest : public DrawingTest {};

TEST_F(LinetypeScaleOrderTest, AMultipleInsertAskedFirstStaysEditable) {
  FxSampleBuilder b(db.get());
  const OdDbObjectId block = b.addBlock(L"B", {{{0, 0, 0}, {1, 0, 0}}});
  OdDbMInsertBlockPtr array = OdDbMInsertBlock::createObject();
  array->setBlockTableRecord(block);
  Add(array);
  EXPECT_FALSE(IsReadOnly(array.get(), "LineScale"));
  OdDbBlockReferencePtr ref = OdDbBlockReference::createObject();
  ref->setBlockTableRecord(block);
  Add(ref);
  EXPECT_TRUE(IsReadOnly(ref.get(), "LineScale"));
  EXPECT_FALSE(IsReadOnly(array.get(), "LineScale"));
  OdDbLinePtr line = AddLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  EXPECT_FALSE(IsReadOnly(line.get(), "LineScale"));
  ReleaseRows();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
