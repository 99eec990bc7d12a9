// Dimension styles: every dimension variable with its value, and the table
// that holds them ("Standard" in every drawing).
#pragma once

#include "DbSymbolTable.h"
#include "DimVarDefs.h"

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbDimStyleTableRecord);

public:
  OD_DIMVAR_DEFS(OD_DIMVAR_DECLARE_ACCESSORS)
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDimVarValues m_vars;
};
typedef OdSmartPtr<OdDbDimStyleTableRecord> OdDbDimStyleTableRecordPtr;

OD_DECLARE_TABLE(OdDbDimStyleTable, OdDbDimStyleTableRecord)
typedef OdSmartPtr<OdDbDimStyleTable> OdDbDimStyleTablePtr;

// Writes one variable's value as dwgOutFields does.
void odWriteDimVar(OdDbDwgFiler* filer, OdInt16 value);
void odWriteDimVar(OdDbDwgFiler* filer, bool value);
void odWriteDimVar(OdDbDwgFiler* filer, double value);
void odWriteDimVar(OdDbDwgFiler* filer, const OdDbObjectId& value);
void odWriteDimVar(OdDbDwgFiler* filer, const OdString& value);
void odWriteDimVar(OdDbDwgFiler* filer, const OdCmColor& value);
void odWriteDimVar(OdDbDwgFiler* filer, OdDb::LineWeight value);
