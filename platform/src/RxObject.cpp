/*
 * Keeps the runtime class records: a dictionary of registered classes, held both in registration
 * order and by name, plus built-in records for OdRxObject and OdRxClass. The two built-in records
 * are created on first use and never enter the dictionary. newOdRxClass and deleteOdRxClass are
 * the only code here that adds to or removes from the dictionary, and odrxFindClass checks the
 * built-in names before the dictionary. Each record holds its parent, an optional
 * pseudo-constructor and a table of extension objects keyed by class. addX, delX and getX work on
 * one record, findX walks up the parents, and while a log is installed addX and delX append one
 * line each.
 */
#include "RxObject.h"

#include "testing/OdTestHooks.h"

#include <algorithm>
#include <mutex>

namespace {
struct ClassDictionary {
  std::vector<OdRxClass*> order;
  std::map<OdString, OdRxClass*> byName;
};
// A function-local static, so the dictionary is built on first use, whatever order other files'
// statics call in.
ClassDictionary& dictionary() {
  static ClassDictionary d;
  return d;
}

// OdRxObject and OdRxClass are the roots; their records exist from the start.
OdRxClass* rootClass() {
  // Allocated once and never released, so the pointer stays valid for the whole run; its null
  // parent ends every parent walk.
  static OdRxClass* rx = new OdRxClass(OdString(L"OdRxObject"), nullptr, nullptr, OdString(), OdString(), nullptr);
  return rx;
}
OdRxClass* classClass() {
  static OdRxClass* cls = new OdRxClass(OdString(L"OdRxClass"), rootClass(), nullptr, OdString(), OdString(), nullptr);
  return cls;
}
}  // namespace

OdRxClass* OdRxObject::g_pDesc = nullptr;
OdRxClass* OdRxObject::desc() { return rootClass(); }
OdRxClass* OdRxObject::isA() const { return rootClass(); }

OdRxObject* OdRxObject::queryX(const OdRxClass* pClass) const {
  // A plain object asked for its own class answers with itself. Any other key is looked up only in
  // the root record's own extensions, never in a subclass's.
  if (pClass == rootClass()) return const_cast<OdRxObject*>(this);
  return rootClass()->getX(pClass);
}

OdRxObjectPtr OdRxObject::x(const OdRxClass* key) const { return OdRxObjectPtr(queryX(key)); }

bool OdRxObject::isKindOf(const OdRxClass* pClass) const { return isA()->isDerivedFrom(pClass); }

OdRxClass* OdRxClass::g_pDesc = nullptr;
OdRxClass* OdRxClass::desc() { return classClass(); }
OdRxClass* OdRxClass::isA() const { return classClass(); }
OdRxObject* OdRxClass::queryX(const OdRxClass* pClass) const {
  // The class of classes answers with the record itself; other keys fall back to the plain-object
  // lookup.
  if (pClass == classClass()) return const_cast<OdRxClass*>(this);
  return OdRxObject::queryX(pClass);
}

OdRxClass::OdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType cons, const OdString& dxfName,
                     const OdString& appName, AppNameChangeFuncPtr appNameCallback)
    : m_name(name), m_parent(parent), m_cons(cons), m_dxfName(dxfName), m_appName(appName),
      m_appNameCallback(appNameCallback) {}

OdRxClass::~OdRxClass() = default;

void OdRxClass::addRef() { ++m_refs; }
void OdRxClass::release() {
  // The record deletes itself when the count reaches zero; deleteOdRxClass ends a registered
  // record this way.
  if (--m_refs == 0) delete this;
}

// A class counts as derived from itself. A null `other` never matches, because the walk stops at
// the first null parent.
bool OdRxClass::isDerivedFrom(const OdRxClass* other) const {
  for (const OdRxClass* c = this; c; c = c->m_parent)
    if (c == other) return true;
  return false;
}

OdRxObjectPtr OdRxClass::create() const { return m_cons ? m_cons() : OdRxObjectPtr(); }

namespace {
std::vector<std::string>* g_extensionLog = nullptr;

void logExtension(const char* what, const OdRxClass* cls, const OdRxClass* key) {
  if (g_extensionLog)
    g_extensionLog->push_back(std::string(what) + ' ' + cls->name().toUtf8() + ' ' +
                              (key ? key->name().toUtf8() : std::string("null")));
}
}  // namespace

void odSetExtensionLog(std::vector<std::string>* log) { g_extensionLog = log; }

OdRxObjectPtr OdRxClass::addX(const OdRxClass* key, OdRxObject* ext) {
  // A null extension is logged as a removal, since it erases the entry.
  logExtension(ext ? "add" : "del", this, key);
  OdRxObjectPtr previous;
  auto it = m_extensions.find(key);
  // The previous extension is taken before the entry is overwritten or erased. It is returned
  // whether or not anything replaces it.
  if (it != m_extensions.end()) previous = it->second;
  if (ext)
    m_extensions[key] = OdRxObjectPtr(ext);
  else if (it != m_extensions.end())
    m_extensions.erase(it);
  return previous;
}

OdRxObjectPtr OdRxClass::delX(const OdRxClass* key) {
  // Logged even when the key has no entry; the result is then empty.
  logExtension("del", this, key);
  auto it = m_extensions.find(key);
  if (it == m_extensions.end()) return OdRxObjectPtr();
  OdRxObjectPtr previous = it->second;
  m_extensions.erase(it);
  return previous;
}

OdRxObject* OdRxClass::getX(const OdRxClass* key) const {
  auto it = m_extensions.find(key);
  return it == m_extensions.end() ? nullptr : it->second.get();
}

OdRxObject* OdRxClass::findX(const OdRxClass* key) const {
  // The nearest class wins: an extension on a subclass hides one under the same key on its
  // parents.
  for (const OdRxClass* c = this; c; c = c->m_parent)
    if (OdRxObject* ext = c->getX(key)) return ext;
  return nullptr;
}

std::vector<OdRxObject*> OdRxClass::extensions() const {
  std::vector<OdRxObject*> out;
  for (const auto& e : m_extensions) out.push_back(e.second.get());
  return out;
}

OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType cons,
                        const OdString& dxfName, const OdString& appName, AppNameChangeFuncPtr appNameCallback) {
  ClassDictionary& d = dictionary();
  // The built-in names are reserved as well, since those records never sit in the name map.
  if (d.byName.count(name) || name == rootClass()->name() || name == classClass()->name())
    throw OdError(eAlreadyRegistered);
  // A null parent places the new class under OdRxObject, so every registered class reaches the
  // root.
  OdRxClass* cls = new OdRxClass(name, parent ? parent : rootClass(), cons, dxfName, appName, appNameCallback);
  d.byName[name] = cls;
  d.order.push_back(cls);
  return cls;
}

void deleteOdRxClass(OdRxClass* pClass) {
  ClassDictionary& d = dictionary();
  auto it = std::find(d.order.begin(), d.order.end(), pClass);
  // The built-in records are never in `order`, so they cannot be deleted; null and unknown
  // pointers fail the same way.
  if (!pClass || it == d.order.end()) throw OdError(eNotRegistered);
  d.order.erase(it);
  d.byName.erase(pClass->name());
  // The record leaves both indexes before the release, which may delete it.
  pClass->release();
}

OdRxClass* odrxFindClass(const OdString& name) {
  if (name == rootClass()->name()) return rootClass();
  if (name == classClass()->name()) return classClass();
  auto it = dictionary().byName.find(name);
  return it == dictionary().byName.end() ? nullptr : it->second;
}

// A copy in registration order; later registrations leave it unchanged.
std::vector<OdRxClass*> odrxClasses() { return dictionary().order; }
