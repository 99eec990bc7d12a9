/*
 * Looks up, adds and adjusts per-object rows in a provider's descriptor container by translated
 * name and category. LookUp answers silently. FindRow and ShowTitleFor also report a row they
 * cannot find to an optional process-wide hook, which is installed through SetMissingRowHook or
 * the exported C entry point. AddDynamicRows only adds rows that are not already there, so running
 * it again for the same container adds nothing new.
 */
#include "framework/FxObjectRows.h"

namespace fx {

namespace {
// The row, or null without a word: whether a row is there is the question.
CFxPropertyDescriptionImpl* LookUp(const CKestrelonContainerPtr& container, const char* category, const char* name) {
  if (container.isNull()) return nullptr;
  // The name and category are translated in the same contexts the rows were built with, so the
  // lookup keys match the strings the container holds.
  const CFxPropertyDescription* d = container->GetByName(QCoreApplication::translate("property_types", name),
                                                         QCoreApplication::translate("property_groups", category));
  // Every row of the module is built by BuildDescriptor.
  return static_cast<CFxPropertyDescriptionImpl*>(const_cast<CFxPropertyDescription*>(d));
}

// Null until a hook is installed, and then shared by every lookup in the module.
MissingRowHook g_missingRowHook = nullptr;

CFxPropertyDescriptionImpl* Missing(const char* category, const char* name) {
  if (g_missingRowHook) g_missingRowHook(category, name);
  return nullptr;
}
}  // namespace

void SetMissingRowHook(MissingRowHook hook) { g_missingRowHook = hook; }

void AddDynamicRows(CKestrelonContainerPtr& container, const Rows& rows, const char* classContext) {
  if (container.isNull()) return;
  for (const Row& row : rows) {
    // Skips any row already present, because the host may ask for per-object rows after the
    // provider has already run its own pass.
    if (LookUp(container, row.category, row.name)) continue;
    CFxPropertyDescriptionImpl* d = BuildDescriptor(row, true);
    // The description is translated in the provider's class context, not the shared descriptions
    // context.
    if (row.description) d->SetDescription(QCoreApplication::translate(classContext, row.description));
    container->AddDynamic(d);
  }
}

CFxPropertyDescriptionImpl* FindRow(const CKestrelonContainerPtr& container, const char* category, RowName name) {
  if (container.isNull()) return nullptr;
  CFxPropertyDescriptionImpl* d = LookUp(container, category, name);
  return d ? d : Missing(category, name);
}

void Retype(const CKestrelonContainerPtr& container, const char* category, RowName name, int kind,
            const CFxString& customType) {
  if (CFxPropertyDescriptionImpl* d = FindRow(container, category, name))
    d->SetType(CFxPropertyTypeImpl(kind, customType));
}

void ShowTitleFor(const CKestrelonContainerPtr& container, const char* category, const ModelTitle& title,
                  bool annotative) {
  if (container.isNull()) return;
  // The row may carry either title, depending on how the previous object's pass left it, so the
  // plain title is tried first and then the model title.
  CFxPropertyDescriptionImpl* d = LookUp(container, category, title.plain);
  if (!d) d = LookUp(container, category, title.model);
  if (!d) {
    // The report names the plain title, even though both titles were tried.
    Missing(category, title.plain);
    return;
  }
  // For example, with annotative true a row found as "Height" is renamed to "Model text height"
  // and given the model icon. With annotative false it is renamed back.
  const char* name = annotative ? title.model : title.plain;
  const char* icon = annotative ? title.modelIcon : title.plainIcon;
  d->SetName(QCoreApplication::translate("property_types", name));
  d->SetIcon(IconPath(icon));
  d->SetDarkIcon(DarkIconPath(icon));
}

}  // namespace fx

// An unmangled forwarder, so a test that loads the module file can find the hook setter by name.
void kestrelonSetMissingRowHook(fx::MissingRowHook hook) { fx::SetMissingRowHook(hook); }
