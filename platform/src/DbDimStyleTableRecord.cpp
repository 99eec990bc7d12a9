/*
 * Defines the dimension style record and table classes, generating a getter and setter over m_vars
 * for every variable listed in OD_DIMVAR_DEFS. dwgOutFields writes the variables in that same list
 * order, after the symbol table record's fields.
 */
#include "DbDimStyleTableRecord.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbDimStyleTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbDimStyleTable, OdDbSymbolTable, NEWOBJ_CONSTR)

#define OD_DIMVAR_DEFINE_ACCESSORS(Type, name, Name, initial, kind)                                \
  Type OdDbDimStyleTableRecord::dim##name() const { return odReadField(this, m_vars.name); }       \
  void OdDbDimStyleTableRecord::setDim##name(const Type& value) { odWriteField(this, m_vars.name, value); }
OD_DIMVAR_DEFS(OD_DIMVAR_DEFINE_ACCESSORS)
#undef OD_DIMVAR_DEFINE_ACCESSORS

void OdDbDimStyleTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
#define OD_DIMVAR_WRITE(Type, name, Name, initial, kind) odWriteDimVar(f, m_vars.name);
  OD_DIMVAR_DEFS(OD_DIMVAR_WRITE)
#undef OD_DIMVAR_WRITE
}

// The overload is chosen by each variable's type; 16-bit integers and line weights both go out
// through wrInt.
void odWriteDimVar(OdDbDwgFiler* f, OdInt16 value) { f->wrInt(value); }
void odWriteDimVar(OdDbDwgFiler* f, bool value) { f->wrBool(value); }
void odWriteDimVar(OdDbDwgFiler* f, double value) { f->wrDouble(value); }
void odWriteDimVar(OdDbDwgFiler* f, const OdDbObjectId& value) { f->wrId(value); }
void odWriteDimVar(OdDbDwgFiler* f, const OdString& value) { f->wrString(value); }
void odWriteDimVar(OdDbDwgFiler* f, const OdCmColor& value) { f->wrColor(value); }
void odWriteDimVar(OdDbDwgFiler* f, OdDb::LineWeight value) { f->wrInt(value); }
