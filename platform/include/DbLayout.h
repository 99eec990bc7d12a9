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
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name, m_styleSheet;
};
typedef OdSmartPtr<OdDbLayout> OdDbLayoutPtr;
