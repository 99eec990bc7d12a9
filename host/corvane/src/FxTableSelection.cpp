/*
 * Keeps one process-wide table cell selection: Select stores a table id with its range, Clear
 * resets both, and GetSelectedCells hands the range back only for that same, non-null table.
 */
#include "FxTableSelection.h"

CFxTableSelection* CFxTableSelection::instance() {
  static CFxTableSelection selection;
  return &selection;
}

bool CFxTableSelection::GetSelectedCells(const OdDbObjectId& table, CFxCellRange& range) const {
  if (table.isNull() || table != m_table) return false;
  range = m_range;
  return true;
}

void CFxTableSelection::Select(const OdDbObjectId& table, const CFxCellRange& range) {
  m_table = table;
  m_range = range;
}

void CFxTableSelection::Clear() {
  m_table = OdDbObjectId();
  m_range = CFxCellRange();
}
