// The contract every provider keeps with the palette: descriptor lists built
// once, the class filters, and setters that never crash and change nothing
// when they refuse.
#include "support/ModuleHost.h"

#include "support/SampleCases.h"
#include "support/WriteBack.h"
#include "testing/OdTestHooks.h"

#ifdef KESTRELON_CONTRACT_DXF
#include "DxfScan.h"
#include "FxDxfDrawing.h"

#include <QFile>

#include <map>
#endif

#include <QCoreApplication>

#include <limits>

using namespace fxtest;

namespace {

// Built twice: over the sample drawing, and with KESTRELON_CONTRACT_DXF
// over the objects of a DXF file read through the reader of fxhost (states
// the sample does not make: a table whose style is the file's, a mesh, a
// sheet viewport), one of each kind of record.
#ifndef KESTRELON_CONTRACT_DXF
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
#endif

// A value of another kind than the row declares. Kind Auto takes any value;
// these rows declare one kind and answer with another on purpose.
struct KindException {
  const char* row;
  CFxVariant::Type declared, returned;
};
const KindException kKindExceptions[] = {
    // The palette picks the transparency editor by the custom type.
    {"Transparency", CFxVariant::kString, CFxVariant::kTransparency},
    // The circle's area is shown as text in drawing units; only the raw-value
    // request answers the bare Double.
    {"Area", CFxVariant::kDouble, CFxVariant::kString},
    // The host's layer and style lists read these yes/no rows as choice
    // lists and the linetype rows as text, whatever they declare.
    {"Frozen", CFxVariant::kString, CFxVariant::kCollection},
    {"Locked", CFxVariant::kString, CFxVariant::kCollection},
    {"Printable", CFxVariant::kString, CFxVariant::kCollection},
    {"Show", CFxVariant::kString, CFxVariant::kCollection},
    {"Vertical", CFxVariant::kCollectionElement, CFxVariant::kCollection},
    {"Backwards", CFxVariant::kCollectionElement, CFxVariant::kCollection},
    {"Upside down", CFxVariant::kCollectionElement, CFxVariant::kCollection},
    {"Name", CFxVariant::kCollection, CFxVariant::kString},
    {"Description", CFxVariant::kCollection, CFxVariant::kString},
};

bool DeclaredKindException(const CFxPropertyDescription* d, CFxVariant::Type returned) {
  for (const KindException& e : kKindExceptions)
    if (d->GetName() == QLatin1String(e.row) && d->GetType().GetKind() == e.declared && returned == e.returned)
      return true;
  return false;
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

// The object's fields and the settings of its drawing that setters of the
// palette with nothing selected write: a refusal changes neither.
std::string State(const OdDbObject& object) {
  std::string state = odFieldsSnapshot(object);
  OdDbDatabase* db = object.database();
  if (!db) return state;
  OdDbDwgFiler f;
  f.wrColor(db->getCECOLOR());
  f.wrId(db->getCLAYER());
  f.wrId(db->getCELTYPE());
  f.wrDouble(db->getCELTSCALE());
  f.wrInt(db->getCELWEIGHT());
  f.wrInt(db->getCETRANSPARENCY().method());
  f.wrInt(db->getCETRANSPARENCY().alpha());
  f.wrString(db->getCPLOTSTYLE());
  OdDbObjectPtr layout = db->currentLayoutId().openObject();
  if (layout.get()) f.wrString(OdDbLayout::cast(layout.get())->getCurrentStyleSheet());
  if (CFxDatabase* host = FxDatabaseOf(&object)) f.wrString(OdString(host->GetCurrentAnnotationScaleName().toStdWString()));
  return state + " | " + f.text();
}

const CFxVariant kContexts[] = {CFxVariant(), CFxVariant(0L), CFxVariant(-1L), CFxVariant(1000000L),
                                CFxVariant(1111.0, false), CFxVariant(QStringLiteral("3"))};

class SampleContractTest : public SampleObjectTest {};

// Every row is well formed, and its getter answers a value of the declared
// kind (or nothing).
TEST_P(SampleContractTest, RowsAreWellFormedAndGettersAnswerTheirKind) {
  OdDbObjectPtr obj = Open();
  ASSERT_TRUE(obj.get());
  CKestrelonContainerPtr rows = Rows(obj.get());
  ASSERT_TRUE(rows.get());
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    SCOPED_TRACE(d->GetCategory().toStdString() + "/" + d->GetName().toStdString());
    EXPECT_FALSE(d->GetName().isEmpty());
    EXPECT_FALSE(d->GetCategory().isEmpty());
    ASSERT_NE(d->GetGetMethod(), nullptr);
    ASSERT_NE(d->GetIsReadOnlyMethod(), nullptr);
    if (!d->GetSetMethod()) {
      EXPECT_TRUE(d->GetIsReadOnlyMethod()(obj.get(), d));
    }
    if (!d->GetIcon().isEmpty()) {
      EXPECT_TRUE(d->GetIcon().startsWith(QLatin1String(":/")));
    }
    // Without context, and as the palette asks for the first vertex.
    for (const CFxVariant& context : {CFxVariant(), CFxVariant(0L)}) {
      const CFxVariant value = d->GetGetMethod()(obj.get(), d, context);
      const int declared = d->GetType().GetKind();
      // Where the table cells a row covers differ, it answers the varies text.
      const bool varies = value == CFxVariant(QCoreApplication::translate("CFxVariant", CFxVariant::varies));
      if (declared != CFxVariant::kAuto && !value.IsEmpty() && !varies && !DeclaredKindException(d, value.GetType())) {
        EXPECT_EQ(value.GetType(), declared) << "declared kind " << declared << ", answered " << value;
      }
    }
  }
}

// The static rows are the same descriptors for every request.
TEST_P(SampleContractTest, StaticRowsAreBuiltOnce) {
  OdDbObjectPtr obj = Open();
  CKestrelonContainerPtr first = Rows(obj.get()), second = Rows(obj.get());
  ASSERT_EQ(first->GetCount(), second->GetCount());
  for (int i = 0; i < first->GetCount(); ++i) {
    if (!first->GetAt(i)->IsDynamic()) {
      EXPECT_EQ(first->GetAt(i), second->GetAt(i)) << i;
    }
  }
}

// Every setter with every kind of value: none crashes, and a refused value
// leaves the object exactly as it was.
TEST_P(SampleContractTest, SettersSurviveAnyValueAndRefuseWithoutChange) {
  const std::vector<CFxVariant> values = EveryKindOfValue(sample.get(), FxModelSpaceIds(sample.get()).front());
  OdDbObjectPtr obj = Open(OdDb::kForWrite);
  ASSERT_TRUE(obj.get());
  CKestrelonContainerPtr rows = Rows(obj.get());
  int calls = 0, refused = 0;
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    if (!d->GetSetMethod()) continue;
    for (const CFxVariant& value : values)
      for (const CFxVariant& context : kContexts) {
        const std::string before = State(*obj);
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
          ASSERT_EQ(State(*obj), before)
              << '"' << d->GetName().toStdString() << "\" refused " << value << " (context " << context
              << ") but changed the object or its drawing's settings";
        }
        ASSERT_TRUE(obj->isWriteEnabled()) << "the setter changed the open mode";
      }
  }
  // Read-only records and styles have no setter to call.
  if (calls > 0) {
    EXPECT_GT(refused, 0);
    EXPECT_GT(calls, refused);
  }
  TakeMessages();
}

// Choosing what a row shows, or typing it again, changes nothing the
// palette shows of the object.
TEST_P(SampleContractTest, WritingBackWhatARowShowsChangesNothing) {
  OdDbObjectPtr obj = Open(OdDb::kForWrite);
  ASSERT_TRUE(obj.get());
  CFxPropertyPEImpl* pe = ProviderOf(obj.get());
  ASSERT_NE(pe, nullptr);
  CKestrelonContainerPtr rows = pe->Describe(obj.get());
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    if (!d->GetSetMethod() || d->GetIsReadOnlyMethod()(obj.get(), d) || WritesMoreThanItShows(d)) continue;
    const CFxVariant value = EditorValue(d->GetGetMethod()(obj.get(), d, CFxVariant()));
    if (value.IsEmpty()) continue;
    const ShownRows before = PaletteOf(pe, obj.get());
    try {
      d->GetSetMethod()(obj.get(), d, value, CFxVariant());
    } catch (const OdError_NotThatKindOfClass&) {
    }
    EXPECT_EQ(ShownDifference(before, PaletteOf(pe, obj.get())), "")
        << '"' << d->GetName().toStdString() << "\" written back as " << value;
  }
  TakeMessages();
}

// An object open for read only: every setter refuses silently and nothing changes.
TEST_P(SampleContractTest, SettersRefuseObjectsOpenForRead) {
  OdDbObjectPtr obj = Open(OdDb::kForRead);
  CKestrelonContainerPtr rows = Rows(obj.get());
  const std::vector<CFxVariant> values = EveryKindOfValue(sample.get(), id);
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    if (!d->GetSetMethod()) continue;
    for (const CFxVariant& value : values) {
      const std::string before = odFieldsSnapshot(*obj);
      EXPECT_EQ(d->GetSetMethod()(obj.get(), d, value, CFxVariant()), kFxSetRefused) << d->GetName().toStdString();
      EXPECT_EQ(odFieldsSnapshot(*obj), before);
      EXPECT_FALSE(obj->isWriteEnabled());
    }
  }
  EXPECT_TRUE(TakeMessages().empty()) << "an unwritable object is refused silently";
}

#ifndef KESTRELON_CONTRACT_DXF
INSTANTIATE_TEST_SUITE_P(Sample, SampleContractTest, ::testing::ValuesIn(SampleCases()), SampleCaseName);
#else
CFxDatabasePtr ReadDxf(const std::string& path) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  return FxReadDxfFile(QString::fromStdString(path), db.get()).error.empty() ? db : CFxDatabasePtr();
}

// Installed before the instantiation below lists its cases (one file:
// initialised in order).
const bool kDxfReaderInstalled = (SetDxfDrawingReader(&ReadDxf), true);

// The last record of each kind in ENTITIES (a sheet's overall viewport comes
// before its others), listed by the reader's first pass alone: every test
// process lists the cases, and reading the whole file each time would cost
// more than the tests.
std::vector<SampleCase> DxfCases(const std::string& path) {
  QFile file(QString::fromStdString(path));
  const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const FxDxfScan scan = FxScanDxf(bytes.toStdString());
  std::map<std::string, SampleCase> last;
  std::vector<std::string> order;
  for (const FxDxfRecord& r : scan.entities) {
    if (r.handle.empty()) continue;
    if (!last.count(r.name)) order.push_back(r.name);
    last[r.name] = {path.substr(path.find_last_of('/') + 1), r.name, r.handle, path};
  }
  std::vector<SampleCase> out;
  for (const std::string& name : order) out.push_back(last[name]);
  return out;
}

INSTANTIATE_TEST_SUITE_P(Dxf, SampleContractTest, ::testing::ValuesIn(DxfCases(KESTRELON_CONTRACT_DXF)),
                         SampleCaseName);
#endif

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
