// Blocks and inserts: block definitions, inserts and multiple inserts.
#include "FxDxfReader.h"

#include <algorithm>
#include <cmath>

using namespace fxdxf;

void FxDxfReader::addBlock(const DL_BlockData& data) {
  // Names are matched in upper case here, so an insert that made a placeholder for "Door" is
  // matched by a later definition of "DOOR".
  const std::string key = upper(data.name);
  // Defining the block takes its name off the set of placeholders that addInsert made.
  m_undefinedBlocks.erase(key);
  // The two layout blocks map to the records the drawing already has, and no record is made for
  // them.
  if (key == "*MODEL_SPACE") {
    m_block = m_db->getModelSpaceId();
    return;
  }
  if (key == "*PAPER_SPACE") {
    m_block = m_db->getPaperSpaceId();
    return;
  }
  {
    // The block table is open only in this scope, so it is released before odAddRecord adds to it.
    OdDbObjectPtr table = m_db->getBlockTableId().safeOpenObject();
    m_block = OdDbSymbolTable::cast(table.get())->getAt(od(data.name));
  }
  // Only a name that is not yet in the table gets a new record. A placeholder made earlier by
  // addInsert is reused as it is, and its path is not set.
  if (m_block.isNull()) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(od(data.name));
    const std::string path = closing().text(1);
    // The path from group 1 is set only when bit 4 of the flags is on and the path is not empty.
    if ((data.flags & 4) && !path.empty()) block->setPathName(od(path));
    m_block = odAddRecord(m_db->getBlockTableId(), block.get());
  }
}

// A polyline left without its SEQEND ends with the block.
void FxDxfReader::endBlock() {
  flushPolyline();
  m_block = OdDbObjectId();
}

void FxDxfReader::addInsert(const DL_InsertData& data) {
  const FxDxfGroups& r = closing();
  // Rows and columns make a multiple insert.
  const bool array = data.cols > 1 || data.rows > 1;
  OdDbBlockReferencePtr e;
  if (array) e = OdDbMInsertBlock::createObject();
  else e = OdDbBlockReference::createObject();
  setCommon(e.get(), r);
  OdDbObjectPtr table = m_db->getBlockTableId().safeOpenObject();
  OdDbObjectId block = OdDbSymbolTable::cast(table.get())->getAt(od(data.name));
  // The table is released before a placeholder record is added to it.
  table = nullptr;
  if (block.isNull() && !data.name.empty()) {
    // A block defined further on (blocks may use each other in any order).
    OdDbBlockTableRecordPtr made = OdDbBlockTableRecord::createObject();
    made->setName(od(data.name));
    block = odAddRecord(m_db->getBlockTableId(), made.get());
    m_undefinedBlocks.insert(upper(data.name));
  }
  // With an empty name there is no block. The problem is reported, but the insert is still placed
  // with its other properties.
  if (block.isNull()) drop("INSERT without a block name");
  else e->setBlockTableRecord(block);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setPosition(wcs(OdGePoint3d(data.ipx, data.ipy, data.ipz), n));
  // A scale that is zero or not finite becomes 1, and a missing group also reads as 1. For
  // example, 41 = 0 gives an X scale of 1.
  const auto scale = [](double s) { return std::isfinite(s) && s != 0 ? s : 1.0; };
  e->setScaleFactors(OdGeScale3d(scale(r.real(41, 1)), scale(r.real(42, 1)), scale(r.real(43, 1))));
  e->setRotation(inTurn(data.angle * kDegree));
  if (array) {
    OdDbMInsertBlock* m = static_cast<OdDbMInsertBlock*>(e.get());
    const auto count = [&](int n) {
      // Counts below 1 become 1, and counts above 32767 become 32767 with a drop. For example,
      // rows 0 and columns 40000 give 1 row and 32767 columns.
      if (n > 32767) drop("INSERT rows or columns above 32767 (cut to 32767)");
      return OdUInt16(std::clamp(n, 1, 32767));
    };
    m->setColumns(count(data.cols));
    m->setRows(count(data.rows));
    const auto spacing = [](double d) { return std::isfinite(d) ? d : 0.0; };
    m->setColumnSpacing(spacing(data.colSp));
    m->setRowSpacing(spacing(data.rowSp));
  }
  m_insert = place(e.get(), r);
  m_insertInEntities = r.inEntities;
  // Keeps the placed insert, whether it lies in ENTITIES, and the index just past its own, for the
  // records read after it.
  m_nextAttributeIndex = r.index + 1;
}
