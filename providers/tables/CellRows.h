// The cell rows of tables: the cells the host's table editor has selected,
// and the getter and setter shapes that read and write all of them.
#pragma once

#include "framework/FxValues.h"

#include "DbTable.h"
#include "FxTableSelection.h"

#include <algorithm>
#include <optional>

namespace fx::tables {

inline const char* const kCell = QT_TRANSLATE_NOOP("property_groups", "Cell");

// The cells the host's table editor has selected on this table, as rows and
// columns of the table now: the corners in order and cut to the table. A
// selection on another table, or one that lies wholly outside this table
// (its rows or columns removed since), selects nothing. The one place that
// asks the host for the selection, whose real interface is not known.
struct Cells {
  OdUInt32 top, left, bottom, right;
};

inline bool SelectedCells(const OdDbTable* table, Cells& cells) {
  CFxCellRange range;
  if (!CFxTableSelection::instance()->GetSelectedCells(table->objectId(), range)) return false;
  const long rows = long(table->numRows()), columns = long(table->numColumns());
  const long top = std::min(range.topRow, range.bottomRow), bottom = std::max(range.topRow, range.bottomRow);
  const long left = std::min(range.leftColumn, range.rightColumn),
             right = std::max(range.leftColumn, range.rightColumn);
  if (bottom < 0 || right < 0 || top >= rows || left >= columns) return false;
  cells = {OdUInt32(std::max(top, 0L)), OdUInt32(std::max(left, 0L)), OdUInt32(std::min(bottom, rows - 1)),
           OdUInt32(std::min(right, columns - 1))};
  return true;
}

// What a cell row covers: each selected cell, each selected row (its
// height), each selected column (its width).
enum Span { kEachCell, kEachRow, kEachColumn };

template <Span S, class F>
void ForEachSelected(const Cells& cells, F&& f) {
  const OdUInt32 lastRow = S == kEachColumn ? cells.top : cells.bottom;
  const OdUInt32 lastColumn = S == kEachRow ? cells.left : cells.right;
  for (OdUInt32 row = cells.top; row <= lastRow; ++row)
    for (OdUInt32 column = cells.left; column <= lastColumn; ++column) f(row, column);
}

inline CFxVariant Varies() { return CFxVariant(QCoreApplication::translate("CFxVariant", CFxVariant::varies)); }

// The marker sent back as though it were a value.
inline bool IsVariesText(const CFxVariant& value) {
  if (value.GetType() != CFxVariant::kString) return false;
  const CFxString text = value.GetString();
  return text == QCoreApplication::translate("CFxVariant", CFxVariant::varies) ||
         text == QLatin1String(CFxVariant::varies);
}

// A cell row's getter: Read(table, row, column) of every selected cell (row,
// column), shown through the codec when they all agree, the varies text
// when they differ, nothing without a selection.
template <Span S, class C, auto Read>
CFxVariant GetCells(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto table = Readable<OdDbTable>(object);
  Cells cells;
  if (table.isNull() || !SelectedCells(table.get(), cells)) return CFxVariant();
  using Value = decltype(Read(table.get(), OdUInt32(), OdUInt32()));
  std::optional<Value> common;
  bool varies = false;
  ForEachSelected<S>(cells, [&](OdUInt32 row, OdUInt32 column) {
    const Value value = Read(table.get(), row, column);
    if (!common)
      common = value;
    else if (!(value == *common))
      varies = true;
  });
  return varies ? Varies() : C::Show(table.get(), *common);
}

// A cell row's setter: the codec reads and checks the value once; Write(table,
// row, column, taken) then goes to every selected cell, each checked to be
// in the table before the first is written.
template <Span S, class C, auto Write>
long SetCells(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<OdDbTable>(object);
  Cells cells;
  if (table.isNull() || !SelectedCells(table.get(), cells) || IsVariesText(value)) return fx::kRefused;
  typename C::Stored taken{};
  if (const long r = C::Take(table.get(), value, taken); r != kWrite) return r;
  bool inside = true;
  ForEachSelected<S>(cells, [&](OdUInt32 row, OdUInt32 column) {
    inside = inside && row < table->numRows() && column < table->numColumns();
  });
  if (!inside) return fx::kRefused;
  OdResult result = eOk;
  ForEachSelected<S>(cells, [&](OdUInt32 row, OdUInt32 column) {
    const OdResult r = Write(table.get(), row, column, taken);
    if (result == eOk) result = r;
  });
  return fx::Result(result);
}

// A cell row, of the codec's kind; over cells that differ it answers the
// varies text instead.
template <Span S, class C, auto Read, auto Write>
Row CellRow(const char* name, const char* icon, const CFxString* customType = nullptr) {
  return Row{kCell, name, C::kKind, customType, icon, &GetCells<S, C, Read>, &SetCells<S, C, Write>};
}

}  // namespace fx::tables
