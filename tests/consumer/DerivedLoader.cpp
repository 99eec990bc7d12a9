// A host in miniature: loads a module, then a module derived from it, and
// checks on a multileader what derived_module_test checks in the build tree.
//   derived_loader <Kestrelon.tx> <FxDerivedTest.tx>
#include "FxDatabase.h"
#include "FxPropertyPEImpl.h"
#include "RxModule.h"

#include "DbClasses.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <string>

namespace {
// Counts failed checks across checkDerived and main; the process exits 0 only if it is still zero
// at the end.
int g_failures = 0;

// Reports a failed check on stderr and counts it, then carries on, so one run shows every failed
// check.
void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++g_failures;
  }
}

// Asks the class for its CFxPropertyBase extension and casts it straight to CFxPropertyPEImpl.
CFxPropertyPEImpl* providerOf(const OdRxClass* cls) {
  return static_cast<CFxPropertyPEImpl*>(cls->findX(CFxPropertyBase::desc()));
}

// On failure it prints the loader's error text and returns the empty pointer; the caller counts
// that failure.
std::unique_ptr<OdRxLoadedModule> load(const char* path) {
  std::string error;
  std::unique_ptr<OdRxLoadedModule> module = OdRxLoadedModule::load(OdString(path), &error);
  if (!module) std::fprintf(stderr, "%s did not load: %s\n", path, error.c_str());
  return module;
}

// Walks the rows in order and returns the first with that name; a null container gives nullptr.
const CFxPropertyDescription* rowNamed(const CKestrelonContainerPtr& rows, const char* name) {
  for (int i = 0; rows.get() && i < rows->GetCount(); ++i)
    if (rows->GetAt(i)->GetName() == QLatin1String(name)) return rows->GetAt(i);
  return nullptr;
}

// Builds a choice the way a setter expects it: an element with an empty label and the chosen tag.
CFxVariant choose(long tag) { return CFxVariant(CFxVariantCollectionElement(CFxVariant(), CFxVariant(tag))); }

void checkDerived(OdRxLoadedModule& derived, CFxDatabase* db) {
  // The multileader is appended to model space, so it lives in db before its provider describes
  // it.
  OdDbMLeaderPtr leader(new OdDbMLeader, kOdRxObjAttach);
  leader->setDatabaseDefaults(db);
  OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
  OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(leader.get());

  CFxPropertyPEImpl* pe = providerOf(leader->isA());
  check(pe != nullptr, "multileaders have a provider");
  if (!pe) return;
  check(pe->isA()->name() == OdString(L"CFxTestMLeaderPE"), "the derived provider serves multileaders");
  check(pe->isA()->isDerivedFrom(odrxFindClass(L"CFxEntityPE")), "it derives from CFxEntityPE");

  CKestrelonContainerPtr rows = pe->Describe(leader.get());
  // Nine rows means the eight General rows of the entity provider plus the derived provider's
  // Visible row.
  check(rows.get() && rows->GetCount() == 9, "eight General rows and its own");
  if (!rows.get() || rows->GetCount() != 9) return;
  check(rows->GetAt(0)->GetName() == QLatin1String("LineColor"), "the General rows come first");
  check(rows->GetAt(7)->GetName() == QLatin1String("Transparency"), "Transparency ends them");
  check(rows->GetAt(8)->GetName() == QLatin1String("Visible"), "then its Visible row");

  // The General rows are the very descriptors the module built.
  OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
  line->setDatabaseDefaults(db);
  OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(line.get());
  CKestrelonContainerPtr lineRows = providerOf(line->isA())->Describe(line.get());
  check(lineRows.get() && lineRows->GetCount() > 0 && lineRows->GetAt(0) == rows->GetAt(0),
        "a line's first row is the module's own descriptor");

  const CFxPropertyDescription* visible = rowNamed(rows, "Visible");
  CFxVariant list = visible->GetGetMethod()(leader.get(), visible, CFxVariant());
  // The getter answers Visible as a choice list whose current index 0 is Yes.
  check(list.GetType() == CFxVariant::kCollection && list.GetCollection().GetCurrent() == 0, "Yes is current");
  // choose(0) picks No, which must apply and hide the multileader.
  check(visible->GetSetMethod()(leader.get(), visible, choose(0), CFxVariant()) == kFxSetApplied, "No applies");
  check(!leader->visibility(), "the multileader is hidden");
  // Plain text is not a choice: the setter must refuse it and leave visibility as it was.
  check(visible->GetSetMethod()(leader.get(), visible, CFxVariant(QStringLiteral("Yes")), CFxVariant()) ==
            kFxSetRefused,
        "a String is no choice");
  check(!leader->visibility(), "a refused value changes nothing");

  // Both row lists are dropped before the derived module unloads, so the test holds no rows once
  // it is gone.
  rows = nullptr;
  lineRows = nullptr;
  derived.unload();
  check(providerOf(OdDbMLeader::desc())->isA()->name() == OdString(L"CFxEntityPE"),
        "unloaded, it gives multileaders back to the entity provider");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: derived_loader <module> <derived module>\n");
    return 2;
  }
  // The host is set up before the Qt application and modules exist, and torn down after them.
  FxHostInitialize();
  auto app = std::make_unique<QCoreApplication>(argc, argv);
  std::unique_ptr<OdRxLoadedModule> module = load(argv[1]);
  if (module) {
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    auto doc = std::make_unique<CFxDocument>(db.get());
    SetActiveDocument(doc.get());
    if (std::unique_ptr<OdRxLoadedModule> derived = load(argv[2]))
      checkDerived(*derived, db.get());
    else
      ++g_failures;
    // Teardown reverses setup: detach the active document, destroy it, release the database, then
    // unload the module.
    SetActiveDocument(nullptr);
    doc.reset();
    db = nullptr;
    module.reset();
  } else {
    ++g_failures;
  }
  FxHostUninitialize();
  app.reset();
  if (g_failures == 0) std::printf("derived module works beside %s\n", argv[1]);
  // Exits 0 when every check passed and 1 otherwise; a wrong argument count exits 2 earlier.
  return g_failures == 0 ? 0 : 1;
}
