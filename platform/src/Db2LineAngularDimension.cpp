#include "Db2LineAngularDimension.h"

#include "DbAngles.h"
#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDb2LineAngularDimension, OdDbDimension, NEWOBJ_CONSTR)

OdGePoint3d OdDb2LineAngularDimension::xLine1Start() const { return odReadField(this, m_xLine1Start); }
void OdDb2LineAngularDimension::setXLine1Start(const OdGePoint3d& value) { odWriteField(this, m_xLine1Start, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine1End() const { return odReadField(this, m_xLine1End); }
void OdDb2LineAngularDimension::setXLine1End(const OdGePoint3d& value) { odWriteField(this, m_xLine1End, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine2Start() const { return odReadField(this, m_xLine2Start); }
void OdDb2LineAngularDimension::setXLine2Start(const OdGePoint3d& value) { odWriteField(this, m_xLine2Start, value); }
OdGePoint3d OdDb2LineAngularDimension::xLine2End() const { return odReadField(this, m_xLine2End); }
void OdDb2LineAngularDimension::setXLine2End(const OdGePoint3d& value) { odWriteField(this, m_xLine2End, value); }
OdGePoint3d OdDb2LineAngularDimension::arcPoint() const { return odReadField(this, m_arcPoint); }
void OdDb2LineAngularDimension::setArcPoint(const OdGePoint3d& value) { odWriteField(this, m_arcPoint, value); }

// The angle between the two rays from the lines' intersection that bound
// the sector of the arc point: each line's direction or its opposite. An arc
// point on a line or at the intersection, or parallel lines, leave the
// directions as the lines give them.
double OdDb2LineAngularDimension::getMeasurement() const {
  assertReadEnabled();
  OdGeVector3d d1 = m_xLine1End - m_xLine1Start, d2 = m_xLine2End - m_xLine2Start;
  const OdGeVector3d n = d1.crossProduct(d2);
  const double nn = n.dotProduct(n);
  if (nn > 1e-24 * d1.dotProduct(d1) * d2.dotProduct(d2)) {
    // The intersection, then the arc point's offset from it as a d1 + b d2.
    const OdGePoint3d corner = m_xLine1Start + d1 * ((m_xLine2Start - m_xLine1Start).crossProduct(d2).dotProduct(n) / nn);
    const OdGeVector3d v = m_arcPoint - corner;
    const double a = v.crossProduct(d2).dotProduct(n) / nn, b = d1.crossProduct(v).dotProduct(n) / nn;
    const double off = 1e-9 * v.length();
    if (std::fabs(a) * d1.length() > off && std::fabs(b) * d2.length() > off) {
      if (a < 0) d1 = d1 * -1.0;
      if (b < 0) d2 = d2 * -1.0;
    }
  }
  return odAngleBetween(d1, d2);
}

void OdDb2LineAngularDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbDimension::dwgOutFields(f);
  f->wrPoint3d(m_xLine1Start);
  f->wrPoint3d(m_xLine1End);
  f->wrPoint3d(m_xLine2Start);
  f->wrPoint3d(m_xLine2End);
  f->wrPoint3d(m_arcPoint);
}
