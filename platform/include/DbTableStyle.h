// Table styles: named cell styles ("_TITLE", "_HEADER", "_DATA" and any the
// drawing adds) with their alignment, colours, text, margins and grid lines.
#pragma once

#include "DbSymbolTable.h"

#include <vector>

typedef OdArray<OdString> OdStringArray;

namespace OdDb {
// Where a cell's content sits; 1 to 9 in reading order.
enum CellAlignment {
  kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
  kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
  kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9,
};
enum CellMargin {
  kCellMarginTop = 0x1, kCellMarginLeft = 0x2, kCellMarginBottom = 0x4, kCellMarginRight = 0x8,
  kCellMarginHorzSpacing = 0x10, kCellMarginVertSpacing = 0x20,
};
enum GridLineType {
  kInvalidGridLine = 0, kHorzTop = 0x1, kHorzInside = 0x2, kHorzBottom = 0x4,
  kVertLeft = 0x8, kVertInside = 0x10, kVertRight = 0x20,
};
// Rows run from the title down, or from the bottom up.
enum FlowDirection { kTtoB = 0, kBtoT = 1 };
}  // namespace OdDb

// A named table style, kept in the named-objects dictionary under
// "ACAD_TABLESTYLE". Accessors of a cell style that the style does not have
// read the defaults of a new cell style and write nothing (eKeyNotFound).
class OdDbTableStyle : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbTableStyle);

public:
  // A new style has the cell styles "_TITLE", "_HEADER" and "_DATA".
  OdDbTableStyle();

  OdString name() const;
  void setName(const OdString& name);
  OdDb::FlowDirection flowDirection() const;
  void setFlowDirection(OdDb::FlowDirection direction);

  // Cell style names in the order they were made.
  void getCellStyles(OdStringArray& names) const;
  // eDuplicateKey for a name the style has, eInvalidInput for an empty one.
  OdResult createCellStyle(const OdString& name);

  OdDb::CellAlignment alignment(const OdString& cellStyle) const;
  // Any stored value is kept as it comes, even one outside 1 to 9 (older
  // drawings carry such values).
  OdResult setAlignment(OdDb::CellAlignment alignment, const OdString& cellStyle);
  OdCmColor backgroundColor(const OdString& cellStyle) const;
  OdResult setBackgroundColor(const OdCmColor& color, const OdString& cellStyle);
  OdCmColor color(const OdString& cellStyle) const;
  OdResult setColor(const OdCmColor& color, const OdString& cellStyle);
  double textHeight(const OdString& cellStyle) const;
  OdResult setTextHeight(double height, const OdString& cellStyle);
  OdDbObjectId textStyle(const OdString& cellStyle) const;
  OdResult setTextStyle(const OdDbObjectId& styleId, const OdString& cellStyle);
  // Left, right and horizontal spacing are the horizontal margin; top,
  // bottom and vertical spacing the vertical one.
  double margin(OdDb::CellMargin margin, const OdString& cellStyle) const;
  OdResult setMargin(OdDb::CellMargin margin, double value, const OdString& cellStyle);
  OdCmColor gridColor(OdDb::GridLineType gridLine, const OdString& cellStyle) const;
  OdResult setGridColor(const OdCmColor& color, OdDb::GridLineType gridLine, const OdString& cellStyle);
  OdDb::LineWeight gridLineWeight(OdDb::GridLineType gridLine, const OdString& cellStyle) const;
  OdResult setGridLineWeight(OdDb::LineWeight weight, OdDb::GridLineType gridLine, const OdString& cellStyle);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct CellStyle {
    OdString name;
    OdDb::CellAlignment alignment = OdDb::kTopLeft;
    OdCmColor background = OdCmColor(OdCmEntityColor::kNone);
    OdCmColor color = OdCmColor(OdCmEntityColor::kByBlock);
    double textHeight = 0.18;
    OdDbObjectId textStyle;
    double horzMargin = 0.06, vertMargin = 0.06;
    // Per grid line, in the order top, inside horizontal, bottom, left,
    // inside vertical, right.
    OdCmColor gridColor[6] = {OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                              OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock),
                              OdCmColor(OdCmEntityColor::kByBlock), OdCmColor(OdCmEntityColor::kByBlock)};
    OdDb::LineWeight gridLineWeight[6] = {OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock,
                                          OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock};
  };
  const CellStyle* find(const OdString& name) const;
  CellStyle* findForWrite(const OdString& name);

  OdString m_name;
  OdDb::FlowDirection m_flowDirection = OdDb::kTtoB;
  std::vector<CellStyle> m_cellStyles;
};
typedef OdSmartPtr<OdDbTableStyle> OdDbTableStylePtr;
