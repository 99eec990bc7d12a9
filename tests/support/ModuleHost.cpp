/*
 * Supports gtest fixtures that drive the loadable module the way a host does. ModuleEnvironment
 * starts the host services and a QCoreApplication if none exists. It then loads the module from
 * the executable's directory and installs a hook so that a missing row fails the running test; its
 * TearDown undoes these steps in reverse. DrawingTest gives each test a fresh database attached to
 * the active document. The free helpers find a class's provider, fetch its rows and call getters,
 * setters and read-only tests, turning errors into gtest failures. g_lastRows is the state they
 * share.
 */
#include "ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <QCoreApplication>
#include <QDir>

#include <cxxabi.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace fxtest {
namespace {
// Owns the application only when this file created it; if one already existed it stays null, and
// TearDown's reset leaves that one alone.
std::unique_ptr<QCoreApplication> g_app;
std::unique_ptr<OdRxLoadedModule> g_module;
// Per-object rows belong to their container: the last one Row() asked for
// is kept, so a row found stays valid until the next request. It goes
// before the drawing and the module do.
CKestrelonContainerPtr g_lastRows;

// A row a provider looks for and does not find is a failure of the
// provider: the module tells the hook the tests install.
void FailOnMissingRow(const char* category, const char* name) {
  ADD_FAILURE() << "Kestrelon: no row \"" << name << "\" in \"" << category << "\"";
}
using SetMissingRowHook = void (*)(void (*)(const char*, const char*));
// Passes the loaded module's sysData() handle to dlsym; yields null before loading or after
// unloading, so TearDown can call it without checking g_module first.
SetMissingRowHook MissingRowHookSetter() {
  if (!g_module || !g_module->module()) return nullptr;
  return reinterpret_cast<SetMissingRowHook>(dlsym(g_module->module()->sysData(), "kestrelonSetMissingRowHook"));
}

// readlink does not NUL-terminate, so the string is built from the returned length; on failure n
// is -1, the path is empty and the module paths begin at the root.
std::string ExecutableDir() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  std::string path(buffer, n > 0 ? size_t(n) : 0);
  return path.substr(0, path.find_last_of('/'));
}
}  // namespace

// For an executable at /build/tests/run this gives /build/tests/Kestrelon.tx.
std::string ModulePath() { return ExecutableDir() + "/Kestrelon.tx"; }
std::string DerivedModulePath() { return ExecutableDir() + "/FxDerivedTest.tx"; }

OdRxLoadedModule* LoadedModule() { return g_module.get(); }

void ModuleEnvironment::SetUp() {
  FxHostInitialize();
  // Kept static because QCoreApplication keeps using argc and argv after construction, so they
  // must outlive the application.
  static int argc = 1;
  static char name[] = "tests";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) g_app = std::make_unique<QCoreApplication>(argc, argv);
  std::string error;
  g_module = OdRxLoadedModule::load(OdString(ModulePath().c_str()), &error);
  // ASSERT_TRUE returns from SetUp on failure, so no hook is installed for a module that did not
  // load.
  ASSERT_TRUE(g_module) << error;
  const SetMissingRowHook setHook = MissingRowHookSetter();
  ASSERT_TRUE(setHook) << "the module has no missing-row hook";
  setHook(&FailOnMissingRow);
}

// Runs in reverse of SetUp: the hook is cleared while the module is still loaded, kept rows go
// before the module is unloaded, and the application goes last.
void ModuleEnvironment::TearDown() {
  if (const SetMissingRowHook setHook = MissingRowHookSetter()) setHook(nullptr);
  g_lastRows = nullptr;
  g_module.reset();
  FxHostUninitialize();
  g_app.reset();
}

void DrawingTest::SetUp() {
  // kOdRxObjAttach makes the smart pointer adopt the reference from new instead of adding a second
  // one.
  db = CFxDatabasePtr(new CFxDatabase, kOdRxObjAttach);
  doc = std::make_unique<CFxDocument>(db.get());
  SetActiveDocument(doc.get());
  // Drains messages left over from earlier tests, so TakeMessages in this test sees only its own
  // boxes.
  GetFxSystemServices()->TakeRecorded();
}

void DrawingTest::TearDown() {
  // Kept rows are dropped before the document and database they describe.
  g_lastRows = nullptr;
  SetActiveDocument(nullptr);
  doc.reset();
  db = nullptr;
}

OdDbLinePtr DrawingTest::AddLine(const OdGePoint3d& start, const OdGePoint3d& end) {
  OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
  line->setStartPoint(start);
  line->setEndPoint(end);
  return Add(line);
}

void DrawingTest::RotateUcs(double degrees, const OdGePoint3d& origin) {
  // For 90 degrees the X axis becomes (0,1,0) and the Y axis becomes (-1,0,0), up to a cos(pi/2)
  // of about 6e-17 rather than an exact zero.
  const double a = degrees * OdaPI / 180.0;
  db->setUCS(origin, OdGeVector3d(std::cos(a), std::sin(a), 0), OdGeVector3d(-std::sin(a), std::cos(a), 0));
}

OdDbObjectId DrawingTest::AddLayer(const wchar_t* name) {
  return odAddRecord<OdDbLayerTableRecord>(db->getLayerTableId(), name);
}

OdDbObjectId DrawingTest::AddLinetype(const wchar_t* name) {
  return odAddRecord<OdDbLinetypeTableRecord>(db->getLinetypeTableId(), name);
}

// A null desc() yields null instead of a lookup; otherwise findX searches the class and its
// parents for the provider extension.
CFxPropertyPEImpl* ProviderOf(const OdRxClass* cls) {
  return CFxPropertyBase::desc() ? static_cast<CFxPropertyPEImpl*>(cls->findX(CFxPropertyBase::desc())) : nullptr;
}

CFxPropertyPEImpl* ProviderOf(const OdDbObject* object) {
  // The class's own provider comes first; the group key is tried only when the class has none.
  if (CFxPropertyPEImpl* provider = ProviderOf(object->isA())) return provider;
  // Groups keep theirs under the group provider's own class.
  OdRxClass* groupKey = odrxFindClass(L"CFxGroupPE");
  return groupKey ? static_cast<CFxPropertyPEImpl*>(object->isA()->findX(groupKey)) : nullptr;
}

CFxPrintObjectInfoPE* PrinterOf(const OdRxClass* cls) {
  return CFxPrintObjectInfoPE::desc() ? static_cast<CFxPrintObjectInfoPE*>(cls->findX(CFxPrintObjectInfoPE::desc()))
                                      : nullptr;
}

CKestrelonContainerPtr Rows(const OdDbObject* object) {
  CFxPropertyPEImpl* pe = ProviderOf(object);
  return pe ? pe->Describe(object) : CKestrelonContainerPtr();
}

// rows refers to the global, so assigning to it replaces the kept container. A null category
// matches any category, and the first matching row is returned.
const CFxPropertyDescription* Row(const OdDbObject* object, const char* name, const char* category) {
  CKestrelonContainerPtr& rows = g_lastRows;
  rows = Rows(object);
  for (int i = 0; rows.get() && i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    if (d->GetName() == QLatin1String(name) && (!category || d->GetCategory() == QLatin1String(category))) return d;
  }
  return nullptr;
}

// When the row is missing, the expectation fails and an empty variant comes back without any call.
CFxVariant Get(const OdDbObject* object, const char* name, const CFxVariant& context) {
  const CFxPropertyDescription* d = Row(object, name);
  EXPECT_NE(d, nullptr) << "no row " << name;
  CFxString error;
  const CFxVariant value = d ? FxCallGet(object, d, context, &error) : CFxVariant();
  EXPECT_TRUE(error.isEmpty()) << name << " threw: " << error.toStdString();
  return value;
}

// Unlike Set, this returns the whole write result, including threw and message, and leaves judging
// a throw to the caller.
CFxRowWrite Write(OdDbObject* object, const char* name, const CFxVariant& value, const CFxVariant& context) {
  const CFxPropertyDescription* d = Row(object, name);
  EXPECT_NE(d, nullptr) << "no row " << name;
  return FxCallSet(object, d, value, context);
}

long Set(OdDbObject* object, const char* name, const CFxVariant& value, const CFxVariant& context) {
  const CFxPropertyDescription* d = Row(object, name);
  EXPECT_NE(d, nullptr) << "no row " << name;
  // A row without a setter gives 0, so a test expecting a real code fails on the comparison.
  if (!d || !d->GetSetMethod()) return 0;  // neither result code: the row cannot be set
  const CFxRowWrite write = FxCallSet(object, d, value, context);
  EXPECT_FALSE(write.threw) << name << " threw: " << write.message.toStdString();
  return write.code;
}

bool IsReadOnly(const OdDbObject* object, const char* name) {
  const CFxPropertyDescription* d = Row(object, name);
  EXPECT_NE(d, nullptr) << "no row " << name;
  CFxString error;
  const bool readOnly = FxCallIsReadOnly(object, d, &error);
  EXPECT_TRUE(error.isEmpty()) << name << " threw: " << error.toStdString();
  return readOnly;
}

// Number also requires the unit flag; Double below accepts a value with or without it.
double Number(const OdDbObject* object, const char* name, const CFxVariant& context) {
  CFxVariant v = Get(object, name, context);
  EXPECT_EQ(v.GetType(), CFxVariant::kDouble) << name << ": " << v;
  EXPECT_TRUE(v.HasUnits()) << name;
  return v.GetDouble();
}

void ReleaseRows() { g_lastRows = nullptr; }

double Double(const OdDbObject* object, const char* name, const CFxVariant& context) {
  CFxVariant v = Get(object, name, context);
  EXPECT_EQ(v.GetType(), CFxVariant::kDouble) << name << ": " << v;
  return v.GetDouble();
}

std::vector<long> Tags(const CFxVariant& list) {
  std::vector<long> tags;
  for (const CFxVariantCollectionElement& e : list.GetCollection().GetElements()) tags.push_back(e.GetTag().GetInt32());
  return tags;
}

// Gives -1 when the current index is outside the elements, for example when current is -1 or
// equals the element count.
long CurrentTag(const CFxVariant& list) {
  EXPECT_EQ(list.GetType(), CFxVariant::kCollection) << list;
  const CFxVariantCollection& c = list.GetCollection();
  const auto& elements = c.GetElements();
  return c.GetCurrent() >= 0 && size_t(c.GetCurrent()) < elements.size()
             ? elements[size_t(c.GetCurrent())].GetTag().GetInt32()
             : -1;
}

QString CurrentLabel(const CFxVariant& list) {
  if (list.GetType() != CFxVariant::kCollection) return QStringLiteral("<not a list>");
  const CFxVariantCollection& c = list.GetCollection();
  // at() throws std::out_of_range when no choice is current, because a negative index becomes a
  // huge size_t.
  return c.GetElements().at(size_t(c.GetCurrent())).GetValue().GetString();
}

// The value part is left empty; only the tag identifies the choice being set.
CFxVariant Choose(long tag) { return CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(tag))); }

// For example "OdStaticRxObject<Foo>" becomes "Foo". If demangling fails, the raw mangled name is
// used and the prefix check then fails.
std::string CppClassName(const std::type_info& type, bool wrapped) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string out = status == 0 && name ? name.get() : type.name();
  const std::string wrapper = "OdStaticRxObject<";
  if (!wrapped && out.compare(0, wrapper.size(), wrapper) == 0 && out.back() == '>')
    out = out.substr(wrapper.size(), out.size() - wrapper.size() - 1);
  return out;
}

std::vector<CFxRecordedMessage> TakeMessages() { return GetFxSystemServices()->TakeRecorded(); }

// The fields are compared with the snapshot only for kFxSetRefused. The messages are always
// drained, and ASSERT_EQ stops the check before messages[0] is read when no box was recorded.
void ExpectSet(OdDbObject* object, const char* name, const CFxVariant& value, long result, const char* message) {
  SCOPED_TRACE(::testing::Message() << name << " set to " << value);
  const std::string before = odFieldsSnapshot(*object);
  EXPECT_EQ(Set(object, name, value), result);
  if (result == kFxSetRefused) {
    EXPECT_EQ(odFieldsSnapshot(*object), before);
  }
  const std::vector<CFxRecordedMessage> messages = TakeMessages();
  ASSERT_EQ(messages.size(), message ? 1u : 0u);
  if (message) {
    EXPECT_EQ(messages[0].text.toStdString(), message);
    EXPECT_EQ(messages[0].title.toStdString(), "Error");
  }
}

}  // namespace fxtest

// Unknown kinds are printed by their numeric value; a collection shows only its current index.
std::ostream& operator<<(std::ostream& os, const CFxVariant& v) {
  switch (v.GetType()) {
    case CFxVariant::kAuto: return os << "<empty>";
    case CFxVariant::kDouble: return os << "Double " << v.GetDouble();
    case CFxVariant::kInt32: return os << "Int32 " << v.GetInt32();
    case CFxVariant::kString: return os << "String \"" << v.GetString().toStdString() << '"';
    case CFxVariant::kCollection: return os << "Collection current " << v.GetCollection().GetCurrent();
    default: return os << "variant of kind " << int(v.GetType());
  }
}
