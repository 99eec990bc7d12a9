// Tables: block references drawn from their rows, columns and table style.
#pragma once

#include "DbBlockReference.h"
#include "DbTableStyle.h"

#include <optional>
#include <vector>

// A table of rows and columns of cells. Each cell names a cell style of the
// table's style; its alignment, background, content colour, text style, text
// height and margins are the cell's own where it overrides them (set through
// the table) and otherwise those of its cell style in the table style (the
// defaults of a new cell style when the style does not open or does not
// have that cell style). Contents and rotation belong to the cell alone.
// Accessors of a cell outside the table read the defaults of a new cell and
// write nothing (eInvalidIndex).
class OdDbTable : public OdDbBlockReference {
  ODRX_DECLARE_MEMBERS(OdDbTable);

public:
  // One row and one column at first.
  OdDbTable();

  OdUInt32 numRows() const;
  // Rows are added at the end, as high as the last row, each cell in the
  // cell style of the cell above it with no contents and no overrides;
  // rows taken away go with their cells. 0 is refused (eInvalidInput).
  OdResult setNumRows(OdUInt32 rows);
  OdUInt32 numColumns() const;
  // As setNumRows, for columns at the right.
  OdResult setNumColumns(OdUInt32 columns);
  double rowHeight(OdUInt32 row) const;
  OdResult setRowHeight(OdUInt32 row, double height);  // positive
  double columnWidth(OdUInt32 column) const;
  OdResult setColumnWidth(OdUInt32 column, double width);  // positive
  // The sums of the column widths and of the row heights.
  double width() const;
  double height() const;

  // The table's horizontal direction (along its rows).
  OdGeVector3d direction() const;
  void setDirection(const OdGeVector3d& direction);
  OdDb::FlowDirection flowDirection() const;
  OdResult setFlowDirection(OdDb::FlowDirection direction);
  OdDbObjectId tableStyle() const;
  void setTableStyle(const OdDbObjectId& styleId);

  // Per cell.
  OdString cellStyle(OdUInt32 row, OdUInt32 column) const;
  OdResult setCellStyle(OdUInt32 row, OdUInt32 column, const OdString& cellStyle);  // not empty
  OdString textString(OdUInt32 row, OdUInt32 column) const;
  OdResult setTextString(OdUInt32 row, OdUInt32 column, const OdString& text);
  // Radians.
  double rotation(OdUInt32 row, OdUInt32 column) const;
  OdResult setRotation(OdUInt32 row, OdUInt32 column, double angle);
  OdDb::CellAlignment alignment(OdUInt32 row, OdUInt32 column) const;
  OdResult setAlignment(OdUInt32 row, OdUInt32 column, OdDb::CellAlignment alignment);  // 1 to 9
  // A background of colour method kNone is no fill.
  OdCmColor backgroundColor(OdUInt32 row, OdUInt32 column) const;
  OdResult setBackgroundColor(OdUInt32 row, OdUInt32 column, const OdCmColor& color);
  OdCmColor contentColor(OdUInt32 row, OdUInt32 column) const;
  OdResult setContentColor(OdUInt32 row, OdUInt32 column, const OdCmColor& color);
  OdDbObjectId textStyle(OdUInt32 row, OdUInt32 column) const;
  OdResult setTextStyle(OdUInt32 row, OdUInt32 column, const OdDbObjectId& styleId);
  double textHeight(OdUInt32 row, OdUInt32 column) const;
  OdResult setTextHeight(OdUInt32 row, OdUInt32 column, double height);  // positive
  // Left, right and horizontal spacing are the horizontal margin; top,
  // bottom and vertical spacing the vertical one. Not negative.
  double margin(OdUInt32 row, OdUInt32 column, OdDb::CellMargin margin) const;
  OdResult setMargin(OdUInt32 row, OdUInt32 column, OdDb::CellMargin margin, double value);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Cell {
    OdString style = OdString(L"_DATA");
    OdString text;
    double rotation = 0.0;
    std::optional<OdDb::CellAlignment> alignment;
    std::optional<OdCmColor> background, color;
    std::optional<OdDbObjectId> textStyle;
    std::optional<double> textHeight, horzMargin, vertMargin;
  };
  const Cell* cell(OdUInt32 row, OdUInt32 column) const;
  Cell* cellForWrite(OdUInt32 row, OdUInt32 column);
  // The table style, or a new one when it does not open.
  OdDbTableStylePtr style() const;

  std::vector<double> m_rowHeights, m_columnWidths;
  std::vector<Cell> m_cells;  // row by row
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  OdDb::FlowDirection m_flowDirection = OdDb::kTtoB;
  OdDbObjectId m_style;
};
typedef OdSmartPtr<OdDbTable> OdDbTablePtr;
