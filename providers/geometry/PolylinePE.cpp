#include "providers/geometry/PolylinePE.h"

#include "framework/FxValues.h"
#include "framework/domain/FxCurves.h"
#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxPolylinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPolylinePE::s_Names;

namespace {
using P = OdDbPolyline;

OdResult PlanePoint(const P* polyline, long index, OdGePoint3d& point) {
  return polyline->getPointAt(unsigned(index), point);
}

// A vertex stays in the polyline's plane: the point typed is projected onto it.
OdResult SetPlanePoint(P* polyline, long index, const OdGePoint3d& point) {
  return polyline->setPointAt(unsigned(index), point.convert2d(OdGePlane(OdGePoint3d::kOrigin, polyline->normal())));
}

// Segments start at every vertex but the last of an open polyline.
unsigned SegmentCount(const P* polyline) {
  const unsigned n = polyline->numVerts();
  return polyline->isClosed() || n == 0 ? n : n - 1;
}

// One width of the segment at the current vertex: 0 its start, 1 its end.
template <int End>
std::optional<double> SegmentWidth(const P* polyline, const CFxVariant& context) {
  long index = 0;
  double widths[2];
  if (!fx::VertexAt(context, long(polyline->numVerts()), index) ||
      polyline->getWidthsAt(unsigned(index), widths[0], widths[1]) != eOk)
    return std::nullopt;
  return widths[End];
}

// A constant width gives way to widths per segment: the other segments keep
// the constant width as their own, so that they look as before.
template <int End>
long SetSegmentWidth(P* polyline, double width, const CFxVariant& context) {
  long index = 0;
  double widths[2];
  if (!fx::VertexAt(context, long(polyline->numVerts()), index) ||
      polyline->getWidthsAt(unsigned(index), widths[0], widths[1]) != eOk)
    return fx::kRefused;
  const double constant = polyline->getConstantWidth();
  if (constant != 0.0) {
    polyline->setConstantWidth(0.0);
    const unsigned segments = SegmentCount(polyline);
    if (segments == 0) return fx::kApplied;
    for (unsigned i = 0; i < segments; ++i)
      if (i != unsigned(index)) polyline->setWidthsAt(i, constant, constant);
  }
  widths[End] = width;
  return fx::Result(polyline->setWidthsAt(unsigned(index), widths[0], widths[1]));
}

// The constant width; without one, the width every segment has from start
// to end, or nothing (the palette shows the row as varying).
std::optional<double> PolylineGlobalWidth(const P* polyline) {
  if (polyline->getConstantWidth() != 0.0) return polyline->getConstantWidth();
  double width = 0.0, end = 0.0;
  if (polyline->numVerts() == 0 || polyline->getWidthsAt(0, width, end) != eOk || end != width) return std::nullopt;
  for (unsigned i = 1; i < SegmentCount(polyline); ++i) {
    double s = 0.0, e = 0.0;
    polyline->getWidthsAt(i, s, e);
    if (s != width || e != width) return std::nullopt;
  }
  return width;
}
}  // namespace

const fx::Rows& CFxPolylinePE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<P, kAuto>(),
      Section(kGeometry,
              {
                  VertexList<P, &P::numVerts>(),
                  // X and Y in the polyline's own plane.
                  VertexPoint<P, &P::numVerts, &PlanePoint, &SetPlanePoint>(
                      row::kVertexAxes, &IsOffViewPlane<P, &P::normal>, kGeometry, kVertexGuid, 2),
                  Number<P, &SegmentWidth<0>, &SetSegmentWidth<0>, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Start segment width"), "Geometry_StartSegmentWidth",
                      &T::kVertexStartWidthGUID)
                      .Declared(kAuto),
                  Number<P, &SegmentWidth<1>, &SetSegmentWidth<1>, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "End segment width"), "Geometry_EndSegmentWidth",
                      &T::kVertexEndWidthGUID)
                      .Declared(kAuto),
                  // A negative width goes to the polyline as typed.
                  Number<P, &PolylineGlobalWidth, &P::setConstantWidth>(
                      QT_TRANSLATE_NOOP("property_types", "Global width"), "Geometry_GlobalWidth")
                      .Declared(kAuto),
                  Number<P, &P::elevation, &P::setElevation>(QT_TRANSLATE_NOOP("property_types", "Elevation"),
                                                             "Geometry_Elevation")
                      .Declared(kAuto),
                  Field<codec::AreaText, P, &P::getArea>(row::kArea, "Geometry_Area").Declared(kAuto),
                  Number<P, &PolylineLength>(row::kLength, "Geometry_Length").Declared(kAuto),
              }),
      Section(kMisc,
              {
                  YesNo<P, &P::isClosed, &P::setClosed>(QT_TRANSLATE_NOOP("property_types", "Closed"), "Misc_Closed"),
                  Flag<P, &P::hasPlinegen, &P::setPlinegen, kEnabled, kDisabled>(
                      QT_TRANSLATE_NOOP("property_types", "LineStyleGen"), "Misc_LTGeneration"),
              }),
  });
  return rows;
}
