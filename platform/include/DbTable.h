// Tables: block references drawn from their rows, columns and table style.
#pragma once

#include "DbBlockReference.h"
#include "DbTableStyle.h"

class OdDbTable : public OdDbBlockReference {
  ODRX_DECLARE_MEMBERS(OdDbTable);

public:
  OdUInt32 numRows() const;
  void setNumRows(OdUInt32 rows);
  OdUInt32 numColumns() const;
  void setNumColumns(OdUInt32 columns);
  // The table's horizontal direction (along its rows).
  OdGeVector3d direction() const;
  void setDirection(const OdGeVector3d& direction);
  OdDbObjectId tableStyle() const;
  void setTableStyle(const OdDbObjectId& styleId);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdUInt32 m_rows = 1, m_columns = 1;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  OdDbObjectId m_style;
};
typedef OdSmartPtr<OdDbTable> OdDbTablePtr;
