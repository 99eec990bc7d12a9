// Tables: the whole-table rows, and the cell rows shown while the host's
// table editor has cells selected.
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include "FxTableSelection.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace fxtest;

namespace {

const char kCell[] = "Cell";

class TableTest : public DrawingTest {
protected:
  void TearDown() override {
    CFxTableSelection::instance()->Clear();
    DrawingTest::TearDown();
  }

  // A table of `rows` by `columns` in the style "Plain" (cell styles
  // "_TITLE", "_HEADER", "_DATA" and "Totals"), rows 1 high and columns 2
  // wide, each cell holding "r,c".
  OdDbTablePtr AddTable(OdUInt32 rows = 3, OdUInt32 columns = 2) {
    if (plainStyle.isNull()) plainStyle = AddStyle(L"Plain");
    OdDbTablePtr table = Add(OdDbTable::createObject());
    table->setTableStyle(plainStyle);
    EXPECT_EQ(table->setNumRows(rows), eOk);
    EXPECT_EQ(table->setNumColumns(columns), eOk);
    for (OdUInt32 r = 0; r < rows; ++r) {
      table->setRowHeight(r, 1.0);
      for (OdUInt32 c = 0; c < columns; ++c) {
        table->setColumnWidth(c, 2.0);
        table->setTextString(r, c, OdString(QStringLiteral("%1,%2").arg(r).arg(c).toStdWString()));
      }
    }
    return table;
  }

  OdDbObjectId AddStyle(const wchar_t* name) {
    OdDbTableStylePtr style = OdDbTableStyle::createObject();
    style->setName(name);
    style->createCellStyle(L"Totals");
    style->setTextHeight(0.3, L"_DATA");
    style->setAlignment(OdDb::kMiddleCenter, L"_DATA");
    return odSetNamedObject(db.get(), L"ACAD_TABLESTYLE", name, style.get());
  }

  static void Select(const OdDbTable* table, long top, long left, long bottom, long right) {
    CFxTableSelection::instance()->Select(table->objectId(), CFxCellRange{top, left, bottom, right});
  }

  static CFxVariant CellValue(const OdDbTable* table, const char* name) {
    const CFxPropertyDescription* d = Row(table, name, kCell);
    return d ? d->GetGetMethod()(table, d, CFxVariant()) : CFxVariant();
  }
  static long SetCell(OdDbTable* table, const char* name, const CFxVariant& value) {
    const CFxPropertyDescription* d = Row(table, name, kCell);
    return d ? d->GetSetMethod()(table, d, value, CFxVariant()) : 0;
  }

  static QString VariesText() { return QCoreApplication::translate("CFxVariant", CFxVariant::varies); }

  OdDbObjectId plainStyle;
};

// What each cell row reads, a value to give two cells so that they differ,
// and a value the setter takes.
struct CellCase {
  const char* row;
  void (*differ)(OdDbTable* table);  // makes cell (1,0) differ from (1,1)
  CFxVariant accepted;
};

const CellCase kCellCases[] = {
    {"Cell style", [](OdDbTable* t) { t->setCellStyle(1, 0, L"Totals"); }, Choose(1)},
    {"Row height", nullptr, CFxVariant(1.5, true)},
    {"Column width", [](OdDbTable* t) { t->setColumnWidth(0, 3.0); }, CFxVariant(1.5, true)},
    {"Alignment", [](OdDbTable* t) { t->setAlignment(1, 0, OdDb::kBottomRight); }, Choose(OdDb::kTopLeft)},
    {"Background fill", [](OdDbTable* t) { t->setBackgroundColor(1, 0, OdCmColor::fromIndex(2)); },
     CFxVariant(OdCmColor::fromIndex(3))},
    {"Horizontal cell margin", [](OdDbTable* t) { t->setMargin(1, 0, OdDb::kCellMarginLeft, 0.2); },
     CFxVariant(0.0, true)},
    {"Vertical cell margin", [](OdDbTable* t) { t->setMargin(1, 0, OdDb::kCellMarginBottom, 0.2); },
     CFxVariant(0.5, true)},
    {"Contents", [](OdDbTable*) {}, CFxVariant(QStringLiteral("new"))},  // "1,0" and "1,1" differ
    {"TextStyle", [](OdDbTable* t) { t->setTextStyle(1, 0, t->database()->getTextStyleStandardId()); }, CFxVariant()},
    {"Text height", [](OdDbTable* t) { t->setTextHeight(1, 0, 0.5); }, CFxVariant(0.7, true)},
    {"Rotation", [](OdDbTable* t) { t->setRotation(1, 0, OdaPI / 2); }, CFxVariant(OdaPI, true)},
    {"Color", [](OdDbTable* t) { t->setContentColor(1, 0, OdCmColor::fromIndex(5)); },
     CFxVariant(OdCmColor::fromIndex(6))},
};

// Over cells that differ a cell row reads the varies text; over cells that
// agree, their one value; a value set goes to every selected cell.
TEST_F(TableTest, CellRowsShowVariesWhereCellsDifferAndOneValueWhereTheyAgree) {
  for (const CellCase& c : kCellCases) {
    SCOPED_TRACE(c.row);
    OdDbTablePtr table = AddTable();
    // Row 1, both columns (row heights: rows 1 and 2).
    const bool rowsSpan = std::string(c.row) == "Row height";
    Select(table.get(), 1, 0, rowsSpan ? 2 : 1, 1);
    if (c.differ)
      c.differ(table.get());
    else
      table->setRowHeight(2, 4.0);
    EXPECT_EQ(CellValue(table.get(), c.row), CFxVariant(VariesText()));
    CFxVariant value = c.accepted;
    if (value.IsEmpty()) value = CFxVariant(table->textStyle(1, 0));  // the text style of one of them
    ASSERT_EQ(SetCell(table.get(), c.row, value), kFxSetApplied);
    const CFxVariant common = CellValue(table.get(), c.row);
    EXPECT_NE(common, CFxVariant(VariesText()));
    EXPECT_FALSE(common.IsEmpty());
    // The cells outside the selection keep theirs.
    EXPECT_EQ(table->textString(0, 0), OdString(L"0,0"));
  }
  TakeMessages();
}

TEST_F(TableTest, CellsThatAgreeShowTheirValue) {
  OdDbTablePtr table = AddTable();
  Select(table.get(), 2, 0, 2, 1);
  // Unset cells read their cell style's values from the table style.
  EXPECT_DOUBLE_EQ(CellValue(table.get(), "Text height").GetDouble(), 0.3);
  EXPECT_EQ(CurrentTag(CellValue(table.get(), "Alignment")), long(OdDb::kMiddleCenter));
  EXPECT_EQ(CurrentLabel(CellValue(table.get(), "Cell style")), QStringLiteral("_DATA"));
  table->setTextString(2, 0, L"same");
  table->setTextString(2, 1, L"same");
  EXPECT_EQ(CellValue(table.get(), "Contents"), CFxVariant(QStringLiteral("same")));
  // A cell's own value wins over its style's.
  table->setTextHeight(2, 0, 0.5);
  table->setTextHeight(2, 1, 0.5);
  EXPECT_DOUBLE_EQ(CellValue(table.get(), "Text height").GetDouble(), 0.5);
}

// The varies text typed back (translated or as the source text) is no
// value: it is refused and no cell changes.
TEST_F(TableTest, VariesSentBackIsRefused) {
  OdDbTablePtr table = AddTable();
  Select(table.get(), 0, 0, 2, 1);
  const std::string before = odFieldsSnapshot(*table);
  for (const QString& text : {VariesText(), QString::fromLatin1(CFxVariant::varies)})
    for (const char* row : {"Contents", "Text height", "Cell style", "Alignment"})
      EXPECT_EQ(SetCell(table.get(), row, CFxVariant(text)), kFxSetRefused) << row;
  EXPECT_EQ(odFieldsSnapshot(*table), before);
}

// A selection that reaches past the table is cut back to it; one that lies
// wholly outside it (rows removed since), or is on another table, or none,
// gives no cell rows, and the cell rows of an earlier request refuse.
TEST_F(TableTest, SelectionIsCutBackToTheTableAndStaleSelectionsGiveNoCellRows) {
  OdDbTablePtr table = AddTable(3, 2), other = AddTable(2, 2);
  Select(table.get(), 100, 100, 1, -5);
  ASSERT_NE(Row(table.get(), "Contents", kCell), nullptr);
  ASSERT_EQ(SetCell(table.get(), "Contents", CFxVariant(QStringLiteral("x"))), kFxSetApplied);
  EXPECT_EQ(table->textString(0, 0), OdString(L"0,0"));
  EXPECT_EQ(table->textString(1, 0), OdString(L"x"));
  EXPECT_EQ(table->textString(2, 1), OdString(L"x"));

  const struct {
    const char* what;
    const OdDbTable* on;
    long top, left, bottom, right;
  } stale[] = {
      {"rows below the table", table.get(), 3, 0, 5, 1},
      {"columns right of the table", table.get(), 0, 2, 0, 9},
      {"above and left of it", table.get(), -3, -3, -1, -1},
      {"on another table", other.get(), 0, 0, 1, 1},
  };
  for (const auto& s : stale) {
    SCOPED_TRACE(s.what);
    Select(s.on, s.top, s.left, s.bottom, s.right);
    EXPECT_EQ(Row(table.get(), "Contents", kCell), nullptr);
  }
  CFxTableSelection::instance()->Clear();
  EXPECT_EQ(Row(table.get(), "Contents", kCell), nullptr);

  // Rows shown for row 2; then the table loses that row.
  Select(table.get(), 2, 0, 2, 1);
  CKestrelonContainerPtr rows = Rows(table.get());
  const CFxPropertyDescription* contents = rows->GetByName(QStringLiteral("Contents"), QStringLiteral("Cell"));
  ASSERT_NE(contents, nullptr);
  ASSERT_EQ(Set(table.get(), "Rows", CFxVariant(2L)), kFxSetApplied);
  EXPECT_TRUE(contents->GetGetMethod()(table.get(), contents, CFxVariant()).IsEmpty());
  const std::string before = odFieldsSnapshot(*table);
  EXPECT_EQ(contents->GetSetMethod()(table.get(), contents, CFxVariant(QStringLiteral("y")), CFxVariant()),
            kFxSetRefused);
  EXPECT_EQ(odFieldsSnapshot(*table), before);
}

// Table width and height are spread over the columns and rows in
// proportion to their sizes.
TEST_F(TableTest, WidthAndHeightAreSpreadOverColumnsAndRows) {
  OdDbTablePtr table = AddTable(2, 3);
  table->setColumnWidth(0, 1.0);  // widths 1, 2, 2: 5
  table->setRowHeight(1, 3.0);    // heights 1, 3: 4
  EXPECT_DOUBLE_EQ(Number(table.get(), "Table width"), 5.0);
  EXPECT_DOUBLE_EQ(Number(table.get(), "Table height"), 4.0);
  ASSERT_EQ(Set(table.get(), "Table width", CFxVariant(10.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(table->columnWidth(0), 2.0);
  EXPECT_DOUBLE_EQ(table->columnWidth(1), 4.0);
  EXPECT_DOUBLE_EQ(table->columnWidth(2), 4.0);
  ASSERT_EQ(Set(table.get(), "Table height", CFxVariant(2.0, true)), kFxSetApplied);
  EXPECT_DOUBLE_EQ(table->rowHeight(0), 0.5);
  EXPECT_DOUBLE_EQ(table->rowHeight(1), 1.5);

  const std::string before = odFieldsSnapshot(*table);
  for (double refused : {0.0, -4.0, std::nan(""), std::numeric_limits<double>::infinity()})
    for (const char* row : {"Table width", "Table height"})
      EXPECT_EQ(Set(table.get(), row, CFxVariant(refused, true)), kFxSetRefused) << row << ' ' << refused;
  EXPECT_EQ(odFieldsSnapshot(*table), before);
  TakeMessages();
}

// The drawing's table styles by name, the table's own selected; only a
// table style of the drawing can be chosen.
TEST_F(TableTest, TableStyleIsChosenAmongTheDrawingsTableStyles) {
  OdDbTablePtr table = AddTable();
  const OdDbObjectId wide = AddStyle(L"Wide");
  const CFxVariant list = Get(table.get(), "Table style");
  ASSERT_EQ(list.GetType(), CFxVariant::kCollection);
  ASSERT_EQ(list.GetCollection().GetCount(), 2);
  EXPECT_EQ(CurrentLabel(list), QStringLiteral("Plain"));
  const auto chooseId = [](const OdDbObjectId& id) {
    return CFxVariant(CFxVariantCollectionElement(CFxVariant(QStringLiteral("any")), CFxVariant(id)));
  };
  ASSERT_EQ(Set(table.get(), "Table style", chooseId(wide)), kFxSetApplied);
  EXPECT_EQ(table->tableStyle(), wide);
  EXPECT_EQ(CurrentLabel(Get(table.get(), "Table style")), QStringLiteral("Wide"));
  for (const CFxVariant& refused : {chooseId(db->getLayerZeroId()), chooseId(OdDbObjectId()), Choose(0),
                                    CFxVariant(wide)})
    EXPECT_EQ(Set(table.get(), "Table style", refused), kFxSetRefused);
  EXPECT_EQ(table->tableStyle(), wide);
}

// New rows and columns come at the end, sized as the last and in the cell
// styles of the cells before them, empty; removed ones take their cells.
// Counts below 1, above 32767 or of more than a million cells are refused
// with the row's message.
TEST_F(TableTest, RowsAndColumnsChangeAtTheEnd) {
  OdDbTablePtr table = AddTable(2, 2);
  table->setCellStyle(1, 0, L"Totals");
  table->setRowHeight(1, 2.5);
  ASSERT_EQ(Set(table.get(), "Rows", CFxVariant(4L)), kFxSetApplied);
  EXPECT_EQ(table->numRows(), 4u);
  EXPECT_DOUBLE_EQ(table->rowHeight(3), 2.5);
  EXPECT_EQ(table->cellStyle(3, 0), OdString(L"Totals"));
  EXPECT_EQ(table->textString(3, 0), OdString());
  EXPECT_EQ(table->textString(1, 1), OdString(L"1,1"));
  ASSERT_EQ(Set(table.get(), "Columns", CFxVariant(3L)), kFxSetApplied);
  EXPECT_EQ(table->cellStyle(1, 2), OdString(L"_DATA"));
  EXPECT_EQ(table->textString(1, 1), OdString(L"1,1"));
  ASSERT_EQ(Set(table.get(), "Columns", CFxVariant(1L)), kFxSetApplied);
  ASSERT_EQ(Set(table.get(), "Rows", CFxVariant(1L)), kFxSetApplied);
  EXPECT_EQ(table->textString(0, 0), OdString(L"0,0"));
  EXPECT_EQ(table->textString(0, 1), OdString());  // outside: a new cell's

  TakeMessages();
  const std::string before = odFieldsSnapshot(*table);
  const struct {
    const char* row;
    long count;
    const char* message;
  } refused[] = {
      {"Rows", 0, "Invalid value for property Rows"},
      {"Rows", -3, "Invalid value for property Rows"},
      {"Rows", 32768, "Invalid value for property Rows"},
      {"Columns", 0, "Invalid value for property Columns"},
      {"Columns", 70000, "Invalid value for property Columns"},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(Set(table.get(), r.row, CFxVariant(r.count)), kFxSetRefused) << r.row << ' ' << r.count;
    const std::vector<CFxRecordedMessage> shown = TakeMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, QString::fromLatin1(r.message));
  }
  EXPECT_EQ(odFieldsSnapshot(*table), before);
  ASSERT_EQ(Set(table.get(), "Columns", CFxVariant(32767L)), kFxSetApplied);
  const std::string wide = odFieldsSnapshot(*table);
  EXPECT_EQ(Set(table.get(), "Rows", CFxVariant(100L)), kFxSetRefused);  // 3.2 million cells
  EXPECT_EQ(odFieldsSnapshot(*table), wide);
  EXPECT_EQ(Set(table.get(), "Rows", CFxVariant(1.0, false)), kFxSetRefused);
  TakeMessages();
}

// Every cell row's setter with values of every kind over part of the
// table: a refusal leaves the whole table as it was, an acceptance changes
// only the selected cells (or their rows or columns).
TEST_F(TableTest, CellSettersRefuseWithoutChangingAnyCell) {
  OdDbTablePtr table = AddTable(3, 3);
  Select(table.get(), 1, 1, 2, 2);
  const CFxVariant values[] = {
      CFxVariant(), CFxVariant(0.0, true), CFxVariant(-1.0, true), CFxVariant(std::nan(""), true),
      CFxVariant(2.0, false), CFxVariant(7L), CFxVariant(QString()), CFxVariant(QStringLiteral("abc")),
      CFxVariant(VariesText()), CFxVariant(OdCmColor::fromIndex(1)), CFxVariant(db->getLayerZeroId()),
      CFxVariant(db->getTextStyleStandardId()), Choose(0), Choose(3), Choose(99), Choose(-1),
      CFxVariant(CFxVariantCollectionElement()),
  };
  CKestrelonContainerPtr rows = Rows(table.get());
  int cellRows = 0;
  for (int i = 0; i < rows->GetCount(); ++i) {
    const CFxPropertyDescription* d = rows->GetAt(i);
    if (d->GetCategory() != QLatin1String(kCell)) continue;
    ++cellRows;
    EXPECT_TRUE(d->IsDynamic());
    for (const CFxVariant& value : values) {
      SCOPED_TRACE(d->GetName().toStdString());
      const std::string before = odFieldsSnapshot(*table);
      const OdString corner = table->textString(0, 0);
      const double firstHeight = table->rowHeight(0), firstWidth = table->columnWidth(0);
      const long result = d->GetSetMethod()(table.get(), d, value, CFxVariant());
      ASSERT_TRUE(result == kFxSetApplied || result == kFxSetRefused) << value;
      if (result == kFxSetRefused) {
        EXPECT_EQ(odFieldsSnapshot(*table), before) << value;
      }
      EXPECT_EQ(table->textString(0, 0), corner);
      EXPECT_EQ(table->rowHeight(0), firstHeight);
      EXPECT_EQ(table->columnWidth(0), firstWidth);
    }
  }
  EXPECT_EQ(cellRows, 12);
  TakeMessages();
}

// A table object that is no table's, or one open for read: no cell rows are
// served and nothing is written.
TEST_F(TableTest, CellRowsNeedAWritableTable) {
  OdDbTablePtr table = AddTable();
  Select(table.get(), 0, 0, 0, 0);
  const CFxPropertyDescription* contents = Row(table.get(), "Contents", kCell);
  ASSERT_NE(contents, nullptr);
  OdDbLinePtr line = AddLine(OdGePoint3d(), OdGePoint3d(1, 0, 0));
  EXPECT_TRUE(contents->GetGetMethod()(line.get(), contents, CFxVariant()).IsEmpty());
  EXPECT_EQ(contents->GetSetMethod()(line.get(), contents, CFxVariant(QStringLiteral("z")), CFxVariant()),
            kFxSetRefused);
  table->downgradeOpen();
  EXPECT_EQ(contents->GetSetMethod()(table.get(), contents, CFxVariant(QStringLiteral("z")), CFxVariant()),
            kFxSetRefused);
  EXPECT_EQ(table->textString(0, 0), OdString(L"0,0"));
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
