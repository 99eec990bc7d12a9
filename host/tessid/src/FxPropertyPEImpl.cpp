/*
 * Holds the row lists that property providers hand out, and the base provider that builds and uses
 * them. A container keeps its rows in insertion order in m_rows. Rows added through AddDynamic are
 * also recorded in m_owned, and Clear empties both. Describe asks GetPropertyNames for a
 * container, then calls GetPropertyNamesDynamic when HasDynamicProperties is true.
 * GetPropertyByName and SetPropertyByName describe the object afresh on each call, look the row up
 * by name and category, and route through FxCallGet or FxCallSet. A process-wide factory, made by
 * create and released by destroy, finds a class's provider with findX under the CFxPropertyBase
 * descriptor.
 */
#include "FxPropertyPEImpl.h"

#include "DbObject.h"
#include "FxRowCall.h"

// Appends the given descriptors after any rows already held, keeping their order. None of them go
// into m_owned, so their lifetime stays with whoever supplied them.
void CKestrelonContainerImpl::Add(const OdArray<const CFxPropertyDescription*>& list) {
  m_rows.insert(m_rows.end(), list.begin(), list.end());
}

// A null descriptor is ignored. Otherwise it is recorded in m_owned as well as in m_rows, and
// Clear later empties both.
void CKestrelonContainerImpl::AddDynamic(CFxPropertyDescription* desc) {
  if (!desc) return;
  m_owned.emplace_back(desc);
  m_rows.push_back(desc);
}

void CKestrelonContainerImpl::Clear() {
  m_rows.clear();
  m_owned.clear();
}

// Linear scan in insertion order, so with duplicate name and category the first row added wins.
// Both strings must match exactly, so an empty category matches only rows whose category is empty.
const CFxPropertyDescription* CKestrelonContainerImpl::GetByName(const CFxString& name,
                                                                 const CFxString& category) const {
  for (const CFxPropertyDescription* d : m_rows)
    if (d->GetName() == name && d->GetCategory() == category) return d;
  return nullptr;
}

// A null object gives an empty string; otherwise the runtime class name is converted from its wide
// string.
CFxString CFxPropertyPEImpl::GetClassNameW(const OdDbObject* object) const {
  return object ? QString::fromStdWString(object->isA()->name().str()) : CFxString();
}

// The base only makes sure the caller ends up with a container, creating an empty one when the
// pointer is null. The object and both class arguments are not used here.
void CFxPropertyPEImpl::GetPropertyNames(const OdDbObject*, CKestrelonContainerPtr& container, const OdRxClass*,
                                         const OdRxClass*) {
  if (container.isNull()) container = CKestrelonContainerPtr(OdRxObjectImpl<CKestrelonContainerImpl>::createObject());
}

void CFxPropertyPEImpl::GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr&) {}

// Starts from a null pointer so that GetPropertyNames creates the container. The dynamic pass runs
// only when a container exists and HasDynamicProperties is true, so its rows come after the static
// ones. The second class argument is always null.
CKestrelonContainerPtr CFxPropertyPEImpl::Describe(const OdDbObject* object) {
  CKestrelonContainerPtr container;
  GetPropertyNames(object, container, object ? object->isA() : nullptr, nullptr);
  if (container.get() && HasDynamicProperties()) GetPropertyNamesDynamic(object, container);
  return container;
}

// Rebuilds the row list on every call. A missing container or an unknown name and category pair
// gives an empty variant.
CFxVariant CFxPropertyPEImpl::GetPropertyByName(const OdDbObject* object, const CFxString& name,
                                                const CFxString& category, const CFxVariant& context) {
  CKestrelonContainerPtr rows = Describe(object);
  const CFxPropertyDescription* d = rows.get() ? rows->GetByName(name, category) : nullptr;
  return d ? FxCallGet(object, d, context) : CFxVariant();
}

// Uses the same lookup as GetPropertyByName. With no matching row the result is kFxSetRefused;
// otherwise it is whatever code FxCallSet reports.
long CFxPropertyPEImpl::SetPropertyByName(OdDbObject* object, const CFxString& name, const CFxString& category,
                                          const CFxVariant& value, const CFxVariant& context) {
  CKestrelonContainerPtr rows = Describe(object);
  const CFxPropertyDescription* d = rows.get() ? rows->GetByName(name, category) : nullptr;
  return d ? FxCallSet(object, d, value, context).code : kFxSetRefused;
}

bool CFxPropertyPEImpl::IsReadOnlyFalse(const OdDbObject*, const CFxPropertyDescription*) { return false; }
bool CFxPropertyPEImpl::IsReadOnlyTrue(const OdDbObject*, const CFxPropertyDescription*) { return true; }

namespace {
// The factory singleton: null until create, and null again after destroy.
CFxPropertyPEClassFactory* g_factory = nullptr;
}

// Repeated calls keep the first instance.
void CFxPropertyPEClassFactory::create() {
  if (!g_factory) g_factory = new CFxPropertyPEClassFactory;
}

void CFxPropertyPEClassFactory::destroy() {
  delete g_factory;
  g_factory = nullptr;
}

CFxPropertyPEClassFactory* CFxPropertyPEClassFactory::instance() { return g_factory; }

// Returns null when no class is given or the CFxPropertyBase descriptor is not registered.
// Whatever is found under that descriptor is treated as a CFxPropertyPEImpl.
CFxPropertyPEImpl* CFxPropertyPEClassFactory::GetPE(const OdRxClass* objectClass) const {
  if (!objectClass || !CFxPropertyBase::desc()) return nullptr;
  return static_cast<CFxPropertyPEImpl*>(objectClass->findX(CFxPropertyBase::desc()));
}
