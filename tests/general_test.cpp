// The General rows every entity shows first.
#include "support/ModuleHost.h"

#include "FxUtils.h"
#include "testing/OdTestHooks.h"

using namespace fxtest;

namespace {

class GeneralTest : public DrawingTest {};

// Each of the first eight rows must be in General with the listed name, kind and custom type, and
// icon paths built from the icon name: General_Color gives :/General/General_Color.png and
// :/General/svg_icons/General/General_Color.svg. None has a light icon, description or dynamic
// flag, and each has a setter.
TEST_F(GeneralTest, RowsComeFirstInTheirOrderWithTheirTypesAndIcons) {
  OdDbLinePtr line = AddLine(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0));
  struct Expected {
    const char* name;
    int kind;
    const char* customType;
    const char* icon;
  };
  const Expected expected[] = {
      {"LineColor", CFxVariant::kColor, "", "General_Color"},
      {"Layer", CFxVariant::kObjectId, "kLayerGUID", "General_Layer"},
      {"LineStyle", CFxVariant::kObjectId, "kLinetypeGUID", "General_Linetype"},
      {"LineScale", CFxVariant::kDouble, "", "General_LinetypeScale"},
      {"PrintStyle", CFxVariant::kString, "kPlotStyleGUID", "General_PlotStyle"},
      {"LineWeight", CFxVariant::kInt32, "kLineweightGUID", "General_Lineweight"},
      {"Hyperlink", CFxVariant::kString, "kHyperlinkGUID", "General_Hyperlink"},
      {"Transparency", CFxVariant::kString, "kTransparencyGUID", "General_Transparency"},
  };
  CKestrelonContainerPtr rows = Rows(line.get());
  // ASSERT, so a short list stops the test before GetAt reads past it.
  ASSERT_GE(rows->GetCount(), 8);
  for (int i = 0; i < 8; ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(d->GetCategory(), QStringLiteral("General"));
    EXPECT_EQ(d->GetName(), QLatin1String(expected[i].name));
    EXPECT_EQ(d->GetType().GetKind(), expected[i].kind);
    EXPECT_EQ(CFxPropertyType::NameOf(d->GetType().GetCustomType()), QLatin1String(expected[i].customType));
    EXPECT_EQ(d->GetIcon(), QStringLiteral(":/General/%1.png").arg(QLatin1String(expected[i].icon)));
    EXPECT_EQ(d->GetDarkIcon(), QStringLiteral(":/General/svg_icons/General/%1.svg").arg(QLatin1String(expected[i].icon)));
    EXPECT_TRUE(d->GetLightIcon().isEmpty());
    EXPECT_TRUE(d->GetDescription().isEmpty());
    EXPECT_FALSE(d->IsDynamic());
    EXPECT_NE(d->GetSetMethod(), nullptr);
  }
}

TEST_F(GeneralTest, GettersReadTheEntity) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  OdDbObjectId dashed = AddLinetype(L"DASHED");
  // Each property is set on the entity directly, then read back through the rows.
  line->setColor(OdCmColor::fromIndex(1));
  line->setLinetype(dashed);
  line->setLinetypeScale(2.5);
  line->setLineWeight(OdDb::kLnWt025);
  line->setTransparency(OdCmTransparency::fromAlpha(127));
  EXPECT_EQ(Get(line.get(), "LineColor").GetColor(), OdCmColor::fromIndex(1));
  EXPECT_EQ(Get(line.get(), "Layer").GetId(), db->getLayerZeroId());
  EXPECT_EQ(Get(line.get(), "LineStyle").GetId(), dashed);
  CFxVariant scale = Get(line.get(), "LineScale");
  EXPECT_EQ(scale.GetType(), CFxVariant::kDouble);
  EXPECT_EQ(scale.GetDouble(), 2.5);
  EXPECT_FALSE(scale.HasUnits()) << "a scale is dimensionless";
  // A fresh line's print style reads as the text ByLayer, and the lineweight enum kLnWt025 reads
  // as the whole number 25.
  EXPECT_EQ(Get(line.get(), "PrintStyle").GetString(), QStringLiteral("ByLayer"));
  EXPECT_EQ(Get(line.get(), "LineWeight").GetInt32(), 25);
  EXPECT_EQ(Get(line.get(), "Transparency").GetType(), CFxVariant::kTransparency);
  EXPECT_EQ(Get(line.get(), "Transparency").GetTransparency().alpha(), 127);
  CFxVariant link = Get(line.get(), "Hyperlink");
  EXPECT_EQ(link.GetType(), CFxVariant::kString) << "no hyperlink reads as an empty text";
  EXPECT_TRUE(link.GetString().isEmpty());
}

TEST_F(GeneralTest, NonEntitiesAndClosedObjectsReadAsEmpty) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  CKestrelonContainerPtr rows = Rows(line.get());
  // A layer record is not an entity; it is opened for write so the open mode plays no part in the
  // refusals.
  OdDbObjectPtr layer = db->getLayerZeroId().openObject(OdDb::kForWrite);
  for (int i = 0; i < 8; ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    SCOPED_TRACE(d->GetName().toStdString());
    // Each getter reads nothing from the layer except Hyperlink, which reads as an empty text;
    // each setter refuses a double, and a null object also reads empty, Hyperlink excepted.
    CFxVariant v = d->GetGetMethod()(layer.get(), d, CFxVariant());
    if (d->GetName() == QLatin1String("Hyperlink"))
      EXPECT_EQ(v, CFxVariant(QString()));
    else
      EXPECT_TRUE(v.IsEmpty());
    EXPECT_EQ(d->GetSetMethod()(layer.get(), d, CFxVariant(1.0, false), CFxVariant()), kFxSetRefused);
    EXPECT_TRUE(d->GetGetMethod()(nullptr, d, CFxVariant()).IsEmpty() || d->GetName() == QLatin1String("Hyperlink"));
  }
}

TEST_F(GeneralTest, SettersApplyValuesOfTheirKind) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  OdDbObjectId walls = AddLayer(L"Walls");
  OdDbObjectId dashed = AddLinetype(L"DASHED");
  // PSTYLEMODE false makes PrintStyle editable, as the read-only test below shows, so the text
  // "Thick" is applied.
  db->setPSTYLEMODE(false);
  EXPECT_EQ(Set(line.get(), "LineColor", CFxVariant(OdCmColor::fromRGB(10, 20, 30))), kFxSetApplied);
  EXPECT_EQ(line->color(), OdCmColor::fromRGB(10, 20, 30));
  EXPECT_EQ(Set(line.get(), "Layer", CFxVariant(walls)), kFxSetApplied);
  EXPECT_EQ(line->layerId(), walls);
  EXPECT_EQ(Set(line.get(), "LineStyle", CFxVariant(dashed)), kFxSetApplied);
  EXPECT_EQ(line->linetypeId(), dashed);
  EXPECT_EQ(Set(line.get(), "LineScale", CFxVariant(0.5, false)), kFxSetApplied);
  EXPECT_EQ(line->linetypeScale(), 0.5);
  EXPECT_EQ(Set(line.get(), "PrintStyle", CFxVariant(QStringLiteral("Thick"))), kFxSetApplied);
  EXPECT_EQ(line->plotStyleName(), OdString(L"Thick"));
  EXPECT_EQ(Set(line.get(), "LineWeight", CFxVariant(long(OdDb::kLnWt050))), kFxSetApplied);
  EXPECT_EQ(line->lineWeight(), OdDb::kLnWt050);
  EXPECT_EQ(Set(line.get(), "Hyperlink", CFxVariant(QStringLiteral("https://example.org"))), kFxSetApplied);
  EXPECT_EQ(Get(line.get(), "Hyperlink").GetString(), QStringLiteral("https://example.org"));
  EXPECT_EQ(Set(line.get(), "Transparency", CFxVariant(OdCmTransparency::fromPercent(50))), kFxSetApplied);
  EXPECT_EQ(line->transparency(), OdCmTransparency::fromPercent(50));
  EXPECT_TRUE(TakeMessages().empty()) << "General setters show no warnings";
}

// Values the database refuses leave the entity as it was, without a message.
TEST_F(GeneralTest, RefusedValuesLeaveTheEntityUnchanged) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  OdDbObjectId xref = AddLayer(L"XREF|Doors");
  OdDbObjectId erased = AddLayer(L"Gone");
  {
    OdDbObjectPtr gone = erased.openObject(OdDb::kForWrite);
    gone->erase();
  }
  const std::pair<const char*, CFxVariant> cases[] = {
      {"Layer", CFxVariant(xref)},              // external reference layer
      {"Layer", CFxVariant(OdDbObjectId())},    // no layer at all
      {"Layer", CFxVariant(erased)},            // erased layer
      {"LineStyle", CFxVariant(OdDbObjectId())},
      {"LineScale", CFxVariant(0.0, false)},
      {"LineScale", CFxVariant(-2.0, false)},
      {"LineWeight", CFxVariant(7L)},           // not a lineweight
      {"LineWeight", CFxVariant(100000L)},
      {"LineColor", CFxVariant(OdCmColor::fromIndex(300))},
      {"LineColor", CFxVariant(QStringLiteral("red"))},
      {"Transparency", CFxVariant(QStringLiteral("50"))},
  };
  // Each case takes its own snapshot, so a refusal that changed something is blamed on that case
  // alone.
  for (const auto& c : cases) {
    std::string before = odFieldsSnapshot(*line);
    EXPECT_EQ(Set(line.get(), c.first, c.second), kFxSetRefused) << c.first << " " << c.second;
    EXPECT_EQ(odFieldsSnapshot(*line), before) << c.first;
  }
  EXPECT_TRUE(TakeMessages().empty());
}

// The setter stops with the class error; the palette refuses with its text.
TEST_F(GeneralTest, LayerThatIsNotALayerIsRefusedWithTheClassError) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  OdDbLinePtr other = AddLine(OdGePoint3d(), OdGePoint3d(2, 2, 0));
  std::string before = odFieldsSnapshot(*line);
  // A line and the Continuous linetype record are both the wrong class for Layer; Write reports a
  // throw, the refused code and a message ending with the expected class.
  for (const OdDbObjectId& id : {other->objectId(), db->getLinetypeContinuousId()}) {
    const CFxRowWrite write = Write(line.get(), "Layer", CFxVariant(id));
    EXPECT_TRUE(write.threw);
    EXPECT_EQ(write.code, kFxSetRefused);
    EXPECT_TRUE(write.message.endsWith(" is not OdDbLayerTableRecord")) << write.message.toStdString();
  }
  // Checked once, after both refused attempts.
  EXPECT_EQ(odFieldsSnapshot(*line), before);
}

TEST_F(GeneralTest, DynamicConstraintDimensionKeepsItsLinetype) {
  OdDbAlignedDimensionPtr dim = Add(OdDbAlignedDimensionPtr(new OdDbAlignedDimension, kOdRxObjAttach));
  OdDbObjectId dashed = AddLinetype(L"DASHED");
  // While the dimension is a dynamic constraint the set is applied yet the linetype stays ByLayer;
  // once it is not, the same set takes effect.
  dim->setConstraintDynamic(true);
  EXPECT_EQ(Set(dim.get(), "LineStyle", CFxVariant(dashed)), kFxSetApplied);
  EXPECT_EQ(dim->linetypeId(), db->getLinetypeByLayerId());
  dim->setConstraintDynamic(false);
  EXPECT_EQ(Set(dim.get(), "LineStyle", CFxVariant(dashed)), kFxSetApplied);
  EXPECT_EQ(dim->linetypeId(), dashed);
}

TEST_F(GeneralTest, PlotStyleIsEditableOnlyWithNamedPlotStyles) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0));
  // Only PrintStyle follows PSTYLEMODE: read-only when it is true, editable when false, while
  // LineScale and LineColor stay editable.
  db->setPSTYLEMODE(true);
  EXPECT_TRUE(IsReadOnly(line.get(), "PrintStyle"));
  db->setPSTYLEMODE(false);
  EXPECT_FALSE(IsReadOnly(line.get(), "PrintStyle"));
  EXPECT_FALSE(IsReadOnly(line.get(), "LineScale"));
  EXPECT_FALSE(IsReadOnly(line.get(), "LineColor"));
}

TEST_F(GeneralTest, ObjectOpenForReadIsNotChanged) {
  OdDbObjectId id = AddLine(OdGePoint3d(), OdGePoint3d(1, 1, 0))->objectId();
  // Opened for read: each setter refuses, the fields stay as they were and the object is still not
  // open for write.
  OdDbObjectPtr line = id.openObject(OdDb::kForRead);
  std::string before = odFieldsSnapshot(*line);
  EXPECT_EQ(Set(line.get(), "LineColor", CFxVariant(OdCmColor::fromIndex(3))), kFxSetRefused);
  EXPECT_EQ(Set(line.get(), "Hyperlink", CFxVariant(QStringLiteral("x"))), kFxSetRefused);
  EXPECT_EQ(Set(line.get(), "Layer", CFxVariant(db->getLayerZeroId())), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*line), before);
  EXPECT_FALSE(line->isWriteEnabled()) << "the open mode stays as the host left it";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
