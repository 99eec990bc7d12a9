// Layouts: a sheet of the drawing and how it is plotted.
#pragma once

#include "DbSymbolTable.h"

class OdDbLayout : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbLayout);

public:
  OdString getLayoutName() const;
  OdResult setLayoutName(const OdString& name);
  // The plot style table file the layout plots with ("monochrome.ctb");
  // empty for none.
  OdString getCurrentStyleSheet() const;
  void setCurrentStyleSheet(const OdString& fileName);
  // The viewport that shows the whole sheet (number 1 while the layout is
  // shown); null for the model layout.
  OdDbObjectId overallVportId() const;
  void setOverallVportId(const OdDbObjectId& viewportId);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name, m_styleSheet;
  OdDbObjectId m_overallViewport;
};
typedef OdSmartPtr<OdDbLayout> OdDbLayoutPtr;
