// The palette over a selection: the rows every selected object shows, their
// common value or the varies marker, and one edit sent to every object.
#include "support/SampleCases.h"
#include "support/TextDrawing.h"
#include "support/WriteBack.h"

#include "FxSelectionPalette.h"
#include "testing/OdTestHooks.h"

#include <map>
#include <set>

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

// The zero-suppression toggles carry one tag on "Yes" and "No": the chosen
// element, not its tag, says what an object shows, and a bulk edit sets
// every object to the chosen state.
TEST_F(SelectionTest, TogglesWhoseChoicesShareATagVaryAndABulkEditSetsOneState) {
  OdDbAlignedDimensionPtr suppressing = Add(OdDbAlignedDimension::createObject());
  OdDbAlignedDimensionPtr keeping = Add(OdDbAlignedDimension::createObject());
  suppressing->setDimzin(8 | 1);
  keeping->setDimzin(4);
  struct Case {
    std::vector<OdDbObjectId> order;
    const char* chosen;
    int suppressingAfter, keepingAfter;  // dimzin of each after the edit
  };
  const Case cases[] = {
      {{suppressing->objectId(), keeping->objectId()}, "Yes", 8 | 1, 8 | 4},
      {{keeping->objectId(), suppressing->objectId()}, "No", 1, 4},
      {{keeping->objectId(), suppressing->objectId()}, "Yes", 8 | 1, 8 | 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    suppressing->setDimzin(8 | 1);
    keeping->setDimzin(4);
    CFxSelectionPalette palette(c.order);
    const int row = palette.Find(QStringLiteral("Suppress trailing zeros"));
    ASSERT_GE(row, 0);
    const CFxMergedRow& merged = palette.Rows()[size_t(row)];
    EXPECT_TRUE(merged.varies);
    EXPECT_EQ(CurrentLabel(merged.value), CFxSelectionPalette::VariesText());
    // The editor offers the first object's choices; pick one by its label.
    CFxVariant element;
    for (const CFxVariantCollectionElement& e : merged.value.GetCollection().GetElements())
      if (e.GetValue() == CFxVariant(QString::fromLatin1(c.chosen))) element = CFxVariant(e);
    ASSERT_EQ(element.GetType(), CFxVariant::kCollectionElement);
    const CFxBulkEditResult result = palette.Set(row, element);
    EXPECT_EQ(result.applied, 2);
    EXPECT_EQ(suppressing->dimzin(), c.suppressingAfter);
    EXPECT_EQ(keeping->dimzin(), c.keepingAfter);
    palette.Refresh();
    EXPECT_FALSE(palette.Rows()[size_t(row)].varies);
    EXPECT_EQ(CurrentLabel(palette.Rows()[size_t(row)].value), QString::fromLatin1(c.chosen));
  }
  // Objects that agree show their shared choice.
  suppressing->setDimzin(8);
  keeping->setDimzin(8 | 4);
  const CFxSelectionPalette agreeing({suppressing->objectId(), keeping->objectId()});
  EXPECT_FALSE(RowOf(agreeing, "Suppress trailing zeros").varies);
  EXPECT_TRUE(RowOf(agreeing, "Suppress leading zeros").varies);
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

// Whether a row is read-only is a question of each object, also when the
// rows of several are listed: a plain and an annotative text share one
// height row, which the annotative one shows read-only as its model height.
TEST_F(SelectionTest, ARowReadOnlyForOneObjectStaysSoAfterAnotherIsListed) {
  OdDbTextPtr plain = AddText(L"plain"), scaled = AddText(L"scaled");
  ASSERT_EQ(Set(scaled.get(), "Annotative", Choose(1)), kFxSetApplied);
  const CFxPropertyDescription* model = Rows(scaled.get())->GetByName(QStringLiteral("Model text height"), QStringLiteral("Text"));
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->GetIsReadOnlyMethod()(scaled.get(), model));
  // The plain text's listing shows the row as its own height, editable.
  EXPECT_NE(Rows(plain.get())->GetByName(QStringLiteral("Height"), QStringLiteral("Text")), nullptr);
  EXPECT_FALSE(model->GetIsReadOnlyMethod()(plain.get(), model));
  EXPECT_TRUE(model->GetIsReadOnlyMethod()(scaled.get(), model));
  const std::string before = odFieldsSnapshot(*scaled);
  EXPECT_EQ(model->GetSetMethod()(scaled.get(), model, CFxVariant(9.0, true), CFxVariant()), kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*scaled), before);

  // Over both, in either order, the two heights are different rows: none
  // is shown, and the sheet height is the annotative text's alone.
  for (const auto& order : {std::vector<OdDbObjectId>{scaled->objectId(), plain->objectId()},
                            std::vector<OdDbObjectId>{plain->objectId(), scaled->objectId()}}) {
    CFxSelectionPalette palette(order);
    EXPECT_EQ(palette.Find(QStringLiteral("Model text height")), -1);
    EXPECT_EQ(palette.Find(QStringLiteral("Height")), -1);
    EXPECT_EQ(palette.Find(QStringLiteral("Sheet text height")), -1);
    EXPECT_GE(palette.Find(QStringLiteral("Rotation")), 0);
  }
  // Two annotative texts share their model height, read-only for both.
  OdDbTextPtr other = AddText(L"other", OdGePoint3d(), 5.0);
  ASSERT_EQ(Set(other.get(), "Annotative", Choose(1)), kFxSetApplied);
  CFxSelectionPalette both({scaled->objectId(), other->objectId()});
  const int row = both.Find(QStringLiteral("Model text height"));
  ASSERT_GE(row, 0);
  EXPECT_TRUE(both.Rows()[size_t(row)].readOnly);
  EXPECT_EQ(both.Set(row, CFxVariant(3.0, true)).applied, 0);
  EXPECT_EQ(odFieldsSnapshot(*scaled), before);
}

class SampleSelectionTest : public SampleDrawingTest {};

// The value an editor sends for what the row shows on the object.
CFxVariant Shown(const OdDbObjectId& id, const CFxString& category, const CFxString& name) {
  OdDbObjectPtr object = id.openObject();
  CKestrelonContainerPtr rows = Rows(object.get());  // holds the per-object rows
  const CFxPropertyDescription* d = rows->GetByName(name, category);
  if (!d) return CFxVariant();
  return EditorValue(d->GetGetMethod()(object.get(), d, CFxVariant()));
}

// Every row that is read-only on some objects of the sample and editable on
// others (the same shared row, or rows of one name): a selection of both,
// in either order, sends the edit to the editable object only and leaves
// the other exactly as it was.
TEST_F(SampleSelectionTest, AMixedSelectionNeverWritesARowReadOnlyForTheObject) {
  struct Listed {
    OdDbObjectId id;
    CFxString category, name;  // as the object's listing shows the row
  };
  struct Seen {
    std::map<std::string, Listed> readOnly, editable;  // the first object of each class
  };
  // Shared rows by their descriptor, per-object rows by category and name.
  std::map<std::string, Seen> rows;
  for (const FxSampleObject& o : objects) {
    const OdDbObjectId id = sample->getOdDbObjectId(o.handle);
    OdDbObjectPtr object = id.openObject();
    if (object.isNull()) continue;
    CKestrelonContainerPtr list = Rows(object.get());
    if (list.isNull()) continue;
    const std::string cls = object->isA()->name().toUtf8();
    for (int k = 0; k < list->GetCount(); ++k) {
      const CFxPropertyDescription* d = list->GetAt(k);
      if (!d->GetSetMethod()) continue;
      const std::string key = d->IsDynamic() ? (d->GetCategory() + '/' + d->GetName()).toStdString()
                                             : std::to_string(reinterpret_cast<std::uintptr_t>(d));
      Seen& seen = rows[key];
      auto& side = d->GetIsReadOnlyMethod()(object.get(), d) ? seen.readOnly : seen.editable;
      side.emplace(cls, Listed{id, d->GetCategory(), d->GetName()});
    }
  }
  int pairs = 0;
  for (const auto& [key, seen] : rows) {
    if (seen.readOnly.empty() || seen.editable.empty()) continue;
    // Objects of one class, and the first of any class against each other.
    std::set<std::pair<const Listed*, const Listed*>> tried;
    for (const auto& [cls, ro] : seen.readOnly) {
      auto same = seen.editable.find(cls);
      if (same != seen.editable.end()) tried.insert({&ro, &same->second});
    }
    tried.insert({&seen.readOnly.begin()->second, &seen.editable.begin()->second});
    for (const auto& [ro, editable] : tried) {
      for (bool readOnlyFirst : {true, false}) {
        const Listed& first = readOnlyFirst ? *ro : *editable;
        SCOPED_TRACE(first.category.toStdString() + "/" + first.name.toStdString() + ": read-only " +
                     ro->id.getHandle().ascii().toUtf8() + ", editable " + editable->id.getHandle().ascii().toUtf8() +
                     (readOnlyFirst ? ", read-only first" : ", editable first"));
        const CFxVariant value = Shown(editable->id, editable->category, editable->name);
        CFxSelectionPalette palette(readOnlyFirst ? std::vector<OdDbObjectId>{ro->id, editable->id}
                                                  : std::vector<OdDbObjectId>{editable->id, ro->id});
        const int row = palette.Find(first.name, first.category);
        if (row < 0) continue;  // not a row the two share
        ++pairs;
        EXPECT_TRUE(palette.Rows()[size_t(row)].readOnly);
        OdDbObjectPtr kept = ro->id.openObject();
        const std::string before = odFieldsSnapshot(*kept);
        kept = nullptr;
        const CFxBulkEditResult result = palette.Set(row, value);
        EXPECT_GE(result.refused, 1);
        if (result.refused == 1) {
          EXPECT_EQ(result.firstRefused, ro->id);
        }
        kept = ro->id.openObject();
        EXPECT_EQ(odFieldsSnapshot(*kept), before);
      }
    }
  }
  EXPECT_GT(pairs, 0);
  TakeMessages();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
