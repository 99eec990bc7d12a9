// Runtime classes: reference-counted objects, class records with parents,
// protocol extensions per class and key, and the class dictionary.
#pragma once

#include "OdaCommon.h"

#include <atomic>
#include <map>

class OdRxObject;
class OdRxClass;

enum OdRxObjMod { kOdRxObjAttach };

// Intrusive smart pointer over addRef/release.
template <class T>
class OdSmartPtr {
public:
  OdSmartPtr() = default;
  OdSmartPtr(std::nullptr_t) {}
  OdSmartPtr(const T* p) : m_p(const_cast<T*>(p)) { if (m_p) m_p->addRef(); }
  OdSmartPtr(T* p, OdRxObjMod) : m_p(p) {}
  OdSmartPtr(const OdSmartPtr& o) : m_p(o.m_p) { if (m_p) m_p->addRef(); }
  OdSmartPtr(OdSmartPtr&& o) noexcept : m_p(o.m_p) { o.m_p = nullptr; }
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& o) : m_p(o.get()) { if (m_p) m_p->addRef(); }
  ~OdSmartPtr() { release(); }
  OdSmartPtr& operator=(const OdSmartPtr& o) { OdSmartPtr(o).swap(*this); return *this; }
  OdSmartPtr& operator=(OdSmartPtr&& o) noexcept { OdSmartPtr(std::move(o)).swap(*this); return *this; }
  OdSmartPtr& operator=(std::nullptr_t) { release(); return *this; }
  void attach(T* p) { release(); m_p = p; }
  T* detach() { T* p = m_p; m_p = nullptr; return p; }
  void release() { if (m_p) { T* p = m_p; m_p = nullptr; p->release(); } }
  void swap(OdSmartPtr& o) noexcept { std::swap(m_p, o.m_p); }
  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }
  bool isNull() const { return m_p == nullptr; }
  explicit operator bool() const { return m_p != nullptr; }
  bool operator==(const T* p) const { return m_p == p; }
  bool operator!=(const T* p) const { return m_p != p; }

private:
  T* m_p = nullptr;
};

typedef OdSmartPtr<OdRxObject> OdRxObjectPtr;
typedef OdRxObjectPtr (*OdPseudoConstructorType)();
typedef void (*AppNameChangeFuncPtr)(const OdRxClass* classObj, OdString& newAppName, int saveVer);

// Every runtime object. Reference counting is left to the concrete class
// (OdRxObjectImpl, OdStaticRxObject, database objects).
class OdRxObject {
public:
  OdRxObject() = default;
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
  virtual ~OdRxObject() = default;

  static OdRxClass* g_pDesc;
  static OdRxClass* desc();
  virtual OdRxClass* isA() const;
  // This object viewed as pClass (this itself, or an extension of its class);
  // no reference is added.
  virtual OdRxObject* queryX(const OdRxClass* pClass) const;
  static OdRxObjectPtr cast(const OdRxObject* p) { return OdRxObjectPtr(p); }

  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual long numRefs() const { return 1; }

  // Protocol extension of this object's class for the key, looked up through
  // the base classes.
  OdRxObjectPtr x(const OdRxClass* key) const;
  bool isKindOf(const OdRxClass* pClass) const;
};

// Class record: name, parent, constructor and the protocol-extension table.
class OdRxClass : public OdRxObject {
public:
  OdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType cons,
            const OdString& dxfName, const OdString& appName, AppNameChangeFuncPtr appNameCallback);
  ~OdRxClass() override;

  static OdRxClass* g_pDesc;
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;
  void addRef() override;
  void release() override;
  long numRefs() const override { return m_refs; }

  const OdString& name() const { return m_name; }
  const OdString& dxfName() const { return m_dxfName; }
  const OdString& appName() const { return m_appName; }
  AppNameChangeFuncPtr appNameCallbackPtr() const { return m_appNameCallback; }
  OdRxClass* myParent() const { return m_parent; }
  bool isDerivedFrom(const OdRxClass* other) const;
  OdRxObjectPtr create() const;
  OdPseudoConstructorType constructor() const { return m_cons; }

  // Attaches ext under key; returns what was attached before (or null).
  OdRxObjectPtr addX(const OdRxClass* key, OdRxObject* ext);
  // Detaches the key; returns what was attached (or null).
  OdRxObjectPtr delX(const OdRxClass* key);
  // The extension attached to this very class for the key (no lookup).
  OdRxObject* getX(const OdRxClass* key) const;
  // The extension for the key here or on the nearest base class that has one.
  OdRxObject* findX(const OdRxClass* key) const;
  // Every extension attached to this very class.
  std::vector<OdRxObject*> extensions() const;

private:
  OdString m_name;
  OdRxClass* m_parent;
  OdPseudoConstructorType m_cons;
  OdString m_dxfName;
  OdString m_appName;
  AppNameChangeFuncPtr m_appNameCallback;
  std::map<const OdRxClass*, OdRxObjectPtr> m_extensions;
  std::atomic<long> m_refs{1};
};

// Class dictionary. newOdRxClass throws OdError(eAlreadyRegistered) for a
// name already present; deleteOdRxClass throws OdError(eNotRegistered) for a
// record that is not registered.
OdRxClass* newOdRxClass(const OdString& name, OdRxClass* parent, OdPseudoConstructorType cons = nullptr,
                        const OdString& dxfName = OdString(), const OdString& appName = OdString(),
                        AppNameChangeFuncPtr appNameCallback = nullptr);
void deleteOdRxClass(OdRxClass* pClass);
OdRxClass* odrxFindClass(const OdString& name);
// Every registered class, in registration order.
std::vector<OdRxClass*> odrxClasses();

// Heap object with an atomic reference count; deleted when it drops to 0.
template <class T>
class OdRxObjectImpl : public T {
public:
  template <class... A>
  explicit OdRxObjectImpl(A&&... a) : T(std::forward<A>(a)...) {}
  void addRef() override { ++m_refs; }
  void release() override { if (--m_refs == 0) delete this; }
  long numRefs() const override { return m_refs; }
  static OdSmartPtr<T> createObject() { return OdSmartPtr<T>(static_cast<T*>(new OdRxObjectImpl<T>()), kOdRxObjAttach); }

private:
  std::atomic<long> m_refs{1};
};

// Object that lives as long as its owner; counting does nothing.
template <class T>
class OdStaticRxObject : public T {
public:
  template <class... A>
  explicit OdStaticRxObject(A&&... a) : T(std::forward<A>(a)...) {}
  void addRef() override {}
  void release() override {}
  long numRefs() const override { return 1; }
};

// Class members of a runtime class. ODRX_DEFINE_MEMBERS takes the parent
// class and an expression that makes a new instance (or NO_CONSTR).
#define ODRX_DECLARE_MEMBERS(ClassName)                                   \
 public:                                                                  \
  static OdRxClass* g_pDesc;                                              \
  static OdRxClass* desc();                                               \
  OdRxClass* isA() const override;                                        \
  OdRxObject* queryX(const OdRxClass* pClass) const override;             \
  static OdSmartPtr<ClassName> cast(const OdRxObject* pObj);              \
  static OdRxObjectPtr pseudoConstructor();                               \
  static OdSmartPtr<ClassName> createObject();                            \
  static void rxInit();                                                   \
  static void rxInit(AppNameChangeFuncPtr appNameChangeFunc);             \
  static void rxUninit()

#define RXIMPL_CONSTR(ClassName) OdRxObjectPtr(OdRxObjectImpl<ClassName>::createObject())
#define NEWOBJ_CONSTR(ClassName) OdRxObjectPtr(new ClassName, kOdRxObjAttach)
#define NO_CONSTR(ClassName) OdRxObjectPtr()

#define ODRX_DEFINE_MEMBERS_NAMED(ClassName, ParentClass, Name, CONSTR)                       \
  OdRxClass* ClassName::g_pDesc = nullptr;                                                    \
  OdRxClass* ClassName::desc() { return g_pDesc; }                                            \
  OdRxClass* ClassName::isA() const { return g_pDesc; }                                       \
  OdRxObject* ClassName::queryX(const OdRxClass* pClass) const {                              \
    if (pClass == g_pDesc) return const_cast<ClassName*>(this);                               \
    if (g_pDesc) if (OdRxObject* ext = g_pDesc->getX(pClass)) return ext;                     \
    return ParentClass::queryX(pClass);                                                       \
  }                                                                                           \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObj) {                             \
    return pObj ? OdSmartPtr<ClassName>(static_cast<ClassName*>(pObj->queryX(g_pDesc)))      \
                : OdSmartPtr<ClassName>();                                                    \
  }                                                                                           \
  OdRxObjectPtr ClassName::pseudoConstructor() { return CONSTR(ClassName); }                 \
  OdSmartPtr<ClassName> ClassName::createObject() {                                           \
    if (!g_pDesc) throw OdError(eNotRegistered);                                              \
    OdRxObjectPtr p = pseudoConstructor();                                                    \
    return OdSmartPtr<ClassName>(static_cast<ClassName*>(p.get()));                           \
  }                                                                                           \
  void ClassName::rxInit() {                                                                  \
    if (g_pDesc || odrxFindClass(OdString(Name))) throw OdError(eAlreadyRegistered);          \
    g_pDesc = newOdRxClass(OdString(Name), ParentClass::desc(), &ClassName::pseudoConstructor); \
  }                                                                                           \
  void ClassName::rxInit(AppNameChangeFuncPtr appNameChangeFunc) {                            \
    if (g_pDesc || odrxFindClass(OdString(Name))) throw OdError(eAlreadyRegistered);          \
    g_pDesc = newOdRxClass(OdString(Name), ParentClass::desc(), &ClassName::pseudoConstructor, \
                           OdString(), OdString(), appNameChangeFunc);                        \
  }                                                                                           \
  void ClassName::rxUninit() {                                                                \
    if (!g_pDesc) throw OdError(eNotRegistered);                                              \
    deleteOdRxClass(g_pDesc);                                                                 \
    g_pDesc = nullptr;                                                                        \
  }

#define ODRX_DEFINE_MEMBERS(ClassName, ParentClass, CONSTR) \
  ODRX_DEFINE_MEMBERS_NAMED(ClassName, ParentClass, #ClassName, CONSTR)
