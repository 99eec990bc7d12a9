// Every text the palette shows passes through the translator under its
// context. The translator is installed before the first descriptor is
// built, as a host does at start-up: this program runs on its own.
#include "support/ModuleHost.h"
#include "support/RecordingContext.h"

#include "providers/entity/EntityPE.h"

#include <QTranslator>

#include <algorithm>

using namespace fxtest;

namespace {

// Fixture with no members of its own; the translator is already installed when any of its tests
// runs.
class TranslationTest : public DrawingTest {};

// A line has twenty rows. Rows 0 and 9 show translated categories and names, row 1 shows a name
// with no translation left as written, and lookups by name must use the translated text.
TEST_F(TranslationTest, CategoriesNamesAndClassNamesAreTranslated) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  CKestrelonContainerPtr rows = Rows(line.get());
  ASSERT_EQ(rows->GetCount(), 20);
  EXPECT_EQ(rows->GetAt(0)->GetCategory(), QStringLiteral("Allgemein"));
  EXPECT_EQ(rows->GetAt(0)->GetName(), QStringLiteral("Farbe"));
  EXPECT_EQ(rows->GetAt(9)->GetCategory(), QStringLiteral("Geometrie"));
  EXPECT_EQ(rows->GetAt(9)->GetName(), QStringLiteral("Startpunkt X"));
  // Untranslated texts stay as written.
  EXPECT_EQ(rows->GetAt(1)->GetName(), QStringLiteral("Layer"));
  EXPECT_EQ(ProviderOf(line.get())->GetClassNameW(line.get()), QStringLiteral("Linie"));
  // tr on the provider class looks the text up under that class's context, the same table the rows
  // use.
  EXPECT_EQ(CFxEntityPE::tr("Color"), QStringLiteral("Farbe"));
  // Rows are found by their shown names.
  EXPECT_NE(rows->GetByName(QStringLiteral("Startpunkt X"), QStringLiteral("Geometrie")), nullptr);
}

TEST_F(TranslationTest, ChoiceLabelsAreTranslatedAndTagsAreNot) {
  std::string error;
  // The derived module is loaded here and unloaded at the end. The inner block closes first, so
  // the leader and its rows are released while the module is still loaded.
  auto derived = OdRxLoadedModule::load(OdString(DerivedModulePath().c_str()), &error);
  ASSERT_TRUE(derived) << error;
  {
    OdDbMLeaderPtr leader = Add(OdDbMLeaderPtr(new OdDbMLeader, kOdRxObjAttach));
    const CFxPropertyDescription* visible = Rows(leader.get())->GetByName(QStringLiteral("Sichtbar"), QStringLiteral("Verschiedenes"));
    ASSERT_NE(visible, nullptr);
    CFxVariant list = visible->GetGetMethod()(leader.get(), visible, CFxVariant());
    ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
    const auto& elements = list.GetCollection().GetElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].GetValue().GetString(), QStringLiteral("Ja"));
    EXPECT_EQ(elements[1].GetValue().GetString(), QStringLiteral("Nein"));
    // The second label is translated, but its tag stays 0, so a choice is identified by its tag
    // and not by its label.
    EXPECT_EQ(elements[1].GetTag().GetInt32(), 0);
  }
  derived->unload();
}

// The printers' own labels are translated; an override line is named after
// its variable and stays as it is.
TEST_F(TranslationTest, DimensionListingLabelsAreTranslatedAndOverrideNamesAreNot) {
  OdDbRadialDimensionPtr radial = Add(OdDbRadialDimension::createObject());
  OdDbDiametricDimensionPtr diametric = Add(OdDbDiametricDimension::createObject());
  for (OdDbDimension* dimension : {static_cast<OdDbDimension*>(radial.get()), static_cast<OdDbDimension*>(diametric.get())}) {
    SCOPED_TRACE(dimension->isA()->name().toUtf8());
    // Setting DIMASZ gives each dimension an override, so its listing contains an override line.
    dimension->setDimasz(1.0);
    RecordingContext context(db.get());
    List(dimension, context);
    const std::vector<std::string> lines = context.OwnLines();
    // Each expected line is either a translated label of the listing or the variable name of the
    // override.
    for (const char* line : {"I Textverschiebung", "B Text vom Benutzer platziert", "S DIMASZ"})
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The untranslated variable names must not appear, and neither may a translated name on the
    // override line.
    for (const char* line : {"I DIMTMOVE", "B DIMUPT", "S Pfeilgr\u00f6\u00dfe"})
      EXPECT_EQ(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  // The translator is static so that it outlives the environment that installs it. Environments
  // set up in the order they were added, so it is installed after the module environment and
  // before any test builds a descriptor.
  static QTranslator translator;
  struct InstallTranslator : ::testing::Environment {
    void SetUp() override {
      // KESTRELON_TEST_QM names the translation file; a failed load or install ends this set-up
      // with a fatal failure.
      ASSERT_TRUE(translator.load(QStringLiteral(KESTRELON_TEST_QM)));
      ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    }
  };
  ::testing::AddGlobalTestEnvironment(new InstallTranslator);
  return RUN_ALL_TESTS();
}
