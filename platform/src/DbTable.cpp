/*
 * Stores a table entity as a row-major grid of cells, sized by one height per row and one width
 * per column. Cell (r, c) lives at index r times the column count plus c, so with 3 columns cell
 * (2,1) is at 7. Resizing rebuilds the grid and carries cell styles into new rows and columns.
 * Getters for visual cell properties return a per-cell override when one is present; otherwise
 * they ask the table style for the cell's named style, and use a new style object when the
 * referenced one cannot be read.
 */
#include "DbTable.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, NEWOBJ_CONSTR)

namespace {
const double kNewRowHeight = 1.0, kNewColumnWidth = 2.5;

// Left, right and horizontal spacing share one horizontal override, so setting the left margin
// also changes what margin reads for the right.
bool isHorizontal(OdDb::CellMargin margin) {
  return margin == OdDb::kCellMarginLeft || margin == OdDb::kCellMarginRight ||
         margin == OdDb::kCellMarginHorzSpacing;
}

// Accepts exactly the six margin kinds; setMargin uses it to refuse any other value on the
// vertical path.
bool isMargin(OdDb::CellMargin margin) {
  switch (margin) {
    case OdDb::kCellMarginTop: case OdDb::kCellMarginLeft: case OdDb::kCellMarginBottom:
    case OdDb::kCellMarginRight: case OdDb::kCellMarginHorzSpacing: case OdDb::kCellMarginVertSpacing:
      return true;
  }
  return false;
}

// The value the cell overrides, else its cell style's.
template <class Value, class FromStyle>
Value overriddenOr(const std::optional<Value>& own, FromStyle&& fromStyle) {
  // fromStyle is called only when there is no override, so the table style is opened only in that
  // case.
  return own ? *own : fromStyle();
}
}  // namespace

// One row and one column holding a single default cell, sized by the default height and width.
OdDbTable::OdDbTable() : m_rowHeights(1, kNewRowHeight), m_columnWidths(1, kNewColumnWidth), m_cells(1) {}

OdUInt32 OdDbTable::numRows() const { return OdUInt32(odReadField(this, m_rowHeights).size()); }
OdUInt32 OdDbTable::numColumns() const { return OdUInt32(odReadField(this, m_columnWidths).size()); }

OdResult OdDbTable::setNumRows(OdUInt32 rows) {
  assertWriteEnabled();
  if (rows == 0) return eInvalidInput;
  const size_t columns = m_columnWidths.size(), was = m_rowHeights.size();
  // The old last row is copied before resizing. Each new row then takes that row's height and,
  // column by column, its cell style, while the other cell fields start at their defaults. Growing
  // from 2 rows to 4 with 3 columns fills indices 6 to 11 from old indices 3 to 5. Shrinking just
  // truncates.
  const std::vector<Cell> last(m_cells.end() - long(columns), m_cells.end());
  m_rowHeights.resize(rows, m_rowHeights.back());
  m_cells.resize(size_t(rows) * columns);
  for (size_t r = was; r < rows; ++r)
    for (size_t c = 0; c < columns; ++c) m_cells[r * columns + c].style = last[c].style;
  return eOk;
}

OdResult OdDbTable::setNumColumns(OdUInt32 columns) {
  assertWriteEnabled();
  if (columns == 0) return eInvalidInput;
  const size_t rows = m_rowHeights.size(), was = m_columnWidths.size();
  // Changing the column count moves every cell's index, so a fresh grid is filled. Old cells keep
  // their row and column, and each new column copies only the style of its row's old last cell.
  // Going from 2 to 3 columns, cell (1,2) takes its style from old index 3.
  std::vector<Cell> cells(rows * columns);
  for (size_t r = 0; r < rows; ++r)
    for (size_t c = 0; c < columns; ++c) {
      Cell& to = cells[r * columns + c];
      if (c < was)
        to = m_cells[r * was + c];
      else
        to.style = m_cells[r * was + was - 1].style;
    }
  m_cells.swap(cells);
  // Widths are resized only after the copy, and each new column takes the old last column's width.
  m_columnWidths.resize(columns, m_columnWidths.back());
  return eOk;
}

double OdDbTable::rowHeight(OdUInt32 row) const {
  // Starts as the default height, which is returned unchanged if odReadFieldAt does not fill it.
  double value = kNewRowHeight;
  odReadFieldAt(this, m_rowHeights, row, value);
  return value;
}
OdResult OdDbTable::setRowHeight(OdUInt32 row, double height) {
  assertWriteEnabled();
  if (!odIsPositive(height)) return eInvalidInput;
  return odWriteFieldAt(this, m_rowHeights, row, height);
}
double OdDbTable::columnWidth(OdUInt32 column) const {
  double value = kNewColumnWidth;
  odReadFieldAt(this, m_columnWidths, column, value);
  return value;
}
OdResult OdDbTable::setColumnWidth(OdUInt32 column, double width) {
  assertWriteEnabled();
  if (!odIsPositive(width)) return eInvalidInput;
  return odWriteFieldAt(this, m_columnWidths, column, width);
}
// Sum of all column widths, so a new table reports a width of 2.5 and a height of 1.0.
double OdDbTable::width() const {
  double sum = 0.0;
  for (double w : odReadField(this, m_columnWidths)) sum += w;
  return sum;
}
double OdDbTable::height() const {
  double sum = 0.0;
  for (double h : odReadField(this, m_rowHeights)) sum += h;
  return sum;
}

OdGeVector3d OdDbTable::direction() const { return odReadField(this, m_direction); }
void OdDbTable::setDirection(const OdGeVector3d& value) { odWriteField(this, m_direction, value); }
OdDb::FlowDirection OdDbTable::flowDirection() const { return odReadField(this, m_flowDirection); }
OdResult OdDbTable::setFlowDirection(OdDb::FlowDirection value) {
  return odWriteFieldIf(this, m_flowDirection, value, value == OdDb::kTtoB || value == OdDb::kBtoT);
}
OdDbObjectId OdDbTable::tableStyle() const { return odReadField(this, m_style); }
void OdDbTable::setTableStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

// Null for an out-of-range row or column. The read macro then substitutes a default cell, and the
// write macro returns eInvalidIndex.
const OdDbTable::Cell* OdDbTable::cell(OdUInt32 row, OdUInt32 column) const {
  assertReadEnabled();
  if (row >= m_rowHeights.size() || column >= m_columnWidths.size()) return nullptr;
  return &m_cells[size_t(row) * m_columnWidths.size() + column];
}

OdDbTable::Cell* OdDbTable::cellForWrite(OdUInt32 row, OdUInt32 column) {
  assertWriteEnabled();
  if (row >= m_rowHeights.size() || column >= m_columnWidths.size()) return nullptr;
  return &m_cells[size_t(row) * m_columnWidths.size() + column];
}

// Opens the style named by m_style. If it is not a readable OdDbTableStyle, a new style object is
// returned, so style lookups always have an object to ask.
OdDbTableStylePtr OdDbTable::style() const {
  OdDbObjectPtr object = m_style.openObject();
  OdDbTableStylePtr style = OdDbTableStyle::cast(object.get());
  return style.get() && style->isReadEnabled() ? style : OdDbTableStyle::createObject();
}

// A cell outside the table reads as a new cell of a new style.
#define OD_TABLE_CELL_READ(expression)       \
  const Cell* found = cell(row, column);     \
  const Cell fresh;                          \
  const Cell& c = found ? *found : fresh;    \
  return expression

// The index is checked before the value, so an out-of-range cell reports eInvalidIndex even for a
// value that would also be refused.
#define OD_TABLE_CELL_WRITE(member, value, accepted) \
  Cell* c = cellForWrite(row, column);               \
  if (!c) return eInvalidIndex;                      \
  if (!(accepted)) return eInvalidInput;             \
  odStoreField(c->member, value);                    \
  return eOk

OdString OdDbTable::cellStyle(OdUInt32 row, OdUInt32 column) const { OD_TABLE_CELL_READ(c.style); }
OdResult OdDbTable::setCellStyle(OdUInt32 row, OdUInt32 column, const OdString& value) {
  OD_TABLE_CELL_WRITE(style, value, !value.isEmpty());
}
OdString OdDbTable::textString(OdUInt32 row, OdUInt32 column) const { OD_TABLE_CELL_READ(c.text); }
OdResult OdDbTable::setTextString(OdUInt32 row, OdUInt32 column, const OdString& value) {
  OD_TABLE_CELL_WRITE(text, value, true);
}
double OdDbTable::rotation(OdUInt32 row, OdUInt32 column) const { OD_TABLE_CELL_READ(c.rotation); }
OdResult OdDbTable::setRotation(OdUInt32 row, OdUInt32 column, double value) {
  OD_TABLE_CELL_WRITE(rotation, value, std::isfinite(value));
}
OdDb::CellAlignment OdDbTable::alignment(OdUInt32 row, OdUInt32 column) const {
  OD_TABLE_CELL_READ(overriddenOr(c.alignment, [&] { return style()->alignment(c.style); }));
}
OdResult OdDbTable::setAlignment(OdUInt32 row, OdUInt32 column, OdDb::CellAlignment value) {
  // Only values from kTopLeft through kBottomRight are accepted. Storing wraps the value in an
  // optional, which makes it an override.
  OD_TABLE_CELL_WRITE(alignment, std::optional<OdDb::CellAlignment>(value),
                      value >= OdDb::kTopLeft && value <= OdDb::kBottomRight);
}
OdCmColor OdDbTable::backgroundColor(OdUInt32 row, OdUInt32 column) const {
  OD_TABLE_CELL_READ(overriddenOr(c.background, [&] { return style()->backgroundColor(c.style); }));
}
OdResult OdDbTable::setBackgroundColor(OdUInt32 row, OdUInt32 column, const OdCmColor& value) {
  OD_TABLE_CELL_WRITE(background, std::optional<OdCmColor>(value), true);
}
OdCmColor OdDbTable::contentColor(OdUInt32 row, OdUInt32 column) const {
  OD_TABLE_CELL_READ(overriddenOr(c.color, [&] { return style()->color(c.style); }));
}
OdResult OdDbTable::setContentColor(OdUInt32 row, OdUInt32 column, const OdCmColor& value) {
  OD_TABLE_CELL_WRITE(color, std::optional<OdCmColor>(value), true);
}
OdDbObjectId OdDbTable::textStyle(OdUInt32 row, OdUInt32 column) const {
  OD_TABLE_CELL_READ(overriddenOr(c.textStyle, [&] { return style()->textStyle(c.style); }));
}
OdResult OdDbTable::setTextStyle(OdUInt32 row, OdUInt32 column, const OdDbObjectId& value) {
  OD_TABLE_CELL_WRITE(textStyle, std::optional<OdDbObjectId>(value), true);
}
double OdDbTable::textHeight(OdUInt32 row, OdUInt32 column) const {
  OD_TABLE_CELL_READ(overriddenOr(c.textHeight, [&] { return style()->textHeight(c.style); }));
}
OdResult OdDbTable::setTextHeight(OdUInt32 row, OdUInt32 column, double value) {
  OD_TABLE_CELL_WRITE(textHeight, std::optional<double>(value), odIsPositive(value));
}
double OdDbTable::margin(OdUInt32 row, OdUInt32 column, OdDb::CellMargin which) const {
  // Reads the shared horizontal or vertical override. Any kind that is not horizontal, including
  // an unknown one, reads the vertical override.
  OD_TABLE_CELL_READ(overriddenOr(isHorizontal(which) ? c.horzMargin : c.vertMargin,
                                  [&] { return style()->margin(which, c.style); }));
}
OdResult OdDbTable::setMargin(OdUInt32 row, OdUInt32 column, OdDb::CellMargin which, double value) {
  // Horizontal kinds take the first write. Other kinds reach the second, which also requires
  // isMargin, so an unknown kind returns eInvalidInput. Zero is an accepted margin.
  if (isHorizontal(which)) {
    OD_TABLE_CELL_WRITE(horzMargin, std::optional<double>(value), odIsNonNegative(value));
  }
  OD_TABLE_CELL_WRITE(vertMargin, std::optional<double>(value), isMargin(which) && odIsNonNegative(value));
}

#undef OD_TABLE_CELL_READ
#undef OD_TABLE_CELL_WRITE

namespace {
template <class Value, class Write>
void wrOptional(OdDbDwgFiler* f, const std::optional<Value>& value, Write&& write) {
  f->wrBool(value.has_value());
  if (value) write(*value);
}
}  // namespace

// Row and column counts come before their sizes, and then each cell is written in row-major order.
void OdDbTable::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbBlockReference::dwgOutFields(f);
  f->wrInt((long long)m_rowHeights.size());
  for (double h : m_rowHeights) f->wrDouble(h);
  f->wrInt((long long)m_columnWidths.size());
  for (double w : m_columnWidths) f->wrDouble(w);
  const auto wrDouble = [f](double d) { f->wrDouble(d); };
  const auto wrColor = [f](const OdCmColor& c) { f->wrColor(c); };
  for (const Cell& c : m_cells) {
    f->wrString(c.style);
    f->wrString(c.text);
    f->wrDouble(c.rotation);
    wrOptional(f, c.alignment, [f](OdDb::CellAlignment a) { f->wrInt(a); });
    wrOptional(f, c.background, wrColor);
    wrOptional(f, c.color, wrColor);
    wrOptional(f, c.textStyle, [f](const OdDbObjectId& id) { f->wrId(id); });
    wrOptional(f, c.textHeight, wrDouble);
    wrOptional(f, c.horzMargin, wrDouble);
    wrOptional(f, c.vertMargin, wrDouble);
  }
  f->wrVector3d(m_direction);
  f->wrInt(m_flowDirection);
  f->wrId(m_style);
}
