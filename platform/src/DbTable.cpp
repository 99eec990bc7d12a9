#include "DbTable.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbTable, OdDbBlockReference, NEWOBJ_CONSTR)

OdUInt32 OdDbTable::numRows() const { return odReadField(this, m_rows); }
void OdDbTable::setNumRows(OdUInt32 value) { odWriteField(this, m_rows, value); }
OdUInt32 OdDbTable::numColumns() const { return odReadField(this, m_columns); }
void OdDbTable::setNumColumns(OdUInt32 value) { odWriteField(this, m_columns, value); }
OdGeVector3d OdDbTable::direction() const { return odReadField(this, m_direction); }
void OdDbTable::setDirection(const OdGeVector3d& value) { odWriteField(this, m_direction, value); }
OdDbObjectId OdDbTable::tableStyle() const { return odReadField(this, m_style); }
void OdDbTable::setTableStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

void OdDbTable::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbBlockReference::dwgOutFields(f);
  f->wrInt(m_rows);
  f->wrInt(m_columns);
  f->wrVector3d(m_direction);
  f->wrId(m_style);
}
