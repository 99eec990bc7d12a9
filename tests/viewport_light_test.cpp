// Viewports of a sheet, in and out of the viewport being worked in, and lights.
#include "support/OwnRows.h"
#include "support/ModuleHost.h"

#include "FxAnnotationContext.h"
#include "testing/OdTestHooks.h"

#include <cmath>
#include <limits>

using namespace fxtest;

namespace {

// NaN is offered as a size and as a scale, to check that it is refused like the other values that
// are not a size.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each test starts with a 1:50 annotation scale and a sheet named Sheet1, whose overall viewport
// is number 1 and 297 wide.
class ViewportTest : public DrawingTest {
protected:
  void SetUp() override {
    DrawingTest::SetUp();
    db->AddAnnotationScale(QStringLiteral("1:50"), 1, 50);
    // The overall viewport is made through the same helper and then widened; the layout stores its
    // id, which the Work helpers make active.
    overall = AddViewport(1);
    overall->setWidth(297);
    OdDbLayoutPtr layout = OdDbLayout::createObject();
    layout->setLayoutName(L"Sheet1");
    layout->setOverallVportId(overall->objectId());
    // The layout is filed under ACAD_LAYOUT, and its id is kept so the Work helpers can make it
    // current.
    layoutId = odSetNamedObject(db.get(), L"ACAD_LAYOUT", L"Sheet1", layout.get());
  }

  // A viewport of the sheet with that number, 40 by 30 at (60, 60).
  OdDbViewportPtr AddViewport(OdInt16 number) {
    // Each setter's result is checked, so a viewport that cannot be placed or sized fails the test
    // that asked for it.
    OdDbViewportPtr viewport = OdDbViewport::createObject();
    viewport->setDatabaseDefaults(db.get());
    viewport->setNumber(number);
    EXPECT_EQ(viewport->setCenterPoint({60, 60, 0}), eOk);
    EXPECT_EQ(viewport->setWidth(40), eOk);
    EXPECT_EQ(viewport->setHeight(30), eOk);
    // The viewport is appended to paper space, so it belongs to the drawing before any rows are
    // asked for.
    OdDbObjectPtr sheet = db->getPaperSpaceId().openObject(OdDb::kForWrite);
    OdDbBlockTableRecord::cast(sheet.get())->appendOdDbEntity(viewport.get());
    return viewport;
  }

  // The user works on the sheet, or inside the viewport.
  void WorkOnSheet() {
    db->setCurrentLayoutId(layoutId);
    db->setActiveViewportId(overall->objectId());
    doc->SetInLayoutViewport(false);
  }
  void WorkInside(const OdDbViewport* viewport) {
    db->setCurrentLayoutId(layoutId);
    db->setActiveViewportId(viewport->objectId());
    doc->SetInLayoutViewport(true);
  }

  // Skips the first eight rows; the viewport tests compare only the names that follow them, in
  // order.
  std::vector<std::string> OwnRowNames(const OdDbObject* object) {
    std::vector<std::string> names;
    CKestrelonContainerPtr rows = Rows(object);
    for (int i = 8; i < rows->GetCount(); ++i) names.push_back(rows->GetAt(i)->GetName().toStdString());
    return names;
  }

  // The element of the list whose label is given, as the palette hands it back.
  CFxVariant ChooseLabel(const CFxVariant& list, const char* label) {
    for (const CFxVariantCollectionElement& e : list.GetCollection().GetElements())
      if (e.GetValue().GetString() == QLatin1String(label)) return CFxVariant(e);
    // An unknown label fails the test without stopping it, and an empty variant is returned
    // instead.
    ADD_FAILURE() << "no choice " << label;
    return CFxVariant();
  }

  OdDbViewportPtr overall;
  OdDbObjectId layoutId;
};

// On the sheet a viewport shows nine rows of its own after the five view rows. Inside it, five
// different rows follow, and only CCS per viewport and Annotation Scale appear in both sets.
TEST_F(ViewportTest, TheDocumentsStateChoosesTheSetOfRows) {
  OdDbViewportPtr viewport = AddViewport(2);
  const std::vector<std::string> view = {"Center X", "Center Y", "Center Z", "Height", "Width"};
  auto with = [&view](std::vector<std::string> own) {
    own.insert(own.begin(), view.begin(), view.end());
    return own;
  };
  WorkOnSheet();
  EXPECT_EQ(OwnRowNames(viewport.get()),
            with({"On", "Clipped", "Display locked", "Standard scale", "Custom scale", "CCS per viewport",
                  "Shade print", "Linked to sheet view", "Annotation Scale"}));
  WorkInside(viewport.get());
  EXPECT_EQ(OwnRowNames(viewport.get()),
            with({"CS icon on", "CS icon at origin", "CCS per viewport", "CCS name", "Annotation Scale"}));
  EXPECT_EQ(ProviderOf(viewport.get())->GetClassNameW(viewport.get()), QLatin1String("Viewport"));
}

// A viewport clipped by an entity has all of its view, scale and annotation rows read-only. A
// locked one keeps its view editable but not its scales, and the overall one keeps its scales
// editable but not its view. Clipped is read-only in all four cases.
TEST_F(ViewportTest, ClipEntityOverallViewportAndLockMakeRowsReadOnly) {
  WorkOnSheet();
  OdDbViewportPtr clipped = AddViewport(2);
  OdDbViewportPtr locked = AddViewport(3);
  OdDbViewportPtr free = AddViewport(4);
  OdDbCirclePtr circle = Add(OdDbCircle::createObject());
  clipped->setNonRectClipEntityId(circle->objectId());
  locked->setLocked();
  struct Case {
    const OdDbViewport* viewport;
    const char* what;
    bool view, scales, annotation;
  };
  const Case cases[] = {
      {clipped.get(), "clipped", true, true, true},
      {locked.get(), "locked on the sheet", false, true, true},
      {free.get(), "free", false, false, false},
      {overall.get(), "overall", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* row : {"Center X", "Center Y", "Center Z", "Height", "Width"})
      EXPECT_EQ(IsReadOnly(c.viewport, row), c.view) << row;
    for (const char* row : {"Standard scale", "Custom scale"}) EXPECT_EQ(IsReadOnly(c.viewport, row), c.scales) << row;
    EXPECT_EQ(IsReadOnly(c.viewport, "Annotation Scale"), c.annotation);
    EXPECT_TRUE(IsReadOnly(c.viewport, "Clipped"));
  }
  // Inside a viewport the model is active: the locked one's annotation scale can change.
  WorkInside(free.get());
  EXPECT_FALSE(IsReadOnly(locked.get(), "Annotation Scale"));
}

// Inside the viewport, its center is the view target plus the view center, (100 + 5, 200 + 6, 3),
// and its size is the document's current view, 400 by 300; all are read-only. On the sheet the
// same rows show the sheet values 60 and 40 and take edits.
TEST_F(ViewportTest, TheViewportWorkedInShowsItsViewAndDoesNotTakeEdits) {
  OdDbViewportPtr viewport = AddViewport(2);
  EXPECT_EQ(viewport->setViewCenter({5, 6}), eOk);
  EXPECT_EQ(viewport->setViewTarget({100, 200, 3}), eOk);
  doc->SetCurrentViewSize({400, 300});
  WorkInside(viewport.get());
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Center X"), 105.0);
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Center Y"), 206.0);
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Center Z"), 3.0);
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Width"), 400.0);
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Height"), 300.0);
  for (const char* row : {"Center X", "Width", "Height"}) EXPECT_TRUE(IsReadOnly(viewport.get(), row)) << row;

  WorkOnSheet();
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Center X"), 60.0);
  EXPECT_DOUBLE_EQ(Number(viewport.get(), "Width"), 40.0);
  // Setting Center X moves only X: (60, 60, 0) becomes (70, 60, 0).
  EXPECT_EQ(Set(viewport.get(), "Center X", CFxVariant(70.0, true)), kFxSetApplied);
  EXPECT_EQ(viewport->centerPoint(), OdGePoint3d(70, 60, 0));
}

// Zero, negative and NaN sizes and a negative custom scale are refused with "Invalid input". A
// custom scale of zero or NaN and an integer width are also refused, with no message given to
// ExpectSet.
TEST_F(ViewportTest, SizeAndCustomScaleRefuseWhatIsNoSize) {
  WorkOnSheet();
  OdDbViewportPtr viewport = AddViewport(2);
  // Clears earlier messages so that each case is checked only against its own.
  TakeMessages();
  const char* const invalid = "Invalid input";
  struct Case {
    const char* row;
    CFxVariant value;
    const char* message;
  };
  const Case cases[] = {
      {"Height", CFxVariant(0.0, true), invalid},      {"Width", CFxVariant(-3.0, true), invalid},
      {"Height", CFxVariant(kNaN, true), invalid},     {"Custom scale", CFxVariant(-1.0, false), invalid},
      {"Custom scale", CFxVariant(0.0, false), nullptr}, {"Custom scale", CFxVariant(kNaN, false), nullptr},
      {"Width", CFxVariant(long(5)), nullptr},
  };
  for (const Case& c : cases) ExpectSet(viewport.get(), c.row, c.value, kFxSetRefused, c.message);
}

// A custom scale shows as a standard scale when it lies close to it relative to that scale's size.
// 0.02 is 1:50 and 5e-7 is 1:2000000, while 0.021, 5% off 1:50, and 1.5e-6, 50% off 1:1000000,
// stay custom. An absolute tolerance near 1e-6 could not tell 1e-6 from 5e-7.
TEST_F(ViewportTest, StandardScaleMatchesTheCustomScaleWithARelativeTolerance) {
  WorkOnSheet();
  db->AddAnnotationScale(QStringLiteral("1:1000000"), 1, 1000000);
  db->AddAnnotationScale(QStringLiteral("1:2000000"), 1, 2000000);
  OdDbViewportPtr viewport = AddViewport(2);
  struct Case {
    double custom;
    const char* shown;
  };
  const Case cases[] = {{0.02, "1:50"},
                        {0.021, "Custom scale"},
                        {0.01, "1:100"},
                        {1.0, "1:1"},
                        {1e-6, "1:1000000"},
                        {5e-7, "1:2000000"},
                        {1.5e-6, "Custom scale"}};
  for (const Case& c : cases) {
    ASSERT_EQ(viewport->setCustomScale(c.custom), eOk);
    EXPECT_EQ(CurrentLabel(Get(viewport.get(), "Standard scale")), QLatin1String(c.shown)) << c.custom;
  }
}

// Choosing 1:50 by its label sets the custom scale to 1 / 50 = 0.02; Scaled to fit changes only
// the standard scale.
TEST_F(ViewportTest, StandardScaleTakesItsOwnTagsAndScaleObjectsOnly) {
  WorkOnSheet();
  OdDbViewportPtr viewport = AddViewport(2);
  const CFxVariant list = Get(viewport.get(), "Standard scale");
  EXPECT_EQ(Set(viewport.get(), "Standard scale", ChooseLabel(list, "1:50")), kFxSetApplied);
  EXPECT_DOUBLE_EQ(viewport->customScale(), 0.02);
  EXPECT_EQ(Set(viewport.get(), "Standard scale", ChooseLabel(list, "Scaled to fit")), kFxSetApplied);
  EXPECT_EQ(viewport->standardScale(), OdDbViewport::kScaleToFit);
  EXPECT_DOUBLE_EQ(viewport->customScale(), 0.02) << "scaled to fit keeps the custom scale";
  EXPECT_EQ(CurrentLabel(Get(viewport.get(), "Standard scale")), QLatin1String("Scaled to fit"));

  // A scale object of 0 drawing units, an id that is no scale, and tags of no entry.
  const std::vector<OdDbObjectId> ids = db->GetScaleObjectIds();
  // The second scale object is given 0 drawing units, and the pointer is then released so the sets
  // below open the changed object.
  OdDbObjectPtr broken = ids[1].openObject(OdDb::kForWrite);
  ASSERT_EQ(OdDbScale::cast(broken.get())->setUnits(1, 0), eOk);
  broken = nullptr;
  OdDbCirclePtr circle = Add(OdDbCircle::createObject());
  // Refused values: the broken scale under the label 1:2, a circle's id, a null id, tags 2 and -1,
  // and a bare number.
  const CFxVariant refused[] = {
      CFxVariant(CFxVariantCollectionElement(CFxVariant(QStringLiteral("1:2")), CFxVariant(ids[1]))),
      CFxVariant(CFxVariantCollectionElement(CFxVariant(QStringLiteral("?")), CFxVariant(circle->objectId()))),
      CFxVariant(CFxVariantCollectionElement(CFxVariant(QStringLiteral("?")), CFxVariant(OdDbObjectId()))),
      Choose(2),
      Choose(-1),
      CFxVariant(0.5, false),
  };
  for (const CFxVariant& value : refused) {
    const std::string before = odFieldsSnapshot(*viewport);
    EXPECT_EQ(Set(viewport.get(), "Standard scale", value), kFxSetRefused) << value;
    EXPECT_EQ(odFieldsSnapshot(*viewport), before);
  }
}

// An annotation scale chosen by name sets the viewport's scale on the sheet and is ignored for a
// locked viewport. Inside the viewport it sets the drawing's current scale, and an unknown name is
// refused.
TEST_F(ViewportTest, AnnotationScaleByNameForTheViewportOrTheDrawing) {
  WorkOnSheet();
  OdDbViewportPtr viewport = AddViewport(2);
  const CFxVariant list = Get(viewport.get(), "Annotation Scale");
  // 1:50 sets the custom scale to 0.02, which Standard scale then also shows as 1:50.
  EXPECT_EQ(Set(viewport.get(), "Annotation Scale", ChooseLabel(list, "1:50")), kFxSetApplied);
  EXPECT_DOUBLE_EQ(viewport->customScale(), 0.02);
  EXPECT_EQ(CurrentLabel(Get(viewport.get(), "Annotation Scale")), QLatin1String("1:50"));
  EXPECT_EQ(CurrentLabel(Get(viewport.get(), "Standard scale")), QLatin1String("1:50"));

  // Locked, the viewport keeps its scale.
  viewport->setLocked();
  // While working inside the overall viewport, the set on the locked viewport is applied, but its
  // custom scale stays 0.02.
  WorkInside(overall.get());
  EXPECT_EQ(Set(viewport.get(), "Annotation Scale", ChooseLabel(list, "1:2")), kFxSetApplied);
  EXPECT_DOUBLE_EQ(viewport->customScale(), 0.02);

  // The active viewport changes the drawing's current scale.
  WorkInside(viewport.get());
  EXPECT_EQ(Set(viewport.get(), "Annotation Scale", ChooseLabel(list, "1:4")), kFxSetApplied);
  // The drawing's current scale becomes 1:4, and the row then shows it.
  EXPECT_EQ(db->GetCurrentAnnotationScaleName(), QLatin1String("1:4"));
  EXPECT_EQ(CurrentLabel(Get(viewport.get(), "Annotation Scale")), QLatin1String("1:4"));

  // A name the drawing does not know is refused.
  WorkOnSheet();
  const std::string before = odFieldsSnapshot(*viewport);
  // 1:7 is not a scale of the drawing, so the set is refused whatever the tag.
  const CFxVariant unknown(CFxVariantCollectionElement(CFxVariant(QStringLiteral("1:7")), CFxVariant(long(0))));
  EXPECT_EQ(Set(viewport.get(), "Annotation Scale", unknown), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*viewport), before);
}

// A viewport scale that is not in the drawing's list is appended under its own name, and that
// entry can then be chosen.
TEST_F(ViewportTest, AViewportScaleMissingFromTheListIsAppended) {
  WorkOnSheet();
  OdDbViewportPtr viewport = AddViewport(2);
  OdDbAnnotationScalePtr own = OdDbAnnotationScale::createObject();
  own->setName(L"1:30 (xref)");
  own->setUnits(1, 30);
  ASSERT_EQ(viewport->setAnnotationScale(own.get()), eOk);
  const CFxVariant list = Get(viewport.get(), "Annotation Scale");
  EXPECT_EQ(CurrentLabel(list), QLatin1String("1:30 (xref)"));
  EXPECT_EQ(Set(viewport.get(), "Annotation Scale", ChooseLabel(list, "1:30 (xref)")), kFxSetApplied);
}

TEST_F(ViewportTest, OnOffLockAndShadePlot) {
  WorkOnSheet();
  OdDbViewportPtr viewport = AddViewport(2);
  // Tag 0 turns the viewport off and tag 1 turns it on again.
  EXPECT_EQ(Set(viewport.get(), "On", Choose(0)), kFxSetApplied);
  EXPECT_FALSE(viewport->isOn());
  EXPECT_EQ(Set(viewport.get(), "On", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(viewport->isOn());
  // The overall viewport shows the sheet: it stays on.
  EXPECT_EQ(Set(overall.get(), "On", Choose(0)), kFxSetRefused);
  EXPECT_TRUE(overall->isOn());

  EXPECT_EQ(Set(viewport.get(), "Display locked", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(viewport->isLocked());
  // Tag 3 stores kRendered; tags 4, -1 and 100 are applied but leave it unchanged.
  EXPECT_EQ(Set(viewport.get(), "Shade print", Choose(3)), kFxSetApplied);
  EXPECT_EQ(viewport->shadePlot(), OdDbViewport::kRendered);
  for (long tag : {4L, -1L, 100L}) {
    EXPECT_EQ(Set(viewport.get(), "Shade print", Choose(tag)), kFxSetApplied) << tag;
    EXPECT_EQ(viewport->shadePlot(), OdDbViewport::kRendered) << "only the four values are stored";
  }
}

// Inside a viewport, the CS icon list puts Yes first with tag 0, so tag 1 hides the icon. CCS name
// stays empty until a named UCS is set.
TEST_F(ViewportTest, InsideAViewportTheIconListsPutYesFirstWithTagZero) {
  OdDbViewportPtr viewport = AddViewport(2);
  WorkInside(viewport.get());
  EXPECT_EQ(Tags(Get(viewport.get(), "CS icon on")), (std::vector<long>{0, 1}));
  EXPECT_EQ(CurrentLabel(Get(viewport.get(), "CS icon on")), QLatin1String("Yes"));
  EXPECT_EQ(Set(viewport.get(), "CS icon on", Choose(1)), kFxSetApplied);
  EXPECT_FALSE(viewport->isUcsIconVisible());
  EXPECT_TRUE(Get(viewport.get(), "CCS name").IsEmpty());
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::createObject();
  ucs->setName(L"Facade");
  viewport->setUcsName(odAddRecord(db->getUCSTableId(), ucs.get()));
  EXPECT_EQ(Get(viewport.get(), "CCS name").GetString(), QLatin1String("Facade"));
}

// ---- Lights ----------------------------------------------------------------

class LightTest : public DrawingTest {
protected:
  // Adds a light and sets its type, checking that the type was accepted.
  OdDbLightPtr AddLight(OdDbLight::LightType type) {
    OdDbLightPtr light = Add(OdDbLight::createObject());
    EXPECT_EQ(light->setLightType(type), eOk);
    return light;
  }
};

// A light has 21 rows, starting with Name and with no general rows before it. Its target is shown
// in the UCS: with RotateUcs(90, {10, 0, 0}) the target (1, 2, 3) lies at (-9, 2) from that origin
// and reads as X 2, Y 9. Setting Z writes only Z.
TEST_F(LightTest, ShowsNoGeneralRowsAndItsTargetInTheUcs) {
  OdDbLightPtr light = AddLight(OdDbLight::kSpotLight);
  CKestrelonContainerPtr rows = Rows(light.get());
  ASSERT_EQ(rows->GetCount(), 21);
  EXPECT_EQ(rows->GetAt(0)->GetName(), QLatin1String("Name"));
  EXPECT_EQ(rows->GetAt(18)->GetName(), QLatin1String("Target X"));
  EXPECT_TRUE(rows->GetAt(18)->IsDynamic());
  ASSERT_EQ(light->setTargetLocation({1, 2, 3}), eOk);
  RotateUcs(90, {10, 0, 0});
  EXPECT_NEAR(Number(light.get(), "Target X"), 2.0, 1e-12);
  EXPECT_NEAR(Number(light.get(), "Target Y"), 9.0, 1e-12);
  EXPECT_EQ(Set(light.get(), "Target Z", CFxVariant(5.0, true)), kFxSetApplied);
  EXPECT_TRUE(light->targetLocation().isEqualTo({1, 2, 5}));
}

// Each two-state list has tags 0 and 1, with the first-named state at 0. On is tag 0, so tag 1
// turns the light off, and tag 0 of Print glyph makes it plottable. Type tag 2 stores a web light.
TEST_F(LightTest, TwoStateListsPutTheFirstStateFirstWithTagZero) {
  OdDbLightPtr light = AddLight(OdDbLight::kPointLight);
  for (const char* row : {"On/Off Status", "Shadows", "Print glyph", "Targeted"})
    EXPECT_EQ(Tags(Get(light.get(), row)), (std::vector<long>{0, 1})) << row;
  EXPECT_EQ(CurrentLabel(Get(light.get(), "On/Off Status")), QLatin1String("On"));
  EXPECT_EQ(Set(light.get(), "On/Off Status", Choose(1)), kFxSetApplied);
  EXPECT_FALSE(light->isOn());
  EXPECT_EQ(Set(light.get(), "Print glyph", Choose(0)), kFxSetApplied);
  EXPECT_TRUE(light->isPlottable());
  EXPECT_EQ(CurrentLabel(Get(light.get(), "Type")), QLatin1String("Point"));
  EXPECT_EQ(Set(light.get(), "Type", Choose(2)), kFxSetApplied);
  EXPECT_EQ(light->lightType(), OdDbLight::kWebLight);
}

// The shadow Type row is found by its category as well as its name. Sharp shadows leave Map size
// and Softness read-only until tag 0 picks shadow maps. A light that is off makes Shadows and the
// type read-only.
TEST_F(LightTest, ShadowRowsFollowTheLightAndTheShadowType) {
  OdDbLightPtr light = AddLight(OdDbLight::kSpotLight);
  const CFxPropertyDescription* type = Row(light.get(), "Type", "Render Shadow Details");
  ASSERT_NE(type, nullptr);
  auto typeReadOnly = [&] { return type->GetIsReadOnlyMethod()(light.get(), type); };
  // Sharp shadows: no map.
  EXPECT_FALSE(typeReadOnly());
  EXPECT_TRUE(IsReadOnly(light.get(), "Map size"));
  EXPECT_TRUE(IsReadOnly(light.get(), "Softness"));
  EXPECT_EQ(type->GetSetMethod()(light.get(), type, Choose(0), CFxVariant()), kFxSetApplied);
  EXPECT_FALSE(IsReadOnly(light.get(), "Map size"));
  EXPECT_FALSE(IsReadOnly(light.get(), "Softness"));
  // A light that is off, or has no shadows, has no shadow type to choose.
  light->setOn(false);
  EXPECT_TRUE(IsReadOnly(light.get(), "Shadows"));
  EXPECT_TRUE(typeReadOnly());
  light->setOn(true);
  // Tag 1 of Shadows turns shadows off, which makes the type read-only again.
  EXPECT_EQ(Set(light.get(), "Shadows", Choose(1)), kFxSetApplied);
  EXPECT_TRUE(typeReadOnly());
}

// Once shadow maps are picked, Map size takes only its seven power-of-two tags from 64 to 4096,
// and Softness took 10 while refusing 0, 11 and 257. A map size given as a plain integer and a
// softness given as a double are refused as well.
TEST_F(LightTest, MapSizeAndSoftnessStoreOnlyTheirValues) {
  OdDbLightPtr light = AddLight(OdDbLight::kSpotLight);
  // Shadow maps, so that their size and softness take values.
  ASSERT_EQ(FxCallSet(light.get(), Row(light.get(), "Type", "Render Shadow Details"), Choose(0), CFxVariant()).code,
            kFxSetApplied);
  // The tags double from 64 to 4096, so 100 and 8192 name no entry and are refused.
  EXPECT_EQ(Tags(Get(light.get(), "Map size")), (std::vector<long>{64, 128, 256, 512, 1024, 2048, 4096}));
  EXPECT_EQ(Set(light.get(), "Map size", Choose(1024)), kFxSetApplied);
  EXPECT_EQ(light->shadowParameters().shadowMapSize(), 1024);
  EXPECT_EQ(Set(light.get(), "Softness", CFxVariant(long(10))), kFxSetApplied);
  EXPECT_EQ(light->shadowParameters().shadowMapSoftness(), 10);
  const struct {
    const char* row;
    CFxVariant value;
  } refused[] = {
      {"Map size", Choose(100)},          {"Map size", Choose(65536 + 64)}, {"Map size", Choose(8192)},
      {"Map size", CFxVariant(long(64))}, {"Softness", CFxVariant(long(0))}, {"Softness", CFxVariant(long(11))},
      {"Softness", CFxVariant(long(257))}, {"Softness", CFxVariant(3.0, false)},
  };
  for (const auto& c : refused) {
    const std::string before = odFieldsSnapshot(*light);
    EXPECT_EQ(Set(light.get(), c.row, c.value), kFxSetRefused) << c.row << " " << c.value;
    EXPECT_EQ(odFieldsSnapshot(*light), before);
  }
}

// A name with a reserved character is refused with one Invalid Name box. An empty name is refused
// without a message, and a name with a space is stored.
TEST_F(LightTest, NamesWithReservedCharactersShowTheInvalidNameBox) {
  OdDbLightPtr light = AddLight(OdDbLight::kPointLight);
  // Clears earlier messages so that only those from the name edits are counted.
  TakeMessages();
  EXPECT_EQ(Set(light.get(), "Name", CFxVariant(QStringLiteral("Lamp*2"))), kFxSetRefused);
  std::vector<CFxRecordedMessage> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QLatin1String("Invalid Name"));
  EXPECT_EQ(messages[0].text, QStringLiteral("Invalid characters in name. The following characters are not valid "
                                             "in light names: <>/\\\"':;?|,=`"));
  EXPECT_EQ(Set(light.get(), "Name", CFxVariant(QString())), kFxSetRefused);
  EXPECT_TRUE(TakeMessages().empty()) << "an empty name is refused without a word";
  EXPECT_EQ(Set(light.get(), "Name", CFxVariant(QStringLiteral("Lamp 2"))), kFxSetApplied);
  EXPECT_EQ(light->name(), OdString(L"Lamp 2"));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
