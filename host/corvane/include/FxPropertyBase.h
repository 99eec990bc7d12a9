// The protocol-extension key of property providers and the container the
// palette collects their descriptions in.
#pragma once

#include "FxPropertyDescription.h"

// Descriptions of one object, in palette order.
class CKestrelonContainer : public OdRxObject {
public:
  // Appends a provider's list (the provider keeps ownership).
  virtual void Add(const OdArray<const CFxPropertyDescription*>& list) = 0;
  // Adds a per-object description; the container owns it.
  virtual void AddDynamic(CFxPropertyDescription* desc) = 0;
  virtual void Clear() = 0;
  // The description with this name and category (both as shown), or null.
  virtual const CFxPropertyDescription* GetByName(const CFxString& name, const CFxString& category) const = 0;
  virtual int GetCount() const = 0;
  virtual const CFxPropertyDescription* GetAt(int i) const = 0;
};
typedef OdSmartPtr<CKestrelonContainer> CKestrelonContainerPtr;

// Key class under which property providers are attached to database classes.
class CFxPropertyBase : public OdRxObject {
  ODRX_DECLARE_MEMBERS(CFxPropertyBase);

public:
  // The object's display class name.
  virtual CFxString GetClassNameW(const OdDbObject* object) const = 0;
  // Leaves a container in `container` holding the rows of the object.
  virtual void GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container,
                                const OdRxClass* objectClass, const OdRxClass* providerClass) = 0;
  virtual bool HasDynamicProperties() const = 0;
  virtual void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) = 0;
};
