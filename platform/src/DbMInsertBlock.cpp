/*
 * Extends a block reference with a grid of columns and rows and the spacing between them. Both
 * counts must be at least one, while the spacings take any value. dwgOutFields appends the four
 * grid values after the block reference data.
 */
#include "DbMInsertBlock.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbMInsertBlock, OdDbBlockReference, NEWOBJ_CONSTR)

OdUInt16 OdDbMInsertBlock::columns() const { return odReadField(this, m_columns); }
// OdUInt16 cannot be negative, so the check refuses only zero; the same holds for rows.
OdResult OdDbMInsertBlock::setColumns(OdUInt16 value) { return odWriteFieldIf(this, m_columns, value, value > 0); }
OdUInt16 OdDbMInsertBlock::rows() const { return odReadField(this, m_rows); }
OdResult OdDbMInsertBlock::setRows(OdUInt16 value) { return odWriteFieldIf(this, m_rows, value, value > 0); }
double OdDbMInsertBlock::columnSpacing() const { return odReadField(this, m_columnSpacing); }
// Spacing is stored as given: zero, negative and non-finite values included.
void OdDbMInsertBlock::setColumnSpacing(double value) { odWriteField(this, m_columnSpacing, value); }
double OdDbMInsertBlock::rowSpacing() const { return odReadField(this, m_rowSpacing); }
void OdDbMInsertBlock::setRowSpacing(double value) { odWriteField(this, m_rowSpacing, value); }

void OdDbMInsertBlock::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbBlockReference::dwgOutFields(f);
  f->wrInt(m_columns);
  f->wrInt(m_rows);
  f->wrDouble(m_columnSpacing);
  f->wrDouble(m_rowSpacing);
}
