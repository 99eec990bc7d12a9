// The cells the host's table editor has selected: one range of cells on one
// table at a time, as the user drags over them.
#pragma once

#include "DbObject.h"

// Rows and columns counted from 0; the corners as the user gave them, which
// may lie outside the table (rows deleted since) or be given in any order.
struct CFxCellRange {
  long topRow = 0;
  long leftColumn = 0;
  long bottomRow = 0;
  long rightColumn = 0;
};

class CFxTableSelection {
public:
  // The host's table editor.
  static CFxTableSelection* instance();

  // True, with the range, when cells of that table are selected.
  bool GetSelectedCells(const OdDbObjectId& table, CFxCellRange& range) const;
  // Selects the range on the table; any selection on another table ends.
  void Select(const OdDbObjectId& table, const CFxCellRange& range);
  void Clear();

private:
  OdDbObjectId m_table;
  CFxCellRange m_range;
};
