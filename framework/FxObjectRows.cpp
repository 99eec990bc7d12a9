#include "framework/FxObjectRows.h"

namespace fx {

void AddDynamicRows(CKestrelonContainerPtr& container, const Rows& rows, const char* classContext) {
  if (container.isNull()) return;
  for (const Row& row : rows) {
    if (FindRow(container, row.category, row.name)) continue;
    CFxPropertyDescriptionImpl* d = BuildDescriptor(row, true);
    if (row.description) d->SetDescription(QCoreApplication::translate(classContext, row.description));
    container->AddDynamic(d);
  }
}

CFxPropertyDescriptionImpl* FindRow(const CKestrelonContainerPtr& container, const char* category,
                                      const char* name) {
  if (container.isNull()) return nullptr;
  const CFxPropertyDescription* d = container->GetByName(QCoreApplication::translate("property_types", name),
                                                         QCoreApplication::translate("property_groups", category));
  // Every row of the module is built by BuildDescriptor.
  return static_cast<CFxPropertyDescriptionImpl*>(const_cast<CFxPropertyDescription*>(d));
}

void Retype(const CKestrelonContainerPtr& container, const char* category, const char* name, int kind,
            const CFxString& customType) {
  if (CFxPropertyDescriptionImpl* d = FindRow(container, category, name))
    d->SetType(CFxPropertyTypeImpl(kind, customType));
}

void ShowTitleFor(const CKestrelonContainerPtr& container, const char* category, const ModelTitle& title,
                  bool annotative) {
  const char* from = annotative ? title.plain : title.model;
  const char* to = annotative ? title.model : title.plain;
  const char* icon = annotative ? title.modelIcon : title.plainIcon;
  CFxPropertyDescriptionImpl* d = FindRow(container, category, from);
  if (!d) return;
  d->SetName(QCoreApplication::translate("property_types", to));
  d->PutIsReadOnlyMethod(annotative ? &CFxPropertyPEImpl::IsReadOnlyTrue : &CFxPropertyPEImpl::IsReadOnlyFalse);
  d->SetIcon(IconPath(icon));
  d->SetDarkIcon(DarkIconPath(icon));
}

}  // namespace fx
