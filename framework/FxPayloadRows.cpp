/*
 * Compares payload descriptors and fills and adds per-object rows whose names come from the
 * drawing. Each payload class compares only against its own class, using its payload fields.
 * AddPayloadRows asks the container once per shown name and category, and decides from that first
 * match whether to add all of the batch's rows under that key.
 */
#include "framework/FxPayloadRows.h"

#include <map>
#include <utility>

bool CFxAttributeDescription::SamePayload(const fx::PayloadDescription& other) const {
  // The cast fails for a descriptor of another class, so descriptors of different classes never
  // match.
  const auto* o = dynamic_cast<const CFxAttributeDescription*>(&other);
  // Two rows with tag "A" stay distinct through their occurrence, for example 0 and 1.
  return o && o->m_tag == m_tag && o->m_occurrence == m_occurrence;
}

bool CFxDynBlockDescription::SamePayload(const fx::PayloadDescription& other) const {
  const auto* o = dynamic_cast<const CFxDynBlockDescription*>(&other);
  // Both the position in the property list and the property name must still agree.
  return o && o->m_index == m_index && o->m_propertyName == m_propertyName;
}

namespace fx {

void FillPayloadRow(PayloadDescription& d, const Row& row, const CFxString& name) {
  // The translated category and the given name are kept as the module's own record. AddPayloadRows
  // later looks rows up by these values.
  d.m_shownCategory = QCoreApplication::translate("property_groups", row.category);
  d.m_shownName = name;
  d.SetCategory(d.m_shownCategory);
  d.SetName(name);
  d.SetIsDynamic(true);
  // A row without a custom type gets an empty custom type string.
  d.SetType(CFxPropertyTypeImpl(row.kind, row.customType ? *row.customType : CFxString()));
  d.SetDescription(row.description ? QCoreApplication::translate("property_descriptions", row.description)
                                   : CFxString());
  d.PutGetMethod(row.get);
  if (row.set) d.PutSetMethod(row.set);
  // Without an explicit test, a row is editable when it has a setter and read-only when it does
  // not.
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
  // Per name and category: whether the container held the batch's rows of it.
  std::map<std::pair<CFxString, CFxString>, bool> held;
  for (std::unique_ptr<PayloadDescription>& row : rows) {
    // The container is asked only for the first row of each name and category. Its answer is
    // reused for the later rows sharing that key, because the container returns only the first row
    // of a name.
    const auto [at, first] = held.try_emplace({row->ShownCategory(), row->ShownName()}, false);
    if (first) {
      const auto* found =
          dynamic_cast<const PayloadDescription*>(container->GetByName(row->ShownName(), row->ShownCategory()));
      // For example, if the container already holds the occurrence-0 row of tag "A", the incoming
      // occurrence-1 row under "A" is skipped as well.
      at->second = found && found->SamePayload(*row);
    }
    // Releasing hands the descriptor to the container. Descriptors not released are destroyed
    // along with the vector when the function returns.
    if (!at->second) container->AddDynamic(row.release());
  }
}

}  // namespace fx
