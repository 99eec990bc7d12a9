// Multiple inserts: a block reference repeated as a rectangular array.
#pragma once

#include "DbBlockReference.h"

class OdDbMInsertBlock : public OdDbBlockReference {
  ODRX_DECLARE_MEMBERS(OdDbMInsertBlock);

public:
  // Counts of the array; zero is refused (eInvalidInput, nothing written).
  OdUInt16 columns() const;
  OdResult setColumns(OdUInt16 columns);
  OdUInt16 rows() const;
  OdResult setRows(OdUInt16 rows);
  // Distances between the copies, along the reference's X and Y axes; any sign.
  double columnSpacing() const;
  void setColumnSpacing(double spacing);
  double rowSpacing() const;
  void setRowSpacing(double spacing);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdUInt16 m_columns = 1, m_rows = 1;
  double m_columnSpacing = 0.0, m_rowSpacing = 0.0;
};
typedef OdSmartPtr<OdDbMInsertBlock> OdDbMInsertBlockPtr;
