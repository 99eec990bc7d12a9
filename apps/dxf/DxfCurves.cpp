// Curves: points, lines, rays and construction lines, arcs, circles,
// ellipses and splines.
#include "FxDxfReader.h"

#include <cmath>

using namespace fxdxf;

namespace {

// A ray or construction line: its base point and direction (X when the
// file's is no direction).
template <class T, class Data>
OdSmartPtr<T> unbounded(const Data& data) {
  OdSmartPtr<T> e = T::createObject();
  e->setBasePoint(OdGePoint3d(data.bx, data.by, data.bz));
  const OdGeVector3d dir(data.dx, data.dy, data.dz);
  e->setUnitDir(dir.length() > 1e-12 ? dir.normal() : OdGeVector3d::kXAxis);
  return e;
}

}  // namespace

void FxDxfReader::addPoint(const DL_PointData& data) {
  const FxDxfGroups& r = closing();
  OdDbPointPtr e = OdDbPoint::createObject();
  setCommon(e.get(), r);
  e->setPosition(OdGePoint3d(data.x, data.y, data.z));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  e->setEcsRotation(r.real(50) * kDegree);
  place(e.get(), r);
}

void FxDxfReader::addLine(const DL_LineData& data) {
  const FxDxfGroups& r = closing();
  OdDbLinePtr e = OdDbLine::createObject();
  setCommon(e.get(), r);
  e->setStartPoint(OdGePoint3d(data.x1, data.y1, data.z1));
  e->setEndPoint(OdGePoint3d(data.x2, data.y2, data.z2));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  place(e.get(), r);
}

void FxDxfReader::addXLine(const DL_XLineData& data) {
  OdDbXlinePtr e = unbounded<OdDbXline>(data);
  setCommon(e.get(), closing());
  place(e.get(), closing());
}

void FxDxfReader::addRay(const DL_RayData& data) {
  OdDbRayPtr e = unbounded<OdDbRay>(data);
  setCommon(e.get(), closing());
  place(e.get(), closing());
}

void FxDxfReader::addArc(const DL_ArcData& data) {
  const FxDxfGroups& r = closing();
  OdDbArcPtr e = OdDbArc::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setCenter(wcs(OdGePoint3d(data.cx, data.cy, data.cz), n));
  e->setRadius(data.radius > 0 ? data.radius : 1e-9);
  e->setStartAngle(data.angle1 * kDegree);
  e->setEndAngle(data.angle2 * kDegree);
  e->setThickness(r.real(39));
  place(e.get(), r);
}

void FxDxfReader::addCircle(const DL_CircleData& data) {
  const FxDxfGroups& r = closing();
  OdDbCirclePtr e = OdDbCircle::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setCenter(wcs(OdGePoint3d(data.cx, data.cy, data.cz), n));
  e->setRadius(data.radius > 0 ? data.radius : 1e-9);
  e->setThickness(r.real(39));
  place(e.get(), r);
}

// An ELLIPSE: centre (10), major axis (11), normal, axis ratio (40), and
// the start and end parameters (41, 42) of its arc: angles on the circle
// before it is scaled by the ratio, taken to the angles the drawing keeps.
// A ratio above 1 (written by some programs) is the same shape with the
// axes swapped: the major axis turned a quarter turn and scaled by the
// ratio, the ratio inverted, the parameters a quarter turn back.
void FxDxfReader::addEllipse(const DL_EllipseData& data) {
  const FxDxfGroups& r = closing();
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d normal = r.normal();
  OdGeVector3d major(data.mx, data.my, data.mz);
  double ratio = data.ratio > 0 && std::isfinite(data.ratio) ? data.ratio : 1.0;
  double start = r.real(41, 0.0), end = r.real(42, Oda2PI);
  if (ratio > 1) {
    major = normal.crossProduct(major) * ratio;
    ratio = 1 / ratio;
    start -= OdaPI / 2;
    end -= OdaPI / 2;
    drop("ELLIPSE axes as written (axis ratio above 1: swapped)");
  }
  const auto angleAt = [ratio](double param) { return inTurn(std::atan2(ratio * std::sin(param), std::cos(param))); };
  double startAngle = angleAt(start), endAngle = angleAt(end);
  // A whole ellipse runs from 0 to a turn, wherever its parameters began
  // (a quarter turn on, when its axes were swapped).
  const bool whole = std::fabs(std::remainder(end - start, Oda2PI)) < 1e-12 && std::fabs(end - start) > 1e-12;
  if (whole) {
    startAngle = 0.0;
    endAngle = Oda2PI;
  }
  if (major.length() < 1e-12 ||
      e->set(OdGePoint3d(data.cx, data.cy, data.cz), normal, major, ratio, startAngle, endAngle) != eOk) {
    drop("ELLIPSE that makes no curve");
    return;
  }
  place(e.get(), r);
}

void FxDxfReader::addSpline(const DL_SplineData&) {
  makeSpline(closing());
}

void FxDxfReader::makeSpline(const FxDxfGroups& r) {
  OdGePoint3dArray control, fit;
  OdGeDoubleArray knots, weights;
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    const int code = r.groups[i].first;
    if (code == 40) knots.append(toReal(r.groups[i].second));
    else if (code == 41) weights.append(toReal(r.groups[i].second));
    else if (code == 10) control.append(r.pointFrom(&i));
    else if (code == 11) fit.append(r.pointFrom(&i));
    else if (code >= 1000) {
      break;
    }
  }
  const int flags = r.integer(70);
  const int degree = r.integer(71, 3);
  OdDbSplinePtr e = OdDbSpline::createObject();
  setCommon(e.get(), r);
  OdResult made = eInvalidInput;
  if (!fit.isEmpty() && control.isEmpty()) {
    const OdGePoint3d s = r.point(12), t = r.point(13);
    made = e->setFitData(fit, degree, r.real(44, 1e-10), s.asVector(), t.asVector());
  } else {
    const bool rational = (flags & 4) != 0 && weights.size() == control.size();
    if (!rational) weights.clear();
    made = e->setNurbsData(degree, rational, (flags & 1) != 0, (flags & 2) != 0, control, knots, weights);
    if (made == eOk && !fit.isEmpty()) drop("SPLINE fit points beside control points");
  }
  if (made != eOk) {
    drop("SPLINE whose data makes no curve");
    return;
  }
  place(e.get(), r);
}
