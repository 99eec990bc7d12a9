#include "DbOle2Frame.h"

ODRX_DEFINE_MEMBERS(OdDbFrame, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOleFrame, OdDbFrame, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOle2Frame, OdDbOleFrame, NEWOBJ_CONSTR)

OdDbOle2Frame::Type OdDbOle2Frame::getType() const {
  assertReadEnabled();
  return m_type;
}
void OdDbOle2Frame::setType(Type type) {
  assertWriteEnabled();
  m_type = type;
}
OdString OdDbOle2Frame::getUserType() const {
  assertReadEnabled();
  return m_userType;
}
void OdDbOle2Frame::setUserType(const OdString& userType) {
  assertWriteEnabled();
  m_userType = userType;
}
void OdDbOle2Frame::position(OdRectangle3d& corners) const {
  assertReadEnabled();
  corners = m_corners;
}
void OdDbOle2Frame::setPosition(const OdRectangle3d& corners) {
  assertWriteEnabled();
  m_corners = corners;
}
OdUInt8 OdDbOle2Frame::outputQuality() const {
  assertReadEnabled();
  return m_quality;
}
void OdDbOle2Frame::setOutputQuality(OdUInt8 quality) {
  assertWriteEnabled();
  m_quality = quality;
}

void OdDbOle2Frame::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbOleFrame::dwgOutFields(f);
  f->wrInt(m_type);
  f->wrString(m_userType);
  f->wrPoint3d(m_corners.upLeft);
  f->wrPoint3d(m_corners.upRight);
  f->wrPoint3d(m_corners.lowLeft);
  f->wrPoint3d(m_corners.lowRight);
  f->wrInt(m_quality);
}
