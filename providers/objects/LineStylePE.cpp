/*
 * Gives a linetype's name and comments as the rows Name and Description, built once on the first
 * call of Table.
 */
#include "providers/objects/LineStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxLineStylePE::s_Names;

// Every call returns the same static rows; each value is read per object through its accessor.
const fx::Rows& CFxLineStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using L = OdDbLinetypeTableRecord;
  // Declared as collections, answered as text: the host's list reads them so.
  static const Rows rows = Section(kGeneralAsIs, {
                                                     AsIs<codec::Text, L, &L::getName>("Name").Declared(kCollection),
                                                     AsIs<codec::Text, L, &L::comments>("Description").Declared(kCollection),
                                                 });
  return rows;
}
