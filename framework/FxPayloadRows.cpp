#include "framework/FxPayloadRows.h"

bool CFxAttributeDescription::SamePayload(const fx::PayloadDescription& other) const {
  const auto* o = dynamic_cast<const CFxAttributeDescription*>(&other);
  return o && o->m_tag == m_tag && o->m_occurrence == m_occurrence;
}

bool CFxDynBlockDescription::SamePayload(const fx::PayloadDescription& other) const {
  const auto* o = dynamic_cast<const CFxDynBlockDescription*>(&other);
  return o && o->m_index == m_index && o->m_propertyName == m_propertyName;
}

namespace fx {

void FillPayloadRow(PayloadDescription& d, const Row& row, const CFxString& name) {
  d.SetCategory(QCoreApplication::translate("property_groups", row.category));
  d.SetName(name);
  d.SetIsDynamic(true);
  d.SetType(CFxPropertyTypeImpl(row.kind, row.customType ? *row.customType : CFxString()));
  d.SetDescription(row.description ? QCoreApplication::translate("property_descriptions", row.description)
                                   : CFxString());
  d.PutGetMethod(row.get);
  if (row.set) d.PutSetMethod(row.set);
  d.PutIsReadOnlyMethod(row.readOnly ? row.readOnly
                                     : (row.set ? &CFxPropertyPEImpl::IsReadOnlyFalse
                                                : &CFxPropertyPEImpl::IsReadOnlyTrue));
  if (row.groupAction) d.PutGroupActionMethod(row.groupAction);
  d.SetIcon(IconPath(row.icon));
  d.SetDarkIcon(DarkIconPath(row.icon));
  d.SetLightIcon(CFxString());
}

void AddPayloadRows(CKestrelonContainerPtr& container, std::vector<std::unique_ptr<PayloadDescription>> rows) {
  if (container.isNull()) return;
  for (std::unique_ptr<PayloadDescription>& row : rows) {
    bool present = false;
    for (int i = 0; i < container->GetCount() && !present; ++i) {
      const auto* held = dynamic_cast<const PayloadDescription*>(container->GetAt(i));
      present = held && held->GetCategory() == row->GetCategory() && held->SamePayload(*row);
    }
    if (!present) container->AddDynamic(row.release());
  }
}

}  // namespace fx
