#include "DbOle2Frame.h"

ODRX_DEFINE_MEMBERS(OdDbFrame, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOleFrame, OdDbFrame, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOle2Frame, OdDbOleFrame, NEWOBJ_CONSTR)

ODDB_DEFINE_ACCESSORS(OdDbOle2Frame, OdDbOle2Frame::Type, getType, setType, m_type)
ODDB_DEFINE_ACCESSORS(OdDbOle2Frame, OdString, getUserType, setUserType, m_userType)
ODDB_DEFINE_ACCESSORS(OdDbOle2Frame, OdUInt8, outputQuality, setOutputQuality, m_quality)

void OdDbOle2Frame::position(OdRectangle3d& corners) const {
  assertReadEnabled();
  corners = m_corners;
}
void OdDbOle2Frame::setPosition(const OdRectangle3d& corners) {
  assertWriteEnabled();
  m_corners = corners;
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
