/*
 * Stores an ellipse as center, unit normal, major axis vector, minor-to-major ratio and start and
 * end angles, and derives the minor axis from these. Curve queries first turn the stored angles
 * into ellipse parameters.
 */
#include "DbEllipse.h"

#include "DbFields.h"
#include "GeCurve3d.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbEllipse, OdDbCurve, NEWOBJ_CONSTR)

OdGePoint3d OdDbEllipse::center() const { return odReadField(this, m_center); }
void OdDbEllipse::setCenter(const OdGePoint3d& center) { odWriteField(this, m_center, center); }
OdGeVector3d OdDbEllipse::normal() const { return odReadField(this, m_normal); }
OdGeVector3d OdDbEllipse::majorAxis() const { return odReadField(this, m_majorAxis); }
// E.g. major (4,0,0), normal (0,0,1) and ratio 0.5 give (0,2,0).
OdGeVector3d OdDbEllipse::minorAxis() const { return normal().crossProduct(majorAxis()) * radiusRatio(); }
double OdDbEllipse::radiusRatio() const { return odReadField(this, m_radiusRatio); }
double OdDbEllipse::startAngle() const { return odReadField(this, m_startAngle); }
void OdDbEllipse::setStartAngle(double angle) { odWriteField(this, m_startAngle, angle); }
double OdDbEllipse::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbEllipse::setEndAngle(double angle) { odWriteField(this, m_endAngle, angle); }

OdResult OdDbEllipse::setRadiusRatio(double ratio) {
  // Only ratios in (0, 1] are written.
  return odWriteFieldIf(this, m_radiusRatio, ratio, ratio > 0.0 && ratio <= 1.0);
}

void OdDbEllipse::get(OdGePoint3d& center, OdGeVector3d& unitNormal, OdGeVector3d& majorAxis, double& radiusRatio,
                      double& startAngle, double& endAngle) const {
  assertReadEnabled();
  center = m_center;
  unitNormal = m_normal;
  majorAxis = m_majorAxis;
  radiusRatio = m_radiusRatio;
  startAngle = m_startAngle;
  endAngle = m_endAngle;
}

// Any failed check returns eInvalidInput before anything is stored. The perpendicular test
// compares unit vectors, so 1e-9 bounds a cosine. The major axis keeps its length, because that
// length is the major radius.
OdResult OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& unitNormal, const OdGeVector3d& majorAxis,
                          double radiusRatio, double startAngle, double endAngle) {
  assertWriteEnabled();
  const OdGeVector3d n = unitNormal.normal();
  if (!odgeIsFinite(center) || !odgeIsFinite(unitNormal) || !odgeIsFinite(majorAxis) || !std::isfinite(startAngle) ||
      !std::isfinite(endAngle) || n.isZeroLength() || majorAxis.isZeroLength() || !(radiusRatio > 0.0) ||
      radiusRatio > 1.0 || std::fabs(n.dotProduct(majorAxis.normal())) > 1e-9)
    return eInvalidInput;
  odStoreField(m_center, center);
  odStoreField(m_normal, n);
  odStoreField(m_majorAxis, majorAxis);
  odStoreField(m_radiusRatio, radiusRatio);
  odStoreField(m_startAngle, startAngle);
  odStoreField(m_endAngle, endAngle);
  return eOk;
}

double OdDbEllipse::paramAtAngle(double angle) const {
  // Solves tan(angle) = ratio·tan(t): ratio 0.5 and angle π/4 give atan2(0.707, 0.354) ≈ 1.107.
  const double t = std::atan2(std::sin(angle), radiusRatio() * std::cos(angle));
  // The parameter stays in the turn of the angle it comes from.
  return t + Oda2PI * std::round((angle - t) / Oda2PI);
}

// One full turn of param traces the whole ellipse once.
OdGePoint3d OdDbEllipse::pointAtParam(double param) const {
  return center() + majorAxis() * std::cos(param) + minorAxis() * std::sin(param);
}

double OdDbEllipse::sweptParam() const {
  // fmod keeps the sign, so a negative or near-zero sweep gains a full turn: start π and end 0
  // give π, and equal angles give a full ellipse.
  double sweep = std::fmod(paramAtAngle(endAngle()) - paramAtAngle(startAngle()), Oda2PI);
  if (sweep <= 1e-12) sweep += Oda2PI;
  return sweep;
}

// Closed only when the sweep is a full turn to within 1e-10.
bool OdDbEllipse::isClosed() const { return std::fabs(sweptParam() - Oda2PI) < 1e-10; }

OdResult OdDbEllipse::getStartPoint(OdGePoint3d& point) const {
  point = pointAtParam(paramAtAngle(startAngle()));
  return eOk;
}

OdResult OdDbEllipse::getEndPoint(OdGePoint3d& point) const {
  point = pointAtParam(paramAtAngle(startAngle()) + sweptParam());
  return eOk;
}

OdResult OdDbEllipse::getArea(double& area) const {
  const double major = majorAxis().length();
  // major² × ratio equals major radius times minor radius, which scales odgeSegmentArea's value
  // for radius 1 to this ellipse: major 4 and ratio 0.5 give 8.
  area = odgeSegmentArea(1.0, sweptParam()) * major * major * radiusRatio();
  return eOk;
}

void OdDbEllipse::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrPoint3d(m_center);
  f->wrVector3d(m_normal);
  f->wrVector3d(m_majorAxis);
  f->wrDouble(m_radiusRatio);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
}
