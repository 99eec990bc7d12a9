// Test side of a host: loads the module file as the host does and opens
// drawings; helpers reach providers and rows only through the host's
// interfaces.
#pragma once

#include "FxDatabase.h"
#include "FxPrintInfo.h"
#include "FxPropertyPEImpl.h"
#include "FxRowCall.h"
#include "FxSystemServices.h"
#include "RxModule.h"

#include "DbClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace fxtest {

// Path of the module under test (next to the test executables).
std::string ModulePath();
std::string DerivedModulePath();

// Loaded once per test program by ModuleEnvironment; null before.
OdRxLoadedModule* LoadedModule();

// Registers the database classes, makes a QCoreApplication and loads the
// module for the whole test program.
class ModuleEnvironment : public ::testing::Environment {
public:
  void SetUp() override;
  void TearDown() override;
};

// A fresh host drawing per test, active as the document.
class DrawingTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Appends the entity to model space; it stays open for write through the
  // returned pointer.
  template <class T>
  OdSmartPtr<T> Add(OdSmartPtr<T> entity) {
    entity->setDatabaseDefaults(db.get());
    OdDbObjectPtr ms = db->getModelSpaceId().openObject(OdDb::kForWrite);
    OdDbBlockTableRecord::cast(ms.get())->appendOdDbEntity(entity.get());
    return entity;
  }
  OdDbLinePtr AddLine(const OdGePoint3d& start, const OdGePoint3d& end);
  // Turns the current UCS about the world Z axis and puts its origin there.
  void RotateUcs(double degrees, const OdGePoint3d& origin = OdGePoint3d());
  OdDbObjectId AddLayer(const wchar_t* name);
  OdDbObjectId AddLinetype(const wchar_t* name);

  CFxDatabasePtr db;
  std::unique_ptr<CFxDocument> doc;
};

// The provider the host finds for the object's class; for an object, also
// the one a group keeps under the group key.
CFxPropertyPEImpl* ProviderOf(const OdDbObject* object);
CFxPropertyPEImpl* ProviderOf(const OdRxClass* cls);
CFxPrintObjectInfoPE* PrinterOf(const OdRxClass* cls);
// Every row of the object, static then per-object.
CKestrelonContainerPtr Rows(const OdDbObject* object);
// The row named so (untranslated source names), or null. A per-object row
// stays valid until the next call.
const CFxPropertyDescription* Row(const OdDbObject* object, const char* name, const char* category = nullptr);
// Rows called as the palette calls them (read-only test before the setter);
// a getter, test or setter that throws fails the test, except through Write.
CFxVariant Get(const OdDbObject* object, const char* name, const CFxVariant& context = CFxVariant());
long Set(OdDbObject* object, const char* name, const CFxVariant& value, const CFxVariant& context = CFxVariant());
CFxRowWrite Write(OdDbObject* object, const char* name, const CFxVariant& value,
                  const CFxVariant& context = CFxVariant());
bool IsReadOnly(const OdDbObject* object, const char* name);
// The row's value, which must be a Double with the unit flag.
double Number(const OdDbObject* object, const char* name, const CFxVariant& context = CFxVariant());

// Drops the per-object rows Row() keeps (before the drawing goes).
void ReleaseRows();


// The row's value, which must be a Double (with or without the unit flag).
double Double(const OdDbObject* object, const char* name, const CFxVariant& context = CFxVariant());

// Of a choice list: the tags in order, the tag and the label of the current
// choice ("<not a list>" when the value is not a list).
std::vector<long> Tags(const CFxVariant& list);
long CurrentTag(const CFxVariant& list);
QString CurrentLabel(const CFxVariant& list);

// The choice element whose tag is the given value.
CFxVariant Choose(long tag);

// The C++ name of a type, demangled; the static-object wrapper the module
// keeps its instances in is left out unless `wrapped`.
std::string CppClassName(const std::type_info& type, bool wrapped = false);

// Message boxes shown since the last call.
std::vector<CFxRecordedMessage> TakeMessages();

// Sets the row and checks the answer: the result code, one "Error" box with
// that text (none for a null message) and, for a refusal, the object field
// for field as it was.
void ExpectSet(OdDbObject* object, const char* name, const CFxVariant& value, long result, const char* message);

}  // namespace fxtest

std::ostream& operator<<(std::ostream& os, const CFxVariant& v);
