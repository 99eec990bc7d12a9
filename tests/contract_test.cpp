// The contract every provider keeps with the palette: descriptor lists built
// once, the class filters, and setters that never crash and change nothing
// when they refuse.
#include "support/ModuleHost.h"

#include "SampleDrawing.h"
#include "testing/OdTestHooks.h"

#include <limits>

using namespace fxtest;

namespace {

class ContractTest : public DrawingTest {};

TEST_F(ContractTest, DescriptorsAreBuiltOnceAndShared) {
  OdDbLinePtr a = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  OdDbLinePtr b = AddLine(OdGePoint3d(), OdGePoint3d(2, 0, 0));
  CKestrelonContainerPtr first = Rows(a.get()), second = Rows(b.get());
  ASSERT_EQ(first->GetCount(), second->GetCount());
  for (int i = 0; i < first->GetCount(); ++i) EXPECT_EQ(first->GetAt(i), second->GetAt(i));
}

TEST_F(ContractTest, ObjectClassFilter) {
  CFxPropertyPEImpl* linePE = ProviderOf(OdDbLine::desc());
  OdDbCirclePtr circle = Add(OdDbCirclePtr(new OdDbCircle, kOdRxObjAttach));
  // A circle asks the line provider: only the General rows pass.
  CKestrelonContainerPtr rows;
  linePE->GetPropertyNames(circle.get(), rows, OdDbCircle::desc(), nullptr);
  ASSERT_TRUE(rows.get());
  EXPECT_EQ(rows->GetCount(), 8);
  // No object class: every row.
  rows = nullptr;
  linePE->GetPropertyNames(nullptr, rows, nullptr, nullptr);
  EXPECT_EQ(rows->GetCount(), 20);
}

TEST_F(ContractTest, ProviderClassFilter) {
  CFxPropertyPEImpl* linePE = ProviderOf(OdDbLine::desc());
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  CKestrelonContainerPtr rows;
  // Derived from the base provider's class but not from the line provider's.
  linePE->GetPropertyNames(line.get(), rows, OdDbLine::desc(), odrxFindClass(L"CFxEntityPE"));
  EXPECT_EQ(rows->GetCount(), 8);
  rows = nullptr;
  linePE->GetPropertyNames(line.get(), rows, OdDbLine::desc(), odrxFindClass(L"CFxLinePE"));
  EXPECT_EQ(rows->GetCount(), 20);
}

TEST_F(ContractTest, EveryRowOfEveryProviderIsWellFormed) {
  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample = FxCreateSampleDrawing(objects);
  for (const OdDbObjectId& id : FxModelSpaceIds(sample.get())) {
    OdDbObjectPtr obj = id.openObject();
    CKestrelonContainerPtr rows = Rows(obj.get());
    ASSERT_TRUE(rows.get());
    for (int i = 0; i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* d = rows->GetAt(i);
      SCOPED_TRACE(d->GetName().toStdString());
      EXPECT_FALSE(d->GetName().isEmpty());
      EXPECT_FALSE(d->GetCategory().isEmpty());
      EXPECT_NE(d->GetGetMethod(), nullptr);
      ASSERT_NE(d->GetIsReadOnlyMethod(), nullptr);
      if (!d->GetSetMethod()) {
        EXPECT_TRUE(d->GetIsReadOnlyMethod()(obj.get(), d));
      }
      if (!d->GetIcon().isEmpty()) {
        EXPECT_TRUE(d->GetIcon().startsWith(QLatin1String(":/")));
      }
      // A getter never answers with anything but a value of the object.
      d->GetGetMethod()(obj.get(), d, CFxVariant());
    }
  }
}

// Values of every kind, with the edges that break careless setters.
std::vector<CFxVariant> EveryKindOfValue(const OdDbDatabase* db, const OdDbObjectId& someEntity) {
  CFxVariantCollection list(5);
  list.Add(CFxVariantCollectionElement(CFxVariant(QStringLiteral("x")), CFxVariant(1L)));
  const double inf = std::numeric_limits<double>::infinity();
  return {
      CFxVariant(),
      CFxVariant(0.0, true), CFxVariant(-1.0, true), CFxVariant(1e300, true), CFxVariant(-1e-300, false),
      CFxVariant(std::nan(""), true), CFxVariant(inf, true), CFxVariant(-inf, false),
      CFxVariant(0L), CFxVariant(-1L), CFxVariant(7L), CFxVariant(25L), CFxVariant(long(std::numeric_limits<int>::max())),
      CFxVariant(std::numeric_limits<long>::min()),
      CFxVariant(QString()), CFxVariant(QStringLiteral("12.5")), CFxVariant(QStringLiteral("abc")),
      CFxVariant(QString(10000, QLatin1Char('x'))),
      CFxVariant(OdCmColor()), CFxVariant(OdCmColor::fromIndex(1)), CFxVariant(OdCmColor::fromIndex(-4)),
      CFxVariant(OdCmColor::fromRGB(1, 2, 3)),
      CFxVariant(OdCmTransparency()), CFxVariant(OdCmTransparency::fromAlpha(0)),
      CFxVariant(OdDbObjectId()), CFxVariant(db->getLayerZeroId()), CFxVariant(db->getLinetypeContinuousId()),
      CFxVariant(someEntity), CFxVariant(db->getModelSpaceId()),
      CFxVariant(OdGePoint2d(1, 2)), CFxVariant(OdGePoint3d(1, 2, 3)),
      CFxVariant(list), CFxVariant(CFxVariantCollection()),
      Choose(0), Choose(1), Choose(-1), Choose(99),
      CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(QStringLiteral("1")))),
      CFxVariant(CFxVariantCollectionElement()),
  };
}

const CFxVariant kContexts[] = {CFxVariant(), CFxVariant(0L), CFxVariant(-1L), CFxVariant(1000000L),
                                CFxVariant(1111.0, false), CFxVariant(QStringLiteral("3"))};

// Every setter of every provider with every kind of value: none crashes, and a
// refused value leaves the object exactly as it was.
TEST_F(ContractTest, SettersSurviveAnyValueAndRefuseWithoutChange) {
  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample = FxCreateSampleDrawing(objects);
  CFxDocument sampleDoc(sample.get());
  SetActiveDocument(&sampleDoc);
  std::vector<OdDbObjectId> ids = FxModelSpaceIds(sample.get());
  ASSERT_FALSE(ids.empty());
  const std::vector<CFxVariant> values = EveryKindOfValue(sample.get(), ids.front());
  int calls = 0, refused = 0;
  for (const OdDbObjectId& id : ids) {
    OdDbObjectPtr obj = id.openObject(OdDb::kForWrite);
    ASSERT_TRUE(obj.get());
    CKestrelonContainerPtr rows = Rows(obj.get());
    for (int i = 0; i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* d = rows->GetAt(i);
      if (!d->GetSetMethod()) continue;
      for (const CFxVariant& value : values)
        for (const CFxVariant& context : kContexts) {
          std::string before = odFieldsSnapshot(*obj);
          long result = 0;
          bool threw = false;
          try {
            result = d->GetSetMethod()(obj.get(), d, value, context);
          } catch (const OdError_NotThatKindOfClass&) {
            threw = true;  // a reference of the wrong class: refused by exception
          }
          ++calls;
          ASSERT_TRUE(threw || result == kFxSetApplied || result == kFxSetRefused)
              << d->GetName().toStdString() << " returned " << result;
          if (threw || result == kFxSetRefused) {
            ++refused;
            ASSERT_EQ(odFieldsSnapshot(*obj), before)
                << obj->isA()->name().toUtf8() << " \"" << d->GetName().toStdString() << "\" refused " << value
                << " but changed the object";
          }
          ASSERT_TRUE(obj->isWriteEnabled()) << "the setter changed the open mode";
        }
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(calls, refused);
  TakeMessages();
  SetActiveDocument(doc.get());
}

// An object open for read only: every setter refuses and nothing changes.
TEST_F(ContractTest, SettersRefuseObjectsOpenForRead) {
  std::vector<FxSampleObject> objects;
  CFxDatabasePtr sample = FxCreateSampleDrawing(objects);
  for (const OdDbObjectId& id : FxModelSpaceIds(sample.get())) {
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    CKestrelonContainerPtr rows = Rows(obj.get());
    const std::vector<CFxVariant> values = EveryKindOfValue(sample.get(), id);
    for (int i = 0; i < rows->GetCount(); ++i) {
      const CFxPropertyDescription* d = rows->GetAt(i);
      if (!d->GetSetMethod()) continue;
      for (const CFxVariant& value : values) {
        std::string before = odFieldsSnapshot(*obj);
        EXPECT_EQ(d->GetSetMethod()(obj.get(), d, value, CFxVariant()), kFxSetRefused) << d->GetName().toStdString();
        EXPECT_EQ(odFieldsSnapshot(*obj), before);
        EXPECT_FALSE(obj->isWriteEnabled());
      }
    }
  }
  EXPECT_TRUE(TakeMessages().empty()) << "an unwritable object is refused silently";
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
