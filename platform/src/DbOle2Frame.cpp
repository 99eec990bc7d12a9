#include "DbOle2Frame.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbFrame, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOleFrame, OdDbFrame, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOle2Frame, OdDbOleFrame, NEWOBJ_CONSTR)

OdDbOle2Frame::Type OdDbOle2Frame::getType() const { return odReadField(this, m_type); }
void OdDbOle2Frame::setType(OdDbOle2Frame::Type value) { odWriteField(this, m_type, value); }
OdString OdDbOle2Frame::getUserType() const { return odReadField(this, m_userType); }
void OdDbOle2Frame::setUserType(const OdString& value) { odWriteField(this, m_userType, value); }
OdUInt8 OdDbOle2Frame::outputQuality() const { return odReadField(this, m_quality); }
void OdDbOle2Frame::setOutputQuality(OdUInt8 value) { odWriteField(this, m_quality, value); }

void OdDbOle2Frame::position(OdRectangle3d& corners) const { corners = odReadField(this, m_corners); }
void OdDbOle2Frame::setPosition(const OdRectangle3d& corners) { odWriteField(this, m_corners, corners); }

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
