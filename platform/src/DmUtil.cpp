/*
 * Maps dimension arrowhead names to block table records and back. getArrowId returns a null id for
 * the default closed filled arrowhead or a missing database. It looks up a standard name under its
 * underscore spelling and creates that block when it is absent, while other names are only looked
 * up. arrowName does the reverse, dropping the underscore from standard names.
 */
#include "DmUtil.h"

#include "DbDatabase.h"

namespace {
// The standard arrowheads after the default closed filled one.
const wchar_t* const kStandard[] = {
    L"_ClosedBlank", L"_Closed",  L"_Dot",      L"_ArchTick",  L"_Oblique",   L"_Open",     L"_Origin",
    L"_Origin2",     L"_Open90",  L"_Open30",   L"_DotSmall",  L"_DotBlank",  L"_Small",    L"_BoxBlank",
    L"_BoxFilled",   L"_DatumBlank", L"_DatumFilled", L"_Integral", L"_None",
};

// An empty name counts as the default arrowhead, as do both spellings of its name in any letter
// case.
bool isClosedFilled(const OdString& name) {
  return name.isEmpty() || name.iCompare(L"_ClosedFilled") == 0 || name.iCompare(L"ClosedFilled") == 0;
}

// The block name of a standard arrowhead named with or without its underscore.
const wchar_t* standardName(const OdString& name) {
  // s + 1 skips the leading underscore, so "dot" and "_DOT" both match and yield the array's own
  // "_Dot" spelling.
  for (const wchar_t* s : kStandard)
    if (name.iCompare(s) == 0 || name.iCompare(s + 1) == 0) return s;
  return nullptr;
}
}  // namespace

OdDbObjectId OdDmUtil::getArrowId(const OdString& name, OdDbDatabase* db) {
  if (!db || isClosedFilled(name)) return OdDbObjectId();
  const wchar_t* standard = standardName(name);
  OdDbObjectId id;
  {
    // The inner block ends the table pointers' lifetime before odAddRecord is called on the same
    // table id.
    OdDbObjectPtr object = db->getBlockTableId().openObject();
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(object.get());
    if (table.isNull()) return OdDbObjectId();
    id = table->getAt(standard ? OdString(standard) : name);
  }
  // A found record is returned as is; a non-standard name that is absent gives a null id, and only
  // standard names get a new record.
  if (!id.isNull() || !standard) return id;
  return odAddRecord<OdDbBlockTableRecord>(db->getBlockTableId(), OdString(standard));
}

OdString OdDmUtil::arrowName(const OdDbObjectId& blockId) {
  OdDbObjectPtr object = blockId.openObject();
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(object.get());
  if (block.isNull()) return OdString();
  const OdString name = block->getName();
  const wchar_t* standard = standardName(name);
  // "_Dot" becomes "Dot"; a record named "Dot" differs from "_Dot" and is returned unchanged, as
  // are non-standard names.
  return standard && name.iCompare(standard) == 0 ? OdString(standard + 1) : name;
}
