// A table whose cells differ: sizes, contents, alignments and overrides.
#include "recipes/Recipes.h"

namespace fxrecipe {

// A room list of four rows and three columns in its own style: a title, a
// header, two data rows and a totals cell style. One data cell overrides
// its cell style's alignment, text height and colour; one has a fill of its
// own; the header's last cell is turned upright.
OdDbObjectId tableWithDifferingCells(FxSampleBuilder& b) {
  OdDbTableStylePtr style = OdDbTableStyle::createObject();
  style->setName(L"Room list");
  style->createCellStyle(L"Totals");
  style->setAlignment(OdDb::kMiddleCenter, L"_TITLE");
  style->setTextHeight(0.35, L"_TITLE");
  style->setBackgroundColor(OdCmColor::fromIndex(8), L"_HEADER");
  style->setAlignment(OdDb::kBottomRight, L"Totals");
  const OdDbObjectId styleId = odSetNamedObject(b.db(), L"ACAD_TABLESTYLE", L"Room list", style.get());

  OdDbTablePtr table = OdDbTable::createObject();
  table->setDatabaseDefaults(b.db());
  table->setPosition({60, 20, 0});
  table->setTableStyle(styleId);
  table->setNumRows(4);
  table->setNumColumns(3);
  const double heights[] = {1.5, 1.0, 0.8, 0.8}, widths[] = {4.0, 2.0, 2.5};
  for (OdUInt32 r = 0; r < 4; ++r) table->setRowHeight(r, heights[r]);
  for (OdUInt32 c = 0; c < 3; ++c) table->setColumnWidth(c, widths[c]);
  const wchar_t* const contents[4][3] = {
      {L"Rooms", L"", L""}, {L"Name", L"Area", L"Floor"}, {L"Office", L"24.5", L"1"}, {L"Store", L"8", L"1"}};
  for (OdUInt32 r = 0; r < 4; ++r)
    for (OdUInt32 c = 0; c < 3; ++c) {
      table->setCellStyle(r, c, r == 0 ? L"_TITLE" : r == 1 ? L"_HEADER" : L"_DATA");
      table->setTextString(r, c, contents[r][c]);
    }
  table->setCellStyle(3, 1, L"Totals");
  table->setAlignment(2, 1, OdDb::kMiddleRight);
  table->setTextHeight(2, 1, 0.25);
  table->setContentColor(2, 1, OdCmColor::fromIndex(1));
  table->setBackgroundColor(3, 0, OdCmColor::fromRGB(255, 255, 200));
  table->setTextStyle(3, 2, b.textStyleId(L"Notes"));
  table->setRotation(1, 2, OdaPI / 2);
  table->setMargin(2, 0, OdDb::kCellMarginLeft, 0.15);
  return b.append(table.get());
}

}  // namespace fxrecipe
