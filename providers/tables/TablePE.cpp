/*
 * Builds the property rows for tables. Table() holds the table-wide rows: style, row and column
 * counts, flow direction, overall width and height, and position. GetPropertyNamesDynamic adds the
 * per-cell rows, but only while the host's table editor has cells selected on this table. Each
 * cell row pairs a reader with a writer of the (table, row, column) shape, and GetCells and
 * SetCells from CellRows.h apply that pair to every selected cell, row or column. Setting the
 * table's width or height rescales its columns or rows in proportion through Spread, and new row
 * or column counts must pass AcceptsCount.
 */
#include "providers/tables/TablePE.h"

#include "providers/tables/CellRows.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include "DbTextStyle.h"

#include <algorithm>
#include <optional>

ODRX_DEFINE_MEMBERS(CFxTablePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxTablePE::s_Names;

namespace {
using T = OdDbTable;
using fx::Readable;
using fx::Writable;
using namespace fx::tables;

// Group name for the table-wide rows in Table(); the cell rows go under kCell from CellRows.h.
const char* const kTable = QT_TRANSLATE_NOOP("property_groups", "Table");

// Passed to fx::Refuse by SetRowCount and SetColumnCount when AcceptsCount turns a count down.
const char* const kRowsMessage = QT_TRANSLATE_NOOP("errors", "Invalid value for property Rows");
const char* const kColumnsMessage = QT_TRANSLATE_NOOP("errors", "Invalid value for property Columns");
// Sizes that must be above zero: row height, column width, text height, table width and table
// height.
constexpr fx::Check kCellPositive = {&fx::IsPositive,
                                     QT_TRANSLATE_NOOP("errors", "Value must be positive and non-zero.")};
// Margins may be zero, so they take this weaker check.
constexpr fx::Check kCellNonNegative = {&fx::IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be non-negative")};

// More rows or columns than this, or more cells in all, are refused: the
// table would be too big to draw or edit.
const long kMostRowsOrColumns = 32767;
// 1 << 20 is 1048576 cells, so a table with 32767 rows can have at most 32 columns: 32767 * 32 =
// 1048544 fits, while 32767 * 33 = 1081311 does not.
const long long kMostCells = 1 << 20;

// Rows flowing from the title downwards read "Down", as in table styles.
const fx::Choice kDirections[] = {
    {QT_TRANSLATE_NOOP("property_values", "Down"), OdDb::kTtoB},
    {QT_TRANSLATE_NOOP("property_values", "Up"), OdDb::kBtoT},
};

// Each tag is the OdDb::CellAlignment value itself, so WriteAlignment can turn a chosen tag
// straight back into an alignment.
const fx::Choice kAlignments[] = {
    {QT_TRANSLATE_NOOP("property_values", "Top Left"), OdDb::kTopLeft},
    {QT_TRANSLATE_NOOP("property_values", "Top Center"), OdDb::kTopCenter},
    {QT_TRANSLATE_NOOP("property_values", "Top Right"), OdDb::kTopRight},
    {QT_TRANSLATE_NOOP("property_values", "Middle Left"), OdDb::kMiddleLeft},
    {QT_TRANSLATE_NOOP("property_values", "Middle Center"), OdDb::kMiddleCenter},
    {QT_TRANSLATE_NOOP("property_values", "Middle Right"), OdDb::kMiddleRight},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Left"), OdDb::kBottomLeft},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Center"), OdDb::kBottomCenter},
    {QT_TRANSLATE_NOOP("property_values", "Bottom Right"), OdDb::kBottomRight},
};

// Reading the values of cells.
double RowHeight(const T* t, OdUInt32 row, OdUInt32) { return t->rowHeight(row); }
// ColumnWidth ignores the row and RowHeight ignores the column. CellRows pairs them with
// kEachColumn and kEachRow, so each selected column or row is read once, from the selection's top
// row or left column.
double ColumnWidth(const T* t, OdUInt32, OdUInt32 column) { return t->columnWidth(column); }
OdString CellStyle(const T* t, OdUInt32 row, OdUInt32 column) { return t->cellStyle(row, column); }
OdDb::CellAlignment Alignment(const T* t, OdUInt32 row, OdUInt32 column) { return t->alignment(row, column); }
OdCmColor Background(const T* t, OdUInt32 row, OdUInt32 column) { return t->backgroundColor(row, column); }
OdCmColor ContentColor(const T* t, OdUInt32 row, OdUInt32 column) { return t->contentColor(row, column); }
OdString Contents(const T* t, OdUInt32 row, OdUInt32 column) { return t->textString(row, column); }
OdDbObjectId TextStyle(const T* t, OdUInt32 row, OdUInt32 column) { return t->textStyle(row, column); }
double TextHeight(const T* t, OdUInt32 row, OdUInt32 column) { return t->textHeight(row, column); }
double Rotation(const T* t, OdUInt32 row, OdUInt32 column) { return t->rotation(row, column); }
// One reader per margin side; CellRows uses the left margin for the horizontal row and the top
// margin for the vertical row.
template <OdDb::CellMargin M>
double Margin(const T* t, OdUInt32 row, OdUInt32 column) {
  return t->margin(row, column, M);
}

// The cell styles of the table's style, by name as they are, tagged with
// their place; a cell style the table style lacks is shown after them,
// tagged -1.
OdStringArray CellStyleNames(const T* table) {
  // Stays empty when the table's style id does not open as a table style, so Show then lists only
  // the current name.
  OdStringArray names;
  OdDbObjectPtr object = table->tableStyle().openObject();
  if (OdDbTableStylePtr style = OdDbTableStyle::cast(object.get())) style->getCellStyles(names);
  return names;
}

// A cell style of the table's style, chosen by its place.
struct CellStyleChoice {
  // The codec kind that CellRow passes on as the row's kind.
  static constexpr int kKind = fx::kAuto;
  // The type that Take fills in and that WriteCellStyle receives for every selected cell.
  typedef OdString Stored;
  static CFxVariant Show(const T* table, const OdString& current) {
    const OdStringArray names = CellStyleNames(table);
    // The collection starts with no current entry, and the loop below marks only the first
    // case-insensitive match. For names {"Title", "Header", "Data"} and a current style of
    // "header", entry 1 becomes current.
    CFxVariantCollection list(-1);
    for (unsigned i = 0; i < names.size(); ++i) {
      if (names[i].iCompare(current) == 0 && list.GetCurrent() < 0) list.SetCurrent(long(i));
      list.Add(CFxVariantCollectionElement(CFxVariant(fx::ToQString(names[i])), CFxVariant(long(i))));
    }
    // No name matched, so the cell's own style is appended and made current. With three names and
    // a current style of "Custom", it becomes entry 3, tagged -1.
    if (list.GetCurrent() < 0) {
      list.SetCurrent(long(names.size()));
      list.Add(CFxVariantCollectionElement(CFxVariant(fx::ToQString(current)), CFxVariant(-1L)));
    }
    return CFxVariant(list);
  }
  static long Take(const T* table, const CFxVariant& value, OdString& taken) {
    long tag = 0;
    const OdStringArray names = CellStyleNames(table);
    // The names are read again here, so a tag indexes the table style's list as it is at write
    // time. The appended -1 entry is refused, so choosing it changes nothing.
    if (!fx::ChosenTag(value, tag) || tag < 0 || tag >= long(names.size())) return fx::kRefused;
    taken = names[unsigned(tag)];
    return fx::kWrite;
  }
};

// A rotation, shown and stored in [0, 2pi).
struct CellAngle : fx::codec::NormalAngle<> {
  // Non-finite input is refused; anything else is folded into the range, so -pi/2 is stored as
  // 3pi/2.
  static long Take(const T*, const CFxVariant& value, double& taken) {
    if (!fx::IsFiniteDouble(value)) return fx::kRefused;
    taken = fx::NormalizedAngle(value.GetDouble());
    return fx::kWrite;
  }
};

// Writers take the value by const reference because SetCells hands every cell the same taken
// value. WriteRowHeight ignores the column and WriteColumnWidth the row, matching their spans.
OdResult WriteRowHeight(T* t, OdUInt32 row, OdUInt32, const double& v) { return t->setRowHeight(row, v); }
OdResult WriteColumnWidth(T* t, OdUInt32, OdUInt32 column, const double& v) { return t->setColumnWidth(column, v); }
OdResult WriteCellStyle(T* t, OdUInt32 row, OdUInt32 column, const OdString& v) {
  return t->setCellStyle(row, column, v);
}
// The tag of one of kAlignments: the alignment itself.
OdResult WriteAlignment(T* t, OdUInt32 row, OdUInt32 column, const long& v) {
  // The tag is cast without a range check here, so it relies on the StrictList codec in CellRows
  // having taken one of kAlignments.
  return t->setAlignment(row, column, OdDb::CellAlignment(v));
}
OdResult WriteBackground(T* t, OdUInt32 row, OdUInt32 column, const OdCmColor& v) {
  return t->setBackgroundColor(row, column, v);
}
OdResult WriteContentColor(T* t, OdUInt32 row, OdUInt32 column, const OdCmColor& v) {
  return t->setContentColor(row, column, v);
}
OdResult WriteContents(T* t, OdUInt32 row, OdUInt32 column, const OdString& v) {
  return t->setTextString(row, column, v);
}
OdResult WriteTextStyle(T* t, OdUInt32 row, OdUInt32 column, const OdDbObjectId& v) {
  return t->setTextStyle(row, column, v);
}
OdResult WriteTextHeight(T* t, OdUInt32 row, OdUInt32 column, const double& v) {
  return t->setTextHeight(row, column, v);
}
OdResult WriteRotation(T* t, OdUInt32 row, OdUInt32 column, const double& v) {
  return t->setRotation(row, column, v);
}
template <OdDb::CellMargin M>
OdResult WriteMargin(T* t, OdUInt32 row, OdUInt32 column, const double& v) {
  return t->setMargin(row, column, M, v);
}

// Built once, on the first call, and shared by every table; GetPropertyNamesDynamic adds these
// rows only while cells are selected.
const fx::Rows& CellRows() {
  using namespace fx;
  using Ty = CFxPropertyType;
  using Positive = codec::Number<kCellPositive>;
  using NonNegative = codec::Number<kCellNonNegative>;
  static const Rows rows = fx::Table({
      CellRow<kEachCell, CellStyleChoice, &CellStyle, &WriteCellStyle>(
          QT_TRANSLATE_NOOP("property_types", "Cell style"), "Table_CellStyle"),
      CellRow<kEachRow, Positive, &RowHeight, &WriteRowHeight>(QT_TRANSLATE_NOOP("property_types", "Row height"),
                                                               "Table_RowHeight"),
      CellRow<kEachColumn, Positive, &ColumnWidth, &WriteColumnWidth>(
          QT_TRANSLATE_NOOP("property_types", "Column width"), "Table_ColumnWidth"),
      CellRow<kEachCell, codec::StrictList<kAlignments>, &Alignment, &WriteAlignment>(
          QT_TRANSLATE_NOOP("property_types", "Alignment"), "Table_Alignment"),
      CellRow<kEachCell, codec::Color, &Background, &WriteBackground>(
          QT_TRANSLATE_NOOP("property_types", "Background fill"), "Table_BackgroundFill", &Ty::kBackgroundColorGUID),
      CellRow<kEachCell, NonNegative, &Margin<OdDb::kCellMarginLeft>, &WriteMargin<OdDb::kCellMarginLeft>>(
          QT_TRANSLATE_NOOP("property_types", "Horizontal cell margin"), "Table_HorizontalMargin"),
      CellRow<kEachCell, NonNegative, &Margin<OdDb::kCellMarginTop>, &WriteMargin<OdDb::kCellMarginTop>>(
          QT_TRANSLATE_NOOP("property_types", "Vertical cell margin"), "Table_VerticalMargin"),
      CellRow<kEachCell, codec::Text, &Contents, &WriteContents>(QT_TRANSLATE_NOOP("property_types", "Contents"),
                                                                 "Table_Contents"),
      CellRow<kEachCell, codec::RecordOf<OdDbTextStyleTableRecord>, &TextStyle, &WriteTextStyle>(row::kTextStyle, "Table_TextStyle",
                                                                   &Ty::kTextStyleGUID),
      CellRow<kEachCell, Positive, &TextHeight, &WriteTextHeight>(QT_TRANSLATE_NOOP("property_types", "Text height"),
                                                                  "Table_TextHeight"),
      CellRow<kEachCell, CellAngle, &Rotation, &WriteRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                               "Table_Rotation", &Ty::kAngleGUID),
      CellRow<kEachCell, codec::Color, &ContentColor, &WriteContentColor>(
          QT_TRANSLATE_NOOP("property_types", "Color"), "Table_Color"),
  });
  return rows;
}

// The sizes scaled to add up to `total`; false when one would not be a
// positive finite size.
bool Spread(std::vector<double>& sizes, double total) {
  // Scales each size by total / sum. For sizes {10, 30} and a total of 80, the sum is 40 and the
  // factor 2, giving {20, 60}.
  double sum = 0.0;
  for (double s : sizes) sum += s;
  // An empty list (sum 0), a zero sum or a non-finite sum is refused before anything is divided.
  if (!(sum > 0.0) || !std::isfinite(sum)) return false;
  for (double& s : sizes) {
    s *= total / sum;
    // Catches a total that is zero, negative or NaN. The sizes may be partly scaled when this
    // returns false, so callers write them back only on true.
    if (!(s > 0.0) || !std::isfinite(s)) return false;
  }
  return true;
}

// A new count of rows or columns: whole, from 1 to kMostRowsOrColumns, and
// the table no bigger than kMostCells.
bool AcceptsCount(long count, long other) {
  // The product is taken as long long so that the count times the other dimension stays exact. For
  // example, 1000 rows against 2000 columns gives 2000000 cells, which is over kMostCells and so
  // refused.
  return count >= 1 && count <= kMostRowsOrColumns && (long long)count * other <= kMostCells;
}

}  // namespace

// When the table cannot be read or no cells of this table are selected, no cell rows are added at
// all.
void CFxTablePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  auto table = Readable<T>(object);
  Cells cells;
  if (table.get() && SelectedCells(table.get(), cells)) fx::AddDynamicRows(container, CellRows(), "CFxTablePE");
}

namespace {
// The drawing's table styles (named objects, "ACAD_TABLESTYLE") by name,
// tagged with their ids; the table's own selected, shown after them when
// the dictionary no longer holds it. The chosen element's tag must be a
// table style of the table's drawing.
struct TableStyleChoice {
  // The kind passed on by Field in Table().
  static constexpr int kKind = fx::kAuto;
  typedef OdDbObjectId Stored;
  static CFxVariant Show(const T* table, const OdDbObjectId& own) {
    // Entry 0 is current unless the loop or the fallback below moves the mark.
    CFxVariantCollection list(0);
    OdDbDatabase* db = table->database();
    // Without a drawing, no dictionary opens, so only the table's own style is listed.
    OdDbObjectPtr named = db ? db->getNamedObjectsDictionaryId().openObject() : OdDbObjectPtr();
    OdDbDictionaryPtr namedObjects = OdDbDictionary::cast(named.get());
    OdDbObjectPtr styles =
        namedObjects.get() ? namedObjects->getAt(L"ACAD_TABLESTYLE").openObject() : OdDbObjectPtr();
    OdDbDictionaryPtr dictionary = OdDbDictionary::cast(styles.get());
    bool listed = false;
    long count = 0;
    // count tracks only the entries actually added, so it stays equal to the next element's index.
    const auto add = [&list, &count](const OdDbObjectId& id, const OdString& name) {
      list.Add(CFxVariantCollectionElement(CFxVariant(fx::ToQString(name)), CFxVariant(id)));
      ++count;
    };
    OdDbDictionaryIteratorPtr entries = dictionary.get() ? dictionary->newIterator() : OdDbDictionaryIteratorPtr();
    for (; entries.get() && !entries->done(); entries->next()) {
      const OdDbObjectId id = entries->objectId();
      OdDbObjectPtr entry = id.openObject();
      OdDbTableStylePtr style = OdDbTableStyle::cast(entry.get());
      // Dictionary entries that do not open as table styles are skipped and take no index.
      if (style.isNull()) continue;
      // The mark is set before add, while count still equals this entry's index.
      if (id == own) {
        list.SetCurrent(count);
        listed = true;
      }
      add(id, style->name());
    }
    // The table's own style is appended and made current; its name is empty when its id no longer
    // opens as a table style.
    if (!listed) {
      OdDbObjectPtr entry = own.openObject();
      OdDbTableStylePtr style = OdDbTableStyle::cast(entry.get());
      list.SetCurrent(count);
      add(own, style.get() ? style->name() : OdString());
    }
    return CFxVariant(list);
  }
  // The tag must be an object id that fx::IsRecordOf accepts as a table style for this table; any
  // other element is refused.
  static long Take(const T* table, const CFxVariant& value, OdDbObjectId& style) {
    if (value.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
    const CFxVariant& tag = value.GetCollectionElement().GetTag();
    if (tag.GetType() != CFxVariant::kObjectId || !fx::IsRecordOf<OdDbTableStyle>(tag.GetId(), table))
      return fx::kRefused;
    style = tag.GetId();
    return fx::kWrite;
  }
};

long SetRowCount(T* table, long count) {
  // Checked against the current column count, so both limits in AcceptsCount hold after the
  // change.
  if (!AcceptsCount(count, long(table->numColumns()))) return fx::Refuse(kRowsMessage);
  return fx::Result(table->setNumRows(OdUInt32(count)));
}

long SetColumnCount(T* table, long count) {
  // Checked against the current row count, in the same way as SetRowCount.
  if (!AcceptsCount(count, long(table->numRows()))) return fx::Refuse(kColumnsMessage);
  return fx::Result(table->setNumColumns(OdUInt32(count)));
}

// The new size is spread over the columns (rows) in proportion to their
// widths (heights).
long SetTableWidth(T* table, double width) {
  // Widths are collected and scaled before any is written, so a refused width leaves every column
  // as it was.
  std::vector<double> widths;
  for (OdUInt32 c = 0; c < table->numColumns(); ++c) widths.push_back(table->columnWidth(c));
  if (!Spread(widths, width)) return fx::kRefused;
  // The results of setColumnWidth are not checked; the row reports kApplied once Spread succeeds.
  for (OdUInt32 c = 0; c < widths.size(); ++c) table->setColumnWidth(c, widths[c]);
  return fx::kApplied;
}

long SetTableHeight(T* table, double height) {
  std::vector<double> heights;
  // Works like SetTableWidth, over the row heights; for heights {1, 3} and a new height of 8, the
  // rows become {2, 6}.
  for (OdUInt32 r = 0; r < table->numRows(); ++r) heights.push_back(table->rowHeight(r));
  if (!Spread(heights, height)) return fx::kRefused;
  for (OdUInt32 r = 0; r < heights.size(); ++r) table->setRowHeight(r, heights[r]);
  return fx::kApplied;
}
}  // namespace

const fx::Rows& CFxTablePE::Table() {
  using namespace fx;
  // Built once and shared by every table. Width and height use kCellPositive and go through the
  // Spread setters, while counts take their own messages through fx::Refuse.
  static const Rows rows = fx::Table({
      Section(kTable,
              {
                  Field<TableStyleChoice, T, &T::tableStyle, &T::setTableStyle>(
                      QT_TRANSLATE_NOOP("property_types", "Table style"), "Table_TableStyle"),
                  Count<T, &T::numRows, &SetRowCount>(QT_TRANSLATE_NOOP("property_types", "Rows"), "Table_Rows")
                      .Declared(kAuto),
                  Count<T, &T::numColumns, &SetColumnCount>(QT_TRANSLATE_NOOP("property_types", "Columns"),
                                                            "Table_Columns")
                      .Declared(kAuto),
                  Choose<T, &T::flowDirection, &T::setFlowDirection, kDirections>(
                      QT_TRANSLATE_NOOP("property_types", "Direction"), "Table_Direction"),
                  Number<T, &T::width, &SetTableWidth, kCellPositive>(
                      QT_TRANSLATE_NOOP("property_types", "Table width"), "Table_TableWidth"),
                  Number<T, &T::height, &SetTableHeight, kCellPositive>(
                      QT_TRANSLATE_NOOP("property_types", "Table height"), "Table_TableHeight"),
              }),
      Section(kGeometry, {UcsPoint<T, &T::position, &T::setPosition>(row::kPosition)}),
  });
  return rows;
}
