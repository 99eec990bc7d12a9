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

const char* const kTable = QT_TRANSLATE_NOOP("property_groups", "Table");

const char* const kRowsMessage = QT_TRANSLATE_NOOP("errors", "Invalid value for property Rows");
const char* const kColumnsMessage = QT_TRANSLATE_NOOP("errors", "Invalid value for property Columns");
constexpr fx::Check kCellPositive = {&fx::IsPositive,
                                     QT_TRANSLATE_NOOP("errors", "Value must be positive and non-zero.")};
constexpr fx::Check kCellNonNegative = {&fx::IsNonNegative, QT_TRANSLATE_NOOP("errors", "Value must be non-negative")};

// More rows or columns than this, or more cells in all, are refused: the
// table would be too big to draw or edit.
const long kMostRowsOrColumns = 32767;
const long long kMostCells = 1 << 20;

// Rows flowing from the title downwards read "Down", as in table styles.
const fx::Choice kDirections[] = {
    {QT_TRANSLATE_NOOP("property_values", "Down"), OdDb::kTtoB},
    {QT_TRANSLATE_NOOP("property_values", "Up"), OdDb::kBtoT},
};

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

// Reading and showing the values of cells.
CFxVariant ShowLength(const T*, double value) { return CFxVariant(value, true); }
CFxVariant ShowAngle(const T*, double value) { return CFxVariant(fx::NormalizedAngle(value), true); }
CFxVariant ShowText(const T*, const OdString& value) { return CFxVariant(fx::ToQString(value)); }
CFxVariant ShowColor(const T*, const OdCmColor& value) { return CFxVariant(value); }
CFxVariant ShowId(const T*, const OdDbObjectId& value) { return CFxVariant(value); }
CFxVariant ShowAlignment(const T*, OdDb::CellAlignment value) {
  return fx::ChoiceList(std::begin(kAlignments), std::end(kAlignments), long(value));
}

double RowHeight(const T* t, OdUInt32 row, OdUInt32) { return t->rowHeight(row); }
double ColumnWidth(const T* t, OdUInt32, OdUInt32 column) { return t->columnWidth(column); }
OdString CellStyle(const T* t, OdUInt32 row, OdUInt32 column) { return t->cellStyle(row, column); }
OdDb::CellAlignment Alignment(const T* t, OdUInt32 row, OdUInt32 column) { return t->alignment(row, column); }
OdCmColor Background(const T* t, OdUInt32 row, OdUInt32 column) { return t->backgroundColor(row, column); }
OdCmColor ContentColor(const T* t, OdUInt32 row, OdUInt32 column) { return t->contentColor(row, column); }
OdString Contents(const T* t, OdUInt32 row, OdUInt32 column) { return t->textString(row, column); }
OdDbObjectId TextStyle(const T* t, OdUInt32 row, OdUInt32 column) { return t->textStyle(row, column); }
double TextHeight(const T* t, OdUInt32 row, OdUInt32 column) { return t->textHeight(row, column); }
double Rotation(const T* t, OdUInt32 row, OdUInt32 column) { return t->rotation(row, column); }
template <OdDb::CellMargin M>
double Margin(const T* t, OdUInt32 row, OdUInt32 column) {
  return t->margin(row, column, M);
}

// The cell styles of the table's style, by name as they are, tagged with
// their place; a cell style the table style lacks is shown after them,
// tagged -1.
OdStringArray CellStyleNames(const T* table) {
  OdStringArray names;
  OdDbObjectPtr object = table->tableStyle().openObject();
  if (OdDbTableStylePtr style = OdDbTableStyle::cast(object.get())) style->getCellStyles(names);
  return names;
}

CFxVariant ShowCellStyle(const T* table, const OdString& current) {
  const OdStringArray names = CellStyleNames(table);
  CFxVariantCollection list(-1);
  for (unsigned i = 0; i < names.size(); ++i) {
    if (names[i].iCompare(current) == 0 && list.GetCurrent() < 0) list.SetCurrent(long(i));
    list.Add(CFxVariantCollectionElement(ShowText(table, names[i]), CFxVariant(long(i))));
  }
  if (list.GetCurrent() < 0) {
    list.SetCurrent(long(names.size()));
    list.Add(CFxVariantCollectionElement(ShowText(table, current), CFxVariant(-1L)));
  }
  return CFxVariant(list);
}

// Taking a value once for every selected cell.
// A number the check takes; otherwise its message is shown.
template <const fx::Check& C>
bool TakeNumber(const T*, const CFxVariant& value, double& taken) {
  if (!fx::IsFiniteDouble(value)) return false;
  return fx::Checked(C, value.GetDouble(), [&taken](double v) {
           taken = v;
           return fx::kApplied;
         }) == fx::kApplied;
}
bool TakeAngle(const T*, const CFxVariant& value, double& taken) {
  if (!fx::IsFiniteDouble(value)) return false;
  taken = fx::NormalizedAngle(value.GetDouble());
  return true;
}
bool TakeText(const T*, const CFxVariant& value, OdString& taken) {
  if (value.GetType() != CFxVariant::kString) return false;
  taken = fx::ToOdString(value.GetString());
  return true;
}
bool TakeColor(const T*, const CFxVariant& value, OdCmColor& taken) {
  if (value.GetType() != CFxVariant::kColor) return false;
  taken = value.GetColor();
  return true;
}
bool TakeAlignment(const T*, const CFxVariant& value, OdDb::CellAlignment& taken) {
  long tag = 0;
  if (!fx::ChosenTag(value, tag) || tag < OdDb::kTopLeft || tag > OdDb::kBottomRight) return false;
  taken = OdDb::CellAlignment(tag);
  return true;
}
// A cell style of the table's style, chosen by its place.
bool TakeCellStyle(const T* table, const CFxVariant& value, OdString& taken) {
  long tag = 0;
  const OdStringArray names = CellStyleNames(table);
  if (!fx::ChosenTag(value, tag) || tag < 0 || tag >= long(names.size())) return false;
  taken = names[unsigned(tag)];
  return true;
}
// A text style of the table's drawing.
bool TakeTextStyle(const T* table, const CFxVariant& value, OdDbObjectId& taken) {
  if (value.GetType() != CFxVariant::kObjectId) return false;
  taken = value.GetId();
  if (taken.isNull() || taken.database() != table->database()) return false;
  OdDbObjectPtr record = taken.openObject();
  return OdDbTextStyleTableRecord::cast(record.get()).get() != nullptr;
}

OdResult WriteRowHeight(T* t, OdUInt32 row, OdUInt32, const double& v) { return t->setRowHeight(row, v); }
OdResult WriteColumnWidth(T* t, OdUInt32, OdUInt32 column, const double& v) { return t->setColumnWidth(column, v); }
OdResult WriteCellStyle(T* t, OdUInt32 row, OdUInt32 column, const OdString& v) {
  return t->setCellStyle(row, column, v);
}
OdResult WriteAlignment(T* t, OdUInt32 row, OdUInt32 column, const OdDb::CellAlignment& v) {
  return t->setAlignment(row, column, v);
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

const fx::Rows& CellRows() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      CellRow<kEachCell, OdString, &CellStyle, &ShowCellStyle, &TakeCellStyle, &WriteCellStyle>(
          QT_TRANSLATE_NOOP("property_types", "Cell style"), kAuto, "Table_CellStyle"),
      CellRow<kEachRow, double, &RowHeight, &ShowLength, &TakeNumber<kCellPositive>, &WriteRowHeight>(
          QT_TRANSLATE_NOOP("property_types", "Row height"), kDouble, "Table_RowHeight"),
      CellRow<kEachColumn, double, &ColumnWidth, &ShowLength, &TakeNumber<kCellPositive>, &WriteColumnWidth>(
          QT_TRANSLATE_NOOP("property_types", "Column width"), kDouble, "Table_ColumnWidth"),
      CellRow<kEachCell, OdDb::CellAlignment, &Alignment, &ShowAlignment, &TakeAlignment, &WriteAlignment>(
          QT_TRANSLATE_NOOP("property_types", "Alignment"), kAuto, "Table_Alignment"),
      CellRow<kEachCell, OdCmColor, &Background, &ShowColor, &TakeColor, &WriteBackground>(
          QT_TRANSLATE_NOOP("property_types", "Background fill"), kColor, "Table_BackgroundFill",
          &Ty::kBackgroundColorGUID),
      CellRow<kEachCell, double, &Margin<OdDb::kCellMarginLeft>, &ShowLength, &TakeNumber<kCellNonNegative>,
              &WriteMargin<OdDb::kCellMarginLeft>>(QT_TRANSLATE_NOOP("property_types", "Horizontal cell margin"),
                                                   kDouble, "Table_HorizontalMargin"),
      CellRow<kEachCell, double, &Margin<OdDb::kCellMarginTop>, &ShowLength, &TakeNumber<kCellNonNegative>,
              &WriteMargin<OdDb::kCellMarginTop>>(QT_TRANSLATE_NOOP("property_types", "Vertical cell margin"),
                                                  kDouble, "Table_VerticalMargin"),
      CellRow<kEachCell, OdString, &Contents, &ShowText, &TakeText, &WriteContents>(
          QT_TRANSLATE_NOOP("property_types", "Contents"), kString, "Table_Contents"),
      CellRow<kEachCell, OdDbObjectId, &TextStyle, &ShowId, &TakeTextStyle, &WriteTextStyle>(
          row::kTextStyle, kObjectId, "Table_TextStyle", &Ty::kTextStyleGUID),
      CellRow<kEachCell, double, &TextHeight, &ShowLength, &TakeNumber<kCellPositive>, &WriteTextHeight>(
          QT_TRANSLATE_NOOP("property_types", "Text height"), kDouble, "Table_TextHeight"),
      CellRow<kEachCell, double, &Rotation, &ShowAngle, &TakeAngle, &WriteRotation>(
          QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, "Table_Rotation", &Ty::kAngleGUID),
      CellRow<kEachCell, OdCmColor, &ContentColor, &ShowColor, &TakeColor, &WriteContentColor>(
          QT_TRANSLATE_NOOP("property_types", "Color"), kColor, "Table_Color"),
  });
  return rows;
}

// The sizes scaled to add up to `total`; false when one would not be a
// positive finite size.
bool Spread(std::vector<double>& sizes, double total) {
  double sum = 0.0;
  for (double s : sizes) sum += s;
  if (!(sum > 0.0) || !std::isfinite(sum)) return false;
  for (double& s : sizes) {
    s *= total / sum;
    if (!(s > 0.0) || !std::isfinite(s)) return false;
  }
  return true;
}

// A new count of rows or columns: whole, from 1 to kMostRowsOrColumns, and
// the table no bigger than kMostCells.
bool AcceptsCount(long count, long other) {
  return count >= 1 && count <= kMostRowsOrColumns && (long long)count * other <= kMostCells;
}

}  // namespace

void CFxTablePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  auto table = Readable<T>(object);
  Cells cells;
  if (table.get() && SelectedCells(table.get(), cells)) fx::AddDynamicRows(container, CellRows(), "CFxTablePE");
}

namespace {
// The drawing's table styles (named objects, "ACAD_TABLESTYLE") by name,
// tagged with their ids; the table's own selected, shown after them when
// the dictionary no longer holds it.
CFxVariant GetTableStyle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto table = Readable<T>(object);
  if (table.isNull()) return CFxVariant();
  CFxVariantCollection list(0);
  OdDbDatabase* db = table->database();
  OdDbObjectPtr named = db ? db->getNamedObjectsDictionaryId().openObject() : OdDbObjectPtr();
  OdDbDictionaryPtr namedObjects = OdDbDictionary::cast(named.get());
  OdDbObjectPtr styles = namedObjects.get() ? namedObjects->getAt(L"ACAD_TABLESTYLE").openObject() : OdDbObjectPtr();
  OdDbDictionaryPtr dictionary = OdDbDictionary::cast(styles.get());
  const OdDbObjectId own = table->tableStyle();
  bool listed = false;
  long count = 0;
  const auto add = [&list, &count](const OdDbObjectId& id, const OdString& name) {
    list.Add(CFxVariantCollectionElement(CFxVariant(fx::ToQString(name)), CFxVariant(id)));
    ++count;
  };
  OdDbDictionaryIteratorPtr entries = dictionary.get() ? dictionary->newIterator() : OdDbDictionaryIteratorPtr();
  for (; entries.get() && !entries->done(); entries->next()) {
    const OdDbObjectId id = entries->objectId();
    OdDbObjectPtr entry = id.openObject();
    OdDbTableStylePtr style = OdDbTableStyle::cast(entry.get());
    if (style.isNull()) continue;
    if (id == own) {
      list.SetCurrent(count);
      listed = true;
    }
    add(id, style->name());
  }
  if (!listed) {
    OdDbObjectPtr entry = own.openObject();
    OdDbTableStylePtr style = OdDbTableStyle::cast(entry.get());
    list.SetCurrent(count);
    add(own, style.get() ? style->name() : OdString());
  }
  return CFxVariant(list);
}

// The chosen element's tag must be a table style of the table's drawing.
long SetTableStyle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<T>(object);
  if (table.isNull() || value.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
  const CFxVariant& tag = value.GetCollectionElement().GetTag();
  if (tag.GetType() != CFxVariant::kObjectId || tag.GetId().isNull() || tag.GetId().database() != table->database())
    return fx::kRefused;
  OdDbObjectPtr style = tag.GetId().openObject();
  if (OdDbTableStyle::cast(style.get()).isNull()) return fx::kRefused;
  table->setTableStyle(tag.GetId());
  return fx::kApplied;
}

long SetRows(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<T>(object);
  if (table.isNull() || value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  if (!AcceptsCount(value.GetInt32(), long(table->numColumns()))) return fx::Refuse(kRowsMessage);
  return fx::Result(table->setNumRows(OdUInt32(value.GetInt32())));
}

long SetColumns(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<T>(object);
  if (table.isNull() || value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  if (!AcceptsCount(value.GetInt32(), long(table->numRows()))) return fx::Refuse(kColumnsMessage);
  return fx::Result(table->setNumColumns(OdUInt32(value.GetInt32())));
}

// The new size is spread over the columns (rows) in proportion to their
// widths (heights).
long SetTableWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<T>(object);
  if (table.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  if (!(value.GetDouble() > 0.0)) return fx::Refuse(kCellPositive.message);
  std::vector<double> widths;
  for (OdUInt32 c = 0; c < table->numColumns(); ++c) widths.push_back(table->columnWidth(c));
  if (!Spread(widths, value.GetDouble())) return fx::kRefused;
  for (OdUInt32 c = 0; c < widths.size(); ++c) table->setColumnWidth(c, widths[c]);
  return fx::kApplied;
}

long SetTableHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto table = Writable<T>(object);
  if (table.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  if (!(value.GetDouble() > 0.0)) return fx::Refuse(kCellPositive.message);
  std::vector<double> heights;
  for (OdUInt32 r = 0; r < table->numRows(); ++r) heights.push_back(table->rowHeight(r));
  if (!Spread(heights, value.GetDouble())) return fx::kRefused;
  for (OdUInt32 r = 0; r < heights.size(); ++r) table->setRowHeight(r, heights[r]);
  return fx::kApplied;
}
}  // namespace

const fx::Rows& CFxTablePE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kTable, QT_TRANSLATE_NOOP("property_types", "Table style"), kAuto, nullptr, "Table_TableStyle",
       &GetTableStyle, &SetTableStyle},
      {kTable, QT_TRANSLATE_NOOP("property_types", "Rows"), kAuto, nullptr, "Table_Rows", &GetInt<T, &T::numRows>,
       &SetRows},
      {kTable, QT_TRANSLATE_NOOP("property_types", "Columns"), kAuto, nullptr, "Table_Columns",
       &GetInt<T, &T::numColumns>, &SetColumns},
      ListChoice<T, &T::flowDirection, &T::setFlowDirection, kDirections>(
          kTable, QT_TRANSLATE_NOOP("property_types", "Direction"), "Table_Direction"),
      {kTable, QT_TRANSLATE_NOOP("property_types", "Table width"), kDouble, nullptr, "Table_TableWidth",
       &GetDouble<T, &T::width>, &SetTableWidth},
      {kTable, QT_TRANSLATE_NOOP("property_types", "Table height"), kDouble, nullptr, "Table_TableHeight",
       &GetDouble<T, &T::height>, &SetTableHeight},
      UcsPoint<T, &T::position, &T::setPosition>(kGeometry, row::kPosition),
  });
  return rows;
}
