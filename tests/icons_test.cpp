// The icons the rows name travel inside the module.
#include "support/ModuleHost.h"

#include "SampleDrawing.h"

#include <QFile>

using namespace fxtest;

namespace {

// Goes over every row of every model-space object in the sample drawing. Each non-empty light or
// dark icon path must open as a non-empty file. At least one icon must be found, or the loop would
// check nothing.
TEST(Icons, EveryIconADescriptorNamesIsInTheBundle) {
  CFxDatabasePtr sample = FxCreateSampleDrawing();
  int icons = 0;
  for (const OdDbObjectId& id : FxModelSpaceIds(sample.get())) {
    OdDbObjectPtr obj = id.openObject();
    CKestrelonContainerPtr rows = Rows(obj.get());
    for (int i = 0; i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* d = rows->GetAt(i);
      for (const CFxString& path : {d->GetIcon(), d->GetDarkIcon()}) {
        if (path.isEmpty()) continue;
        ++icons;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_GT(file.size(), 0) << path.toStdString();
      }
    }
  }
  EXPECT_GT(icons, 0);
}

// The ":/" path is a Qt resource. It exists while the module is loaded and is gone after
// LoadedModule()->unload(), so the icons travel in the module's own resources.
TEST(Icons, TheBundleGoesWithTheModule) {
  EXPECT_TRUE(QFile::exists(QStringLiteral(":/General/General_Color.png")));
  LoadedModule()->unload();
  EXPECT_FALSE(QFile::exists(QStringLiteral(":/General/General_Color.png")));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
