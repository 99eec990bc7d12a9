#include "DbLayout.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbLayout, OdDbObject, NEWOBJ_CONSTR)

OdString OdDbLayout::getLayoutName() const { return odReadField(this, m_name); }
OdResult OdDbLayout::setLayoutName(const OdString& value) {
  return odWriteFieldIf(this, m_name, value, !value.isEmpty());
}
OdString OdDbLayout::getCurrentStyleSheet() const { return odReadField(this, m_styleSheet); }
void OdDbLayout::setCurrentStyleSheet(const OdString& value) { odWriteField(this, m_styleSheet, value); }

void OdDbLayout::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrString(m_styleSheet);
}
