// The common frame of a property provider: its place in the provider tree,
// its descriptor list and its display class name.
#pragma once

#include "framework/FxRows.h"

#include <type_traits>

namespace fx {

// Self declares ODRX_DECLARE_MEMBERS(Self), `static DescriptorList s_Names`,
// `static const Rows& Table()` and `static constexpr const char* kDisplayName`
// (a source string of context "entity_types"). The base provider's rows come
// first; providers straight on CFxPropertyPEImpl start from an empty container.
template <class Self, class Base, class DbClass>
class Provider : public Base {
public:
  CFxString GetClassNameW(const OdDbObject*) const override {
    return QCoreApplication::translate("entity_types", Self::kDisplayName);
  }

  void GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container, const OdRxClass* objectClass,
                        const OdRxClass* providerClass) override {
    if constexpr (std::is_same_v<Base, CFxPropertyPEImpl>) container = nullptr;
    Base::GetPropertyNames(object, container, objectClass, providerClass);
    const bool added = AddOwnList(Self::desc(), DbClass::desc(), Self::s_Names, Self::Table(), container,
                                  objectClass, providerClass, Self::kTranslated);
    // This provider's own pass, also when a derived provider replaces it.
    if constexpr (Self::kObjectRowsWithList)
      if (added) static_cast<Self*>(this)->Self::GetPropertyNamesDynamic(object, container);
  }

  static constexpr bool kTranslated = true;
  // Providers whose per-object pass adjusts their static rows run it right
  // after adding the list, so the adjustments hold after every request.
  static constexpr bool kObjectRowsWithList = false;
};

// The table of a provider that adds no rows of its own.
inline const Rows& NoRows() {
  static const Rows none;
  return none;
}

}  // namespace fx
