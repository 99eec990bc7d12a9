/*
 * Keeps a table style's name, flow direction and an ordered list of named cell styles. Each cell
 * style holds alignment, colours, text height and style, two margins, and a colour and line weight
 * for each grid line. Every per-cell-style accessor looks its name up through find or findForWrite
 * and follows the pattern of the two macros below: a read of an unknown name gives the default
 * CellStyle value, and a write to an unknown name fails before its value is checked. Grid-line
 * accessors turn the line type into an array slot with gridIndex.
 */
#include "DbTableStyle.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbTableStyle, OdDbObject, NEWOBJ_CONSTR)

namespace {
// The place of a grid line in a cell style's arrays; -1 for none.
int gridIndex(OdDb::GridLineType line) {
  switch (line) {
    case OdDb::kHorzTop: return 0;
    case OdDb::kHorzInside: return 1;
    case OdDb::kHorzBottom: return 2;
    case OdDb::kVertLeft: return 3;
    case OdDb::kVertInside: return 4;
    case OdDb::kVertRight: return 5;
    default: return -1;
  }
}

// Left, right and horizontal spacing use the horizontal margin; every other margin uses the
// vertical one.
bool isHorizontal(OdDb::CellMargin margin) {
  return margin == OdDb::kCellMarginLeft || margin == OdDb::kCellMarginRight ||
         margin == OdDb::kCellMarginHorzSpacing;
}

// iCompare ignores case, so "_Data" finds "_DATA", and createCellStyle refuses it as a duplicate.
bool sameCellStyle(const OdString& a, const OdString& b) { return a.iCompare(b) == 0; }
}  // namespace

// A new style starts with these three cell styles in this order, each otherwise
// default-constructed.
OdDbTableStyle::OdDbTableStyle() {
  for (const wchar_t* name : {L"_TITLE", L"_HEADER", L"_DATA"}) {
    m_cellStyles.emplace_back();
    m_cellStyles.back().name = name;
  }
}

OdString OdDbTableStyle::name() const { return odReadField(this, m_name); }
void OdDbTableStyle::setName(const OdString& value) { odWriteField(this, m_name, value); }
OdDb::FlowDirection OdDbTableStyle::flowDirection() const { return odReadField(this, m_flowDirection); }
void OdDbTableStyle::setFlowDirection(OdDb::FlowDirection value) { odWriteField(this, m_flowDirection, value); }

void OdDbTableStyle::getCellStyles(OdStringArray& names) const {
  assertReadEnabled();
  names.clear();
  for (const CellStyle& c : m_cellStyles) names.append(c.name);
}

// The empty name is refused before the duplicate check; a new cell style is appended with default
// values.
OdResult OdDbTableStyle::createCellStyle(const OdString& name) {
  assertWriteEnabled();
  if (name.isEmpty()) return eInvalidInput;
  if (find(name)) return eDuplicateKey;
  m_cellStyles.emplace_back();
  m_cellStyles.back().name = name;
  return eOk;
}

const OdDbTableStyle::CellStyle* OdDbTableStyle::find(const OdString& name) const {
  assertReadEnabled();
  for (const CellStyle& c : m_cellStyles)
    if (sameCellStyle(c.name, name)) return &c;
  return nullptr;
}

OdDbTableStyle::CellStyle* OdDbTableStyle::findForWrite(const OdString& name) {
  assertWriteEnabled();
  for (CellStyle& c : m_cellStyles)
    if (sameCellStyle(c.name, name)) return &c;
  return nullptr;
}

// A cell style the style does not have reads as a new one.
#define OD_CELL_READ(member)                    \
  const CellStyle* c = find(cellStyle);         \
  return c ? c->member : CellStyle().member

// The lookup runs before the value check, so a missing cell style reports eKeyNotFound even when
// the value is also bad. A refused value returns eInvalidInput with nothing stored. Each expansion
// declares c, so only one may sit in a scope.
#define OD_CELL_WRITE(member, value, accepted)  \
  CellStyle* c = findForWrite(cellStyle);       \
  if (!c) return eKeyNotFound;                  \
  if (!(accepted)) return eInvalidInput;        \
  odStoreField(c->member, value);               \
  return eOk

OdDb::CellAlignment OdDbTableStyle::alignment(const OdString& cellStyle) const { OD_CELL_READ(alignment); }
OdResult OdDbTableStyle::setAlignment(OdDb::CellAlignment value, const OdString& cellStyle) {
  OD_CELL_WRITE(alignment, value, true);
}
OdCmColor OdDbTableStyle::backgroundColor(const OdString& cellStyle) const { OD_CELL_READ(background); }
OdResult OdDbTableStyle::setBackgroundColor(const OdCmColor& value, const OdString& cellStyle) {
  OD_CELL_WRITE(background, value, true);
}
OdCmColor OdDbTableStyle::color(const OdString& cellStyle) const { OD_CELL_READ(color); }
OdResult OdDbTableStyle::setColor(const OdCmColor& value, const OdString& cellStyle) {
  OD_CELL_WRITE(color, value, true);
}
double OdDbTableStyle::textHeight(const OdString& cellStyle) const { OD_CELL_READ(textHeight); }
OdResult OdDbTableStyle::setTextHeight(double value, const OdString& cellStyle) {
  // Heights must be positive, so setTextHeight(0, "_DATA") returns eInvalidInput.
  OD_CELL_WRITE(textHeight, value, odIsPositive(value));
}
OdDbObjectId OdDbTableStyle::textStyle(const OdString& cellStyle) const { OD_CELL_READ(textStyle); }
OdResult OdDbTableStyle::setTextStyle(const OdDbObjectId& value, const OdString& cellStyle) {
  OD_CELL_WRITE(textStyle, value, true);
}

double OdDbTableStyle::margin(OdDb::CellMargin margin, const OdString& cellStyle) const {
  const CellStyle* c = find(cellStyle);
  // fresh supplies the default margins when the name is not found, the same fallback OD_CELL_READ
  // uses.
  const CellStyle fresh;
  return isHorizontal(margin) ? (c ? c : &fresh)->horzMargin : (c ? c : &fresh)->vertMargin;
}

OdResult OdDbTableStyle::setMargin(OdDb::CellMargin margin, double value, const OdString& cellStyle) {
  // The first expansion sits in its own block so its c does not clash with the second. It always
  // returns, so the second expansion runs only for vertical margins.
  if (isHorizontal(margin)) {
    OD_CELL_WRITE(horzMargin, value, odIsNonNegative(value));
  }
  OD_CELL_WRITE(vertMargin, value, odIsNonNegative(value));
}

OdCmColor OdDbTableStyle::gridColor(OdDb::GridLineType gridLine, const OdString& cellStyle) const {
  const int i = gridIndex(gridLine);
  const CellStyle* c = find(cellStyle);
  // An unknown grid line yields ByBlock whether or not the cell style exists.
  return i < 0 ? OdCmColor(OdCmEntityColor::kByBlock) : (c ? c->gridColor[i] : CellStyle().gridColor[i]);
}

OdResult OdDbTableStyle::setGridColor(const OdCmColor& value, OdDb::GridLineType gridLine,
                                      const OdString& cellStyle) {
  const int i = gridIndex(gridLine);
  // For an unknown line the slot is clamped to 0 only to keep the index in range; the false check
  // then returns eInvalidInput before anything is stored.
  OD_CELL_WRITE(gridColor[i < 0 ? 0 : i], value, i >= 0);
}

OdDb::LineWeight OdDbTableStyle::gridLineWeight(OdDb::GridLineType gridLine, const OdString& cellStyle) const {
  const int i = gridIndex(gridLine);
  const CellStyle* c = find(cellStyle);
  return i < 0 ? OdDb::kLnWtByBlock : (c ? c->gridLineWeight[i] : CellStyle().gridLineWeight[i]);
}

OdResult OdDbTableStyle::setGridLineWeight(OdDb::LineWeight value, OdDb::GridLineType gridLine,
                                           const OdString& cellStyle) {
  const int i = gridIndex(gridLine);
  // Both the grid line and the weight must be valid before anything is stored.
  OD_CELL_WRITE(gridLineWeight[i < 0 ? 0 : i], value, i >= 0 && OdDb::isValidLineWeight(value));
}

#undef OD_CELL_READ
#undef OD_CELL_WRITE

// Cell styles follow the name and flow direction in list order. Each writes its scalar fields,
// then its grid colours, then its weights, both in gridIndex slot order.
void OdDbTableStyle::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrInt(m_flowDirection);
  for (const CellStyle& c : m_cellStyles) {
    f->wrString(c.name);
    f->wrInt(c.alignment);
    f->wrColor(c.background);
    f->wrColor(c.color);
    f->wrDouble(c.textHeight);
    f->wrId(c.textStyle);
    f->wrDouble(c.horzMargin);
    f->wrDouble(c.vertMargin);
    for (const OdCmColor& g : c.gridColor) f->wrColor(g);
    for (OdDb::LineWeight w : c.gridLineWeight) f->wrInt(w);
  }
}
