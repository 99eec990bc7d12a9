#include "providers/objects/LineStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxLineStylePE::s_Names;

const fx::Rows& CFxLineStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using L = OdDbLinetypeTableRecord;
  // Declared as collections, answered as text: the host's list reads them so.
  static const Rows rows = {
      {kGeneralAsIs, "Name", kCollection, nullptr, nullptr, &GetText<L, &L::getName>},
      {kGeneralAsIs, "Description", kCollection, nullptr, nullptr, &GetText<L, &L::comments>},
  };
  return rows;
}
