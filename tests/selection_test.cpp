// The palette over a selection: the rows every selected object shows, their
// common value or the varies marker, and one edit sent to every object.
#include "support/TextDrawing.h"

#include "FxSelectionPalette.h"
#include "testing/OdTestHooks.h"

using namespace fxtest;

namespace {

class SelectionTest : public TextDrawingTest {
protected:
  static std::vector<std::string> Names(const CFxSelectionPalette& palette) {
    std::vector<std::string> out;
    for (const CFxMergedRow& row : palette.Rows())
      out.push_back((row.category + '/' + row.name).toStdString());
    return out;
  }
  static const CFxMergedRow& RowOf(const CFxSelectionPalette& palette, const char* name) {
    const int i = palette.Find(QString::fromUtf8(name));
    EXPECT_GE(i, 0) << name;
    static const CFxMergedRow none;
    return i < 0 ? none : palette.Rows()[size_t(i)];
  }
  OdDbArcPtr AddArc() {
    OdDbArcPtr arc = Add(OdDbArcPtr(new OdDbArc, kOdRxObjAttach));
    arc->setCenter(OdGePoint3d(5, 5, 0));
    arc->setRadius(2);
    arc->setEndAngle(1.0);
    return arc;
  }
};

TEST_F(SelectionTest, SharedValuesShowAndDifferingOnesVary) {
  OdDbLinePtr a = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbLinePtr b = AddLine(OdGePoint3d(), OdGePoint3d(3, 0, 0));
  CFxSelectionPalette palette({a->objectId(), b->objectId()});
  ASSERT_EQ(palette.Rows().size(), size_t(Rows(a.get())->GetCount()));

  const CFxMergedRow& length = RowOf(palette, "Length");
  EXPECT_TRUE(length.varies);
  EXPECT_EQ(length.value.GetString(), CFxSelectionPalette::VariesText());
  const CFxMergedRow& layer = RowOf(palette, "Layer");
  EXPECT_FALSE(layer.varies);
  EXPECT_EQ(layer.value, Get(a.get(), "Layer"));
  EXPECT_EQ(RowOf(palette, "Start X").value.GetDouble(), 0.0);
  EXPECT_TRUE(RowOf(palette, "Length").readOnly);
  EXPECT_FALSE(RowOf(palette, "Start X").readOnly);
}

TEST_F(SelectionTest, ALineAndAnArcShareTheirCommonRowsInTheLinesOrder) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbArcPtr arc = AddArc();
  CFxSelectionPalette palette({line->objectId(), arc->objectId()});

  std::vector<std::string> expected;
  CKestrelonContainerPtr lineRows = Rows(line.get()), arcRows = Rows(arc.get());
  for (int i = 0; i < lineRows->GetCount(); ++i) {
    const CFxPropertyDescription* d = lineRows->GetAt(i);
    if (arcRows->GetByName(d->GetName(), d->GetCategory()))
      expected.push_back((d->GetCategory() + '/' + d->GetName()).toStdString());
  }
  EXPECT_EQ(Names(palette), expected);
  ASSERT_FALSE(palette.Rows().empty());
  EXPECT_EQ(palette.Rows().front().category, QStringLiteral("General"));
  // The arc's start point is read-only, so the shared row is too.
  EXPECT_TRUE(RowOf(palette, "Start X").readOnly);
  EXPECT_EQ(palette.Find(QStringLiteral("Radius")), -1);
}

TEST_F(SelectionTest, OneObjectShowsExactlyItsOwnPalette) {
  OdDbTextPtr text = AddText(L"one");
  ASSERT_EQ(Set(text.get(), "Annotative", Choose(1)), kFxSetApplied);
  CFxSelectionPalette palette({text->objectId()});
  CKestrelonContainerPtr rows = Rows(text.get());
  ASSERT_EQ(int(palette.Rows().size()), rows->GetCount());
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    const CFxMergedRow& merged = palette.Rows()[size_t(i)];
    EXPECT_EQ(merged.name, d->GetName());
    EXPECT_FALSE(merged.varies);
    EXPECT_EQ(merged.value, d->GetGetMethod()(text.get(), d, CFxVariant())) << d->GetName().toStdString();
  }
}

TEST_F(SelectionTest, ChoiceRowsMergeByTheChosenTag) {
  OdDbTextPtr plain = AddText(L"plain"), other = AddText(L"other"), scaled = AddText(L"scaled");
  ASSERT_EQ(Set(scaled.get(), "Annotative", Choose(1)), kFxSetApplied);
  // Two plain texts agree on "No", though their other rows differ.
  EXPECT_FALSE(RowOf(CFxSelectionPalette({plain->objectId(), other->objectId()}), "Annotative").varies);
  // A plain and an annotative one do not: the list gets the marker, chosen.
  CFxSelectionPalette mixed({plain->objectId(), scaled->objectId()});
  const CFxMergedRow& annotative = RowOf(mixed, "Annotative");
  ASSERT_TRUE(annotative.varies);
  ASSERT_EQ(annotative.value.GetType(), CFxVariant::kCollection);
  EXPECT_EQ(CurrentLabel(annotative.value), CFxSelectionPalette::VariesText());
  EXPECT_TRUE(annotative.value.GetCollection().HasVaries());
  // The rows only the annotative text has are not shown.
  EXPECT_EQ(mixed.Find(QStringLiteral("Annotative Scale")), -1);
}

TEST_F(SelectionTest, ABulkEditChangesWhatTakesItAndLeavesARefusingObjectAsItWas) {
  OdDbLinePtr a = AddLine(OdGePoint3d(1, 1, 0), OdGePoint3d(2, 0, 0));
  OdDbLinePtr b = AddLine(OdGePoint3d(3, 3, 0), OdGePoint3d(4, 0, 0));
  OdDbArcPtr arc = AddArc();
  const std::string arcBefore = odFieldsSnapshot(*arc);
  CFxSelectionPalette palette({a->objectId(), arc->objectId(), b->objectId()});
  const int row = palette.Find(QStringLiteral("Start X"));
  ASSERT_GE(row, 0);

  const CFxBulkEditResult result = palette.Set(row, CFxVariant(7.5, true));
  EXPECT_EQ(result.applied, 2);
  EXPECT_EQ(result.refused, 1);
  EXPECT_EQ(result.firstRefused, arc->objectId());
  EXPECT_EQ(result.firstCode, kFxSetRefused);
  EXPECT_EQ(a->startPoint().x, 7.5);
  EXPECT_EQ(b->startPoint().x, 7.5);
  EXPECT_EQ(odFieldsSnapshot(*arc), arcBefore);
  // Read again: the lines now agree, the arc does not.
  palette.Refresh();
  EXPECT_TRUE(palette.Rows()[size_t(row)].varies);
  EXPECT_FALSE(RowOf(CFxSelectionPalette({a->objectId(), b->objectId()}), "Start X").varies);
}

TEST_F(SelectionTest, TheFirstRefusalsMessageIsReported) {
  OdDbLinePtr a = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbLinePtr b = AddLine(OdGePoint3d(), OdGePoint3d(2, 0, 0));
  CFxSelectionPalette palette({a->objectId(), b->objectId()});
  const double scaleBefore = a->linetypeScale();
  const CFxBulkEditResult result = palette.Set(palette.Find(QStringLiteral("LineScale")), CFxVariant(-1.0, false));
  EXPECT_EQ(result.applied, 0);
  EXPECT_EQ(result.refused, 2);
  EXPECT_EQ(result.firstRefused, a->objectId());
  EXPECT_EQ(a->linetypeScale(), scaleBefore);
  const std::vector<CFxRecordedMessage> shown = TakeMessages();
  if (!shown.empty()) {
    EXPECT_EQ(result.firstMessage, shown.front().text);
  }
}

TEST_F(SelectionTest, AnObjectThatCannotBeDescribedEmptiesThePalette) {
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(CFxSelectionPalette({line->objectId(), OdDbObjectId()}).Rows().empty());
  EXPECT_TRUE(CFxSelectionPalette({}).Rows().empty());
  CFxSelectionPalette palette({line->objectId()});
  const CFxBulkEditResult none = palette.Set(-1, CFxVariant(1.0, true));
  EXPECT_EQ(none.applied + none.refused, 0);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
