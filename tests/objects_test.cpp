// Layers, styles, view records and groups as the host's lists read them,
// and the palette with nothing selected: the drawing's current settings.
#include "support/SampleCases.h"

#include "FxLayerState.h"

#include <cmath>
#include <limits>

using namespace fxtest;

namespace {

// The sample drawing, active as the document; objects found by their label.
class ObjectsTest : public SampleDrawingTest {
protected:
  // The saved layer states are cleared for every test, so checks on SavedStates see only that
  // test's writes.
  void SetUp() override {
    SampleDrawingTest::SetUp();
    CFxLayErpHandler::ClearSavedStates();
  }

  // Finds the sample object with the given label. An unknown label records a failure that does not
  // stop the test and returns a null id.
  OdDbObjectId Id(const char* label) const {
    for (const FxSampleObject& o : objects)
      if (o.label == label) return sample->getOdDbObjectId(o.handle);
    ADD_FAILURE() << "no sample object " << label;
    return OdDbObjectId();
  }
  // Opens for read unless told otherwise. The pointer keeps the object open for as long as it is
  // held.
  OdDbObjectPtr Open(const char* label, OdDb::OpenMode mode = OdDb::kForRead) const {
    return Id(label).openObject(mode);
  }
  // Looks the name up in the sample drawing's layer table.
  OdDbObjectId LayerId(const wchar_t* name) const {
    OdDbObjectPtr table = sample->getLayerTableId().openObject();
    return OdDbSymbolTable::cast(table.get())->getAt(name);
  }
  // Reads a row as a string from an object opened for read, which is released again when the
  // statement ends.
  QString Text(const char* label, const char* row) { return Get(Open(label).get(), row).GetString(); }
};

// Values and tags of a collection.
std::vector<CFxVariant> Values(const CFxVariant& list) {
  // Keeps the values in collection order and drops their tags. An empty collection gives an empty
  // vector.
  std::vector<CFxVariant> out;
  for (const CFxVariantCollectionElement& e : list.GetCollection().GetElements()) out.push_back(e.GetValue());
  return out;
}

// --- Layer ---

TEST(LayerTransparency, PercentFromAlphaCutTowardsZero) {
  // The cases fit percent = (255 − alpha) × 100 / 255, cut toward zero. Alpha 127 gives 12800/255
  // ≈ 50.2, so 50. Alpha 128 gives 12700/255 ≈ 49.8, so 49. ByLayer and ByBlock show 0.
  const struct {
    OdCmTransparency transparency;
    long percent;
  } kCases[] = {
      {OdCmTransparency::fromAlpha(127), 50}, {OdCmTransparency::fromAlpha(128), 49},
      {OdCmTransparency::fromAlpha(255), 0},  {OdCmTransparency::fromAlpha(0), 100},
      {OdCmTransparency(OdCmTransparency::kByLayer), 0}, {OdCmTransparency(OdCmTransparency::kByBlock), 0},
  };
  // A fresh database holds the layer, so the rows are read without the sample drawing.
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  layer->setName(L"T");
  odAddRecord(db->getLayerTableId(), layer.get());
  for (const auto& c : kCases) {
    layer->setTransparency(c.transparency);
    EXPECT_EQ(Get(layer.get(), "Transparency").GetInt32(), c.percent) << int(c.transparency.alpha());
    // With no layout viewport involved, the in-viewport transparency matches the layer's own.
    EXPECT_EQ(Get(layer.get(), "TransparencyInViewport").GetInt32(), c.percent);
  }
  ReleaseRows();
}

// The model viewport shows the layer's own values, a layout viewport its overrides.
TEST_F(ObjectsTest, ViewportRowsFollowTheActiveViewport) {
  OdDbObjectPtr layer = Open("layer Plans with viewport overrides");
  // Checks the five in-viewport rows of the layer at once against one viewport's expected values.
  const auto expectViewport = [&](long aci, long weight, long percent, const char* style, const char* frozen) {
    EXPECT_EQ(Get(layer.get(), "ColorInViewport").GetColor().colorIndex(), aci);
    EXPECT_EQ(Get(layer.get(), "LineweightInViewport").GetInt32(), weight);
    EXPECT_EQ(Get(layer.get(), "TransparencyInViewport").GetInt32(), percent);
    EXPECT_EQ(Get(layer.get(), "PrintStyleInViewport").GetString(), QLatin1String(style));
    EXPECT_EQ(Get(layer.get(), "FrozenInViewport").GetString(), QLatin1String(frozen));
  };
  {
    SCOPED_TRACE("model viewport");
    expectViewport(3, OdDb::kLnWtByLwDefault, 50, "Thin", "No");
  }
  // Once the layout viewport is active, the in-viewport rows show its overrides: red, weight 50,
  // 49 percent, Thick, frozen.
  sample->setActiveViewportId(Id("viewport on the sheet"));
  {
    SCOPED_TRACE("viewport on the sheet");
    expectViewport(1, 50, 49, "Thick", "Yes");
  }
  // The layer's own rows do not change with the viewport.
  EXPECT_EQ(Get(layer.get(), "Color").GetColor().colorIndex(), 3);
  EXPECT_EQ(Get(layer.get(), "Transparency").GetInt32(), 50);
}

// Every flag is read as the current tag of a two-choice row. For example, a frozen and locked
// layer is still shown, and a layer that is off is not.
TEST_F(ObjectsTest, LayerFlagsShowAsTheirState) {
  const struct {
    const char* layer;
    const char* row;
    long currentTag;  // Yes 1, No 0
  } kCases[] = {
      {"frozen locked layer", "Frozen", 1},
      {"frozen locked layer", "Locked", 1},
      {"frozen locked layer", "Show", 1},
      {"layer that is off", "Frozen", 0},
      {"layer that is off", "Show", 0},  // off: not shown
      {"layer Plans with viewport overrides", "Printable", 0},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CurrentTag(Get(Open(c.layer).get(), c.row)), c.currentTag) << c.layer << " / " << c.row;
  }
  // The Plans layer is frozen in new viewports even though it is not frozen in the model viewport.
  EXPECT_EQ(Text("layer Plans with viewport overrides", "FrozenInNewViewport"), "Yes");
  EXPECT_EQ(Get(Open("frozen locked layer").get(), "Transparency").GetInt32(), 0);  // ByBlock
}

// "Activate" compares ids and never opens the current layer.
TEST_F(ObjectsTest, ActivateAnswersWithoutOpeningTheCurrentLayer) {
  // The row reads Yes only once the layer's id is the sample's current layer.
  EXPECT_EQ(Text("layer that is off", "Activate"), "No");
  sample->setCLAYER(Id("layer that is off"));
  EXPECT_EQ(Text("layer that is off", "Activate"), "Yes");

  // The current layer erased: the other layers read "No", nothing throws.
  {
    // The current layer is erased inside a block so its write-open closes before the other layers
    // are read.
    OdDbObjectPtr current = Id("layer that is off").openObject(OdDb::kForWrite);
    current->erase();
  }
  EXPECT_EQ(Text("frozen locked layer", "Activate"), "No");

  // No drawing open: the layer answers for its own drawing.
  SetActiveDocument(nullptr);
  // With no active document, the layer is compared with its own drawing's current layer.
  sample->setCLAYER(Id("frozen locked layer"));
  EXPECT_EQ(Text("frozen locked layer", "Activate"), "Yes");
  EXPECT_EQ(Text("layer Plans with viewport overrides", "FrozenInViewport"), "No");
  // The document is restored before a layer of another database is read.
  SetActiveDocument(doc.get());

  // A layer of another drawing is never the current one of this drawing.
  CFxDatabasePtr other(new CFxDatabase, kOdRxObjAttach);
  // Layer zero of the other database reads No against the sample drawing.
  OdDbObjectPtr zero = other->getLayerZeroId().openObject();
  EXPECT_EQ(Get(zero.get(), "Activate").GetString(), "No");
}

// --- Styles ---

TEST_F(ObjectsTest, TableStyleCollectionsHoldOneValuePerCellStyle) {
  // When no cell style of this table style has a background, the collection is empty.
  OdDbObjectPtr plain = Open("table style with a bad alignment and text style");
  EXPECT_TRUE(Values(Get(plain.get(), "backgroundColor")).empty()) << "no cell style has a background";

  OdDbObjectPtr style = Open("table style with backgrounds");
  const CFxVariant backgrounds = Get(style.get(), "backgroundColor");
  // Only cell styles that have a background appear, each tagged with its cell style's position.
  EXPECT_EQ(Tags(backgrounds), (std::vector<long>{0, 3}));  // _TITLE and Totals
  EXPECT_EQ(Values(backgrounds)[0].GetColor().colorIndex(), 4);
  const std::vector<CFxVariant> align = Values(Get(style.get(), "Align"));
  // One alignment for each of the four cell styles, in cell style order.
  ASSERT_EQ(align.size(), 4u);
  EXPECT_EQ(align[0].GetString(), "Middle Center");
  EXPECT_EQ(align[1].GetString(), "Top Left");
  EXPECT_EQ(align[3].GetString(), "Bottom Right");
  EXPECT_EQ(Values(Get(style.get(), "textStyle"))[2].GetString(), "Notes");
  EXPECT_DOUBLE_EQ(Values(Get(style.get(), "horzCellMargin"))[2].GetDouble(), 0.1);
  EXPECT_DOUBLE_EQ(Values(Get(style.get(), "vertCellMargin"))[2].GetDouble(), 0.05);
  // Six grid lines per cell style; the inside horizontal one of _DATA is None.
  EXPECT_EQ(Values(Get(style.get(), "gridLineWeight")).size(), 24u);
  // The colour list is one short of the 24 weights, because the grid line set to None has no
  // colour entry.
  EXPECT_EQ(Values(Get(style.get(), "gridColor")).size(), 23u);
  EXPECT_EQ(Values(Get(style.get(), "gridLineWeight"))[2].GetInt32(), 35);
  EXPECT_EQ(CurrentLabel(Get(style.get(), "Direction")), "Up");
  EXPECT_EQ(CurrentLabel(Get(plain.get(), "Direction")), "Down");
}

// Values the style should not hold show as nothing.
TEST_F(ObjectsTest, BadTableStyleValuesShowEmpty) {
  // This style has three cell styles. A value outside the alignment list and a text style that is
  // really a layer both show as empty values, as does a missing text style.
  OdDbObjectPtr style = Open("table style with a bad alignment and text style");
  const std::vector<CFxVariant> align = Values(Get(style.get(), "Align"));
  ASSERT_EQ(align.size(), 3u);
  EXPECT_TRUE(align[2].IsEmpty()) << "alignment 12";
  EXPECT_EQ(align[0].GetString(), "Top Left");
  const std::vector<CFxVariant> textStyles = Values(Get(style.get(), "textStyle"));
  ASSERT_EQ(textStyles.size(), 3u);
  EXPECT_TRUE(textStyles[1].IsEmpty()) << "a layer is no text style";
  EXPECT_TRUE(textStyles[0].IsEmpty()) << "no text style at all";
}

TEST_F(ObjectsTest, MultilineStyleListsItsElements) {
  // The three elements are tagged 0 to 2 in each per-element row.
  OdDbObjectPtr style = Open("filled multiline style with three elements");
  for (const char* row : {"LineOffset", "LineColor", "LineStyleName"})
    EXPECT_EQ(Tags(Get(style.get(), row)), (std::vector<long>{0, 1, 2})) << row;
  const std::vector<CFxVariant> offsets = Values(Get(style.get(), "LineOffset"));
  EXPECT_DOUBLE_EQ(offsets[2].GetDouble(), -0.5);
  const std::vector<CFxVariant> names = Values(Get(style.get(), "LineStyleName"));
  EXPECT_EQ(names[0].GetString(), "DASHED");
  EXPECT_EQ(names[1].GetString(), "Continuous");
  EXPECT_TRUE(names[2].IsEmpty()) << "the multiline's own linetype";
  EXPECT_EQ(Get(style.get(), "Color").GetColor().colorIndex(), 2);
  EXPECT_EQ(Text("filled multiline style with three elements", "Start external arc"), "Yes");
  EXPECT_EQ(Text("filled multiline style with three elements", "Show junctions"), "Yes");

  // Not filled: the colour method None, whatever fill colour is kept.
  EXPECT_EQ(Get(Open("unfilled multiline style").get(), "Color").GetColor().colorMethod(), OdCmEntityColor::kNone);
  // Even an unfilled style shows its end internal arc flag.
  EXPECT_EQ(Text("unfilled multiline style", "End internal arc"), "Yes");
}

TEST_F(ObjectsTest, TextStyleRows) {
  // A vertical style reads Yes and names its big font file, while Standard reads No.
  OdDbObjectPtr vertical = Open("vertical text style with a big font");
  EXPECT_EQ(CurrentLabel(Get(vertical.get(), "Vertical")), "Yes");
  EXPECT_EQ(Get(vertical.get(), "BigFont").GetString(), "bigfont.shx");
  OdDbObjectPtr standard = sample->getTextStyleStandardId().openObject();
  EXPECT_EQ(CurrentLabel(Get(standard.get(), "Vertical")), "No");
  EXPECT_FALSE(Get(standard.get(), "Spacing").HasUnits()) << "a width factor";
}

// --- View records and groups ---

TEST_F(ObjectsTest, ViewWindowIsItsCornersAboutTheCentre) {
  // A view 10 by 4 centred at (5,2) has corners at (5 − 5, 2 − 2) = (0,0) and (5 + 5, 2 + 2) =
  // (10,4).
  const CFxVariant window = Get(Open("view 10 by 4 at (5,2)").get(), "Window");
  ASSERT_EQ(Tags(window), (std::vector<long>{0, 1}));
  const std::vector<CFxVariant> corners = Values(window);
  EXPECT_EQ(corners[0].GetPoint2d(), OdGePoint2d(0, 0));
  EXPECT_EQ(corners[1].GetPoint2d(), OdGePoint2d(10, 4));
  EXPECT_EQ(Get(Open("paper-space view").get(), "IsPaperSpace").GetInt32(), 1);
}

TEST_F(ObjectsTest, GroupListsItsMembersByHandle) {
  // An empty group gives an empty collection rather than no value.
  EXPECT_TRUE(Values(Get(Open("empty group").get(), "AllEntities")).empty());
  const CFxVariant members = Get(Open("group of two").get(), "AllEntities");
  const std::vector<CFxVariant> values = Values(members);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].GetString(), "Pair");
  const std::vector<OdDbObjectId> modelSpace = FxModelSpaceIds(sample.get());
  // Each member is tagged with the ascii form of its handle. The second tag matches the second
  // entity in model space.
  EXPECT_EQ(members.GetCollection().GetElements()[1].GetTag().GetString(),
            QString::fromStdWString(modelSpace[1].getHandle().ascii().str()));
  EXPECT_EQ(Text("group of two", "SelectableEntities"), "No");
}

// --- Nothing selected ---

class NothingSelectedTest : public ObjectsTest {
protected:
  // The viewport record stays open for write for the whole test, since every write goes through
  // it.
  void SetUp() override {
    ObjectsTest::SetUp();
    record = Open("active model viewport", OdDb::kForWrite);
  }
  void TearDown() override {
    // The record is dropped before the base TearDown runs, so it is no longer open by then.
    record = nullptr;
    ObjectsTest::TearDown();
  }
  // Returns the result code of writing the layer id into the record's Layer row.
  long SetLayer(const OdDbObjectId& layer) { return Set(record.get(), "Layer", CFxVariant(layer)); }
  OdDbObjectPtr record;
};

// Frozen layers and external-reference layers are refused with a warning. A null id, an erased
// layer and a layer of another drawing are refused silently. None of these changes the current
// layer.
TEST_F(NothingSelectedTest, LayersThatCannotBeCurrentAreRefused) {
  const OdDbObjectId before = sample->getCLAYER();
  CFxDatabasePtr other(new CFxDatabase, kOdRxObjAttach);
  const OdDbObjectId erased = LayerId(L"Hidden");
  // The erased layer's write-open ends with this statement.
  erased.openObject(OdDb::kForWrite)->erase();
  const struct {
    const char* what;
    OdDbObjectId layer;
    bool warns;
  } kCases[] = {
      {"frozen", Id("frozen locked layer"), true},
      {"from an external reference", LayerId(L"XREF|Doors"), true},
      {"null", OdDbObjectId(), false},
      {"erased", erased, false},
      {"of another drawing", other->getLayerZeroId(), false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SetLayer(c.layer), kFxSetRefused);
    EXPECT_EQ(sample->getCLAYER(), before);
    const std::vector<CFxRecordedMessage> messages = TakeMessages();
    ASSERT_EQ(messages.size(), c.warns ? 1u : 0u);
    if (c.warns) {
      EXPECT_TRUE(messages[0].text.startsWith("Specified layer cannot be made active."));
    }
  }
  // No refused layer saved a layer state.
  EXPECT_TRUE(CFxLayErpHandler::SavedStates().empty());
  // A linetype id in the Layer row is refused by a throw that carries the refusal code.
  const CFxRowWrite write = Write(record.get(), "Layer", CFxVariant(Id("linetype CENTER")));
  EXPECT_TRUE(write.threw && write.code == kFxSetRefused) << write.message.toStdString();
  EXPECT_EQ(sample->getCLAYER(), before);
}

// A layer that is off still becomes current, but only after one warning. The layer that was
// current before is saved as the only entry in SavedStates.
TEST_F(NothingSelectedTest, AnOffLayerBecomesCurrentAfterAWarning) {
  const OdDbObjectId before = sample->getCLAYER();
  EXPECT_EQ(SetLayer(Id("layer that is off")), kFxSetApplied);
  EXPECT_EQ(sample->getCLAYER(), Id("layer that is off"));
  const std::vector<CFxRecordedMessage> messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "The active layer is hidden.");
  EXPECT_EQ(CFxLayErpHandler::SavedStates(), std::vector<OdDbObjectId>{before});
  EXPECT_EQ(Get(record.get(), "Layer").GetId(), Id("layer that is off"));

  // A layer that is on becomes current without any message.
  EXPECT_EQ(SetLayer(Id("layer Plans with viewport overrides")), kFxSetApplied);
  EXPECT_TRUE(TakeMessages().empty());
}

// Refused values: a line scale of zero, below zero, NaN or infinite; a weight of 7, or 2^40; a
// linetype of another drawing, a layer id or a null id; and the error transparency.
TEST_F(NothingSelectedTest, CurrentSettingsRefuseWhatTheDrawingCannotTake) {
  CFxDatabasePtr other(new CFxDatabase, kOdRxObjAttach);
  const double nan = std::nan("");
  const struct {
    const char* row;
    CFxVariant value;
  } kRefused[] = {
      {"LineScale", CFxVariant(0.0, false)},
      {"LineScale", CFxVariant(-2.0, false)},
      {"LineScale", CFxVariant(nan, false)},
      {"LineScale", CFxVariant(std::numeric_limits<double>::infinity(), false)},
      {"LineWeight", CFxVariant(7L)},
      {"LineWeight", CFxVariant(long(1) << 40)},
      {"LineStyle", CFxVariant(other->getLinetypeContinuousId())},
      {"LineStyle", CFxVariant(LayerId(L"Walls"))},
      {"LineStyle", CFxVariant(OdDbObjectId())},
      {"Transparency", CFxVariant(OdCmTransparency(OdCmTransparency::kErrorValue))},
  };
  for (const auto& c : kRefused) {
    SCOPED_TRACE(std::string(c.row));
    EXPECT_EQ(Set(record.get(), c.row, c.value), kFxSetRefused) << c.value;
  }
  // Whatever messages the refusals raised are emptied out here, so the test checks only the
  // settings, which all stay at their defaults.
  TakeMessages();
  EXPECT_EQ(sample->getCELTSCALE(), 1.0);
  EXPECT_EQ(sample->getCELWEIGHT(), OdDb::kLnWtByLayer);
  EXPECT_EQ(sample->getCELTYPE(), sample->getLinetypeByLayerId());

  // Valid values are applied and read back as written.
  EXPECT_EQ(Set(record.get(), "LineScale", CFxVariant(2.5, false)), kFxSetApplied);
  EXPECT_EQ(Set(record.get(), "LineWeight", CFxVariant(25L)), kFxSetApplied);
  EXPECT_EQ(Set(record.get(), "LineStyle", CFxVariant(sample->getLinetypeContinuousId())), kFxSetApplied);
  EXPECT_EQ(Double(record.get(), "LineScale"), 2.5);
  EXPECT_EQ(Get(record.get(), "LineWeight").GetInt32(), 25);
  EXPECT_EQ(Get(record.get(), "LineStyle").GetId(), sample->getLinetypeContinuousId());
}

// The table starts at None and the type row reads None with it.
TEST_F(NothingSelectedTest, PlotStyleTableAndItsType) {
  const auto table = [&] { return Get(record.get(), "Table"); };
  EXPECT_EQ(CurrentLabel(table()), "None");
  EXPECT_EQ(Text("active model viewport", "Type"), "None");

  // A style sheet the host does not list is shown after its list and
  // selected, so writing back what is shown keeps it.
  {
    // The layout is open for write only inside this block, so it is closed before the palette
    // reads it.
    OdDbObjectPtr layout = sample->currentLayoutId().openObject(OdDb::kForWrite);
    OdDbLayout::cast(layout.get())->setCurrentStyleSheet(L"custom.ctb");
  }
  EXPECT_EQ(CurrentLabel(table()), "custom.ctb");
  EXPECT_EQ(Text("active model viewport", "Type"), "ByColor");
  // Writing back the current tag keeps custom.ctb, although the host's list does not hold it.
  EXPECT_EQ(Set(record.get(), "Table", Choose(CurrentTag(table()))), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(table()), "custom.ctb");

  // Leaving colour-dependent plot style mode makes the Type row read Named without translation
  // table and makes the Style row editable.
  sample->setPSTYLEMODE(false);
  EXPECT_EQ(Text("active model viewport", "Type"), "Named without translation table");
  EXPECT_FALSE(IsReadOnly(record.get(), "Style"));

  EXPECT_EQ(Set(record.get(), "Table", Choose(2)), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(table()), "monochrome.ctb");
  // Choosing tag 0 clears the layout's style sheet, so the stored name is empty.
  EXPECT_EQ(Set(record.get(), "Table", Choose(0)), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(table()), "None");
  // The layout is reopened for read to check the stored name and how it is open.
  OdDbObjectPtr layout = sample->currentLayoutId().openObject();
  EXPECT_TRUE(OdDbLayout::cast(layout.get())->getCurrentStyleSheet().isEmpty());
  EXPECT_FALSE(layout->isWriteEnabled()) << "the layout is left as the setter found it";
}

TEST_F(NothingSelectedTest, ViewRowsAndTheNamedUcs) {
  // The view centre reads (100,50) and the named UCS reads Site.
  EXPECT_EQ(Number(record.get(), "Center X"), 100.0);
  EXPECT_EQ(Number(record.get(), "Center Y"), 50.0);
  EXPECT_EQ(Get(record.get(), "CCS name").GetString(), "Site");
  // When a viewport's UCS was erased, its CCS name is empty.
  EXPECT_TRUE(Get(Open("model viewport whose UCS was erased").get(), "CCS name").IsEmpty());
  EXPECT_EQ(CurrentLabel(Get(record.get(), "CS icon at origin")), "No");
  // Choosing 1 turns on the icon at the origin, which then reads Yes.
  EXPECT_EQ(Set(record.get(), "CS icon at origin", Choose(1)), kFxSetApplied);
  EXPECT_EQ(CurrentLabel(Get(record.get(), "CS icon at origin")), "Yes");
}

TEST_F(NothingSelectedTest, AnnotationScaleByName) {
  // Builds a choice that carries the scale's name as its value and 0 as its tag, so the setter
  // must go by the name.
  const auto choose = [](const char* name) {
    return CFxVariant(CFxVariantCollectionElement(CFxVariant(QString::fromLatin1(name)), CFxVariant(0L)));
  };
  EXPECT_EQ(CurrentLabel(Get(record.get(), "Annotation Scale")), "1:1");
  EXPECT_EQ(Set(record.get(), "Annotation Scale", choose("1:4")), kFxSetApplied);
  EXPECT_EQ(sample->GetCurrentAnnotationScaleName(), "1:4");
  // Choosing 1:4 makes the current scale 1/4 = 0.25.
  EXPECT_DOUBLE_EQ(sample->GetCurrentAnnotationScale(), 0.25);
  // Choosing 3:7 is refused and the current scale stays 1:4.
  EXPECT_EQ(Set(record.get(), "Annotation Scale", choose("3:7")), kFxSetRefused);
  EXPECT_EQ(sample->GetCurrentAnnotationScaleName(), "1:4");
}

}  // namespace

// The global environment is registered before RUN_ALL_TESTS, and gtest owns it from then on.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
