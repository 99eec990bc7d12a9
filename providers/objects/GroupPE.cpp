/*
 * Lists a group's name, description, whether its members are picked together, and its members, as
 * rows of the General section. The rows are built once, on the first call of Table; GetAllEntities
 * reads the members.
 */
#include "providers/objects/GroupPE.h"

#include "providers/objects/ObjectRows.h"
#include "framework/domain/FxStrings.h"

ODRX_DEFINE_MEMBERS(CFxGroupPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxGroupPE::s_Names;

namespace {
// One element per member in group order: the group's name, tagged with the
// member's handle.
CFxVariant GetAllEntities(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  // An object that does not read as a group gets an empty value, not an empty collection.
  auto group = fx::Readable<OdDbGroup>(object);
  if (group.isNull()) return CFxVariant();
  OdArray<OdDbObjectId> members;
  group->allEntityIds(members);
  const CFxVariant name(fx::ToQString(group->name()));
  CFxVariantCollection list(0);
  // Every element carries the same value, the group's name; only the tag, the member's handle as
  // text, tells two members apart.
  for (const OdDbObjectId& id : members)
    list.Add(CFxVariantCollectionElement(name, CFxVariant(fx::ToQString(id.getHandle().ascii()))));
  return CFxVariant(list);
}
}  // namespace

const fx::Rows& CFxGroupPE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using G = OdDbGroup;
  static const Rows rows = Section(kGeneralAsIs, {
                                                     AsIs<codec::Text, G, &G::name>("Name"),
                                                     AsIs<codec::Text, G, &G::description>("Description"),
                                                     AsIs<codec::YesNoText, G, &G::isSelectable>("SelectableEntities"),
                                                     Direct("AllEntities", kCollection, nullptr, &GetAllEntities),
                                                 });
  return rows;
}
