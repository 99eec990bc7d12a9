// The host's provider base, its description and container implementations,
// and the factory the palette finds providers through.
#pragma once

#include "FxPropertyBase.h"

#include <memory>

// Plain storage for one row's description. The Set and Put methods fill fields that the overriding
// getters hand back unchanged, so each getter returns whatever was set last, or the defaults
// below.
class CFxPropertyDescriptionImpl : public CFxPropertyDescription {
public:
  CFxPropertyDescriptionImpl() = default;
  virtual void SetName(const CFxString& name) { m_name = name; }
  virtual void SetCategory(const CFxString& category) { m_category = category; }
  virtual void SetDescription(const CFxString& description) { m_description = description; }
  virtual void SetType(const CFxPropertyTypeImpl& type) { m_type = type; }
  virtual void SetIcon(const CFxString& icon) { m_icon = icon; }
  virtual void SetDarkIcon(const CFxString& icon) { m_darkIcon = icon; }
  virtual void SetLightIcon(const CFxString& icon) { m_lightIcon = icon; }
  virtual void SetIsDynamic(bool dynamic) { m_dynamic = dynamic; }
  // The four Put methods store plain function pointers. Each defaults to null, and a row without a
  // setter counts as read-only where rows are called.
  virtual void PutGetMethod(FxGetMethod m) { m_get = m; }
  virtual void PutSetMethod(FxSetMethod m) { m_set = m; }
  virtual void PutIsReadOnlyMethod(FxIsReadOnlyMethod m) { m_readOnly = m; }
  virtual void PutGroupActionMethod(FxGroupActionMethod m) { m_groupAction = m; }

  const CFxString& GetName() const override { return m_name; }
  const CFxString& GetCategory() const override { return m_category; }
  const CFxString& GetDescription() const override { return m_description; }
  const CFxPropertyTypeImpl& GetType() const override { return m_type; }
  const CFxString& GetIcon() const override { return m_icon; }
  const CFxString& GetDarkIcon() const override { return m_darkIcon; }
  const CFxString& GetLightIcon() const override { return m_lightIcon; }
  bool IsDynamic() const override { return m_dynamic; }
  FxGetMethod GetGetMethod() const override { return m_get; }
  FxSetMethod GetSetMethod() const override { return m_set; }
  FxIsReadOnlyMethod GetIsReadOnlyMethod() const override { return m_readOnly; }
  FxGroupActionMethod GetGroupActionMethod() const override { return m_groupAction; }

private:
  CFxString m_name, m_category, m_description, m_icon, m_darkIcon, m_lightIcon;
  CFxPropertyTypeImpl m_type;
  bool m_dynamic = false;
  FxGetMethod m_get = nullptr;
  FxSetMethod m_set = nullptr;
  FxIsReadOnlyMethod m_readOnly = nullptr;
  FxGroupActionMethod m_groupAction = nullptr;
};

// A row list. m_rows keeps the order rows were added in, and GetAt indexes that order.
class CKestrelonContainerImpl : public CKestrelonContainer {
public:
  void Add(const OdArray<const CFxPropertyDescription*>& list) override;
  void AddDynamic(CFxPropertyDescription* desc) override;
  void Clear() override;
  const CFxPropertyDescription* GetByName(const CFxString& name, const CFxString& category) const override;
  int GetCount() const override { return int(m_rows.size()); }
  const CFxPropertyDescription* GetAt(int i) const override {
    // A negative or too large index gives null instead of failing.
    return i >= 0 && i < GetCount() ? m_rows[size_t(i)] : nullptr;
  }

private:
  // Non-owning pointers, in row order.
  std::vector<const CFxPropertyDescription*> m_rows;
  // Descriptions held here are freed with the container, so pointers to them in m_rows last only
  // as long as the container does.
  std::vector<std::unique_ptr<CFxPropertyDescription>> m_owned;
};

// Base of every provider: supplies the container and reads or writes rows by name.
class CFxPropertyPEImpl : public CFxPropertyBase {
public:
  CFxString GetClassNameW(const OdDbObject* object) const override;
  void GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container, const OdRxClass* objectClass,
                        const OdRxClass* providerClass) override;
  // No per-object rows unless a provider overrides this.
  bool HasDynamicProperties() const override { return false; }
  void GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) override;

  // The full row list of an object: static rows, then per-object rows.
  CKestrelonContainerPtr Describe(const OdDbObject* object);
  // The context carries extra input a row needs, such as the vertex of a per-vertex row; it is
  // empty by default.
  CFxVariant GetPropertyByName(const OdDbObject* object, const CFxString& name, const CFxString& category,
                               const CFxVariant& context = CFxVariant());
  // Name and category together pick the row, as in the container's GetByName.
  long SetPropertyByName(OdDbObject* object, const CFxString& name, const CFxString& category,
                         const CFxVariant& value, const CFxVariant& context = CFxVariant());

  // Static, so they can be stored as plain function pointers, which member functions cannot be.
  static bool IsReadOnlyFalse(const OdDbObject* object, const CFxPropertyDescription* desc);
  static bool IsReadOnlyTrue(const OdDbObject* object, const CFxPropertyDescription* desc);
};

// The palette's way to the provider of an object's class.
class CFxPropertyPEClassFactory {
public:
  static void create();
  static void destroy();
  static CFxPropertyPEClassFactory* instance();
  // The provider attached to the class or its nearest base, or null.
  CFxPropertyPEImpl* GetPE(const OdRxClass* objectClass) const;
};
