/*
 * Holds a layout's name, current style sheet name and overall viewport id, and reads and writes
 * them through the shared field helpers. dwgOutFields writes the three values in that order after
 * the base object data.
 */
#include "DbLayout.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbLayout, OdDbObject, NEWOBJ_CONSTR)

OdString OdDbLayout::getLayoutName() const { return odReadField(this, m_name); }
OdResult OdDbLayout::setLayoutName(const OdString& value) {
  // The name is written only when it is non-empty; otherwise the call returns the helper's failure
  // result.
  return odWriteFieldIf(this, m_name, value, !value.isEmpty());
}
OdString OdDbLayout::getCurrentStyleSheet() const { return odReadField(this, m_styleSheet); }
// The style sheet name is unchecked and may be empty.
void OdDbLayout::setCurrentStyleSheet(const OdString& value) { odWriteField(this, m_styleSheet, value); }

OdDbObjectId OdDbLayout::overallVportId() const { return odReadField(this, m_overallViewport); }
void OdDbLayout::setOverallVportId(const OdDbObjectId& id) { odWriteField(this, m_overallViewport, id); }

void OdDbLayout::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_name);
  f->wrString(m_styleSheet);
  f->wrId(m_overallViewport);
}
