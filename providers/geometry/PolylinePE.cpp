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
CFxVariant GetSegmentWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  auto polyline = fx::Readable<P>(object);
  long index = 0;
  double widths[2];
  if (polyline.isNull() || !fx::VertexAt(context, long(polyline->numVerts()), index) ||
      polyline->getWidthsAt(unsigned(index), widths[0], widths[1]) != eOk)
    return CFxVariant();
  return CFxVariant(widths[End], true);
}

// A constant width gives way to widths per segment: the other segments keep
// the constant width as their own, so that they look as before.
template <int End>
long SetSegmentWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                     const CFxVariant& context) {
  auto polyline = fx::Writable<P>(object);
  long index = 0;
  double widths[2];
  if (polyline.isNull() || !fx::IsFiniteDouble(value) || value.GetDouble() < 0.0 ||
      !fx::VertexAt(context, long(polyline->numVerts()), index) ||
      polyline->getWidthsAt(unsigned(index), widths[0], widths[1]) != eOk)
    return fx::kRefused;
  const double constant = polyline->getConstantWidth();
  if (constant != 0.0) {
    polyline->setConstantWidth(0.0);
    const unsigned segments = SegmentCount(polyline.get());
    if (segments == 0) return fx::kApplied;
    for (unsigned i = 0; i < segments; ++i)
      if (i != unsigned(index)) polyline->setWidthsAt(i, constant, constant);
  }
  widths[End] = value.GetDouble();
  return fx::Result(polyline->setWidthsAt(unsigned(index), widths[0], widths[1]));
}

// The constant width; without one, the width every segment has from start
// to end, or nothing (the palette shows the row as varying).
CFxVariant GetPolylineGlobalWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto polyline = fx::Readable<P>(object);
  if (polyline.isNull()) return CFxVariant();
  if (polyline->getConstantWidth() != 0.0) return CFxVariant(polyline->getConstantWidth(), true);
  double width = 0.0, end = 0.0;
  if (polyline->numVerts() == 0 || polyline->getWidthsAt(0, width, end) != eOk || end != width) return CFxVariant();
  for (unsigned i = 1; i < SegmentCount(polyline.get()); ++i) {
    double s = 0.0, e = 0.0;
    polyline->getWidthsAt(i, s, e);
    if (s != width || e != width) return CFxVariant();
  }
  return CFxVariant(width, true);
}
}  // namespace

const fx::Rows& CFxPolylinePE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<P, kAuto>(),
      VertexList<P, &P::numVerts>(),
      // X and Y in the polyline's own plane.
      VertexPoint<P, &P::numVerts, &PlanePoint, &SetPlanePoint>(row::kVertexAxes, &IsOffViewPlane<P, &P::normal>,
                                                                  kGeometry, kVertexGuid, 2),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Start segment width"), kAuto, &T::kVertexStartWidthGUID,
       "Geometry_StartSegmentWidth", &GetSegmentWidth<0>, &SetSegmentWidth<0>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "End segment width"), kAuto, &T::kVertexEndWidthGUID,
       "Geometry_EndSegmentWidth", &GetSegmentWidth<1>, &SetSegmentWidth<1>},
      // A negative width goes to the polyline as typed.
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Global width"), kAuto, nullptr, "Geometry_GlobalWidth",
       &GetPolylineGlobalWidth, &SetDouble<P, &P::setConstantWidth>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Elevation"), kAuto, nullptr, "Geometry_Elevation",
       &GetDouble<P, &P::elevation>, &SetDouble<P, &P::setElevation>},
      {kGeometry, row::kArea, kAuto, nullptr, "Geometry_Area", &GetAreaText<P>},
      {kGeometry, row::kLength, kAuto, nullptr, "Geometry_Length", &GetDouble<P, &PolylineLength>},
      YesNo<P, &P::isClosed, &P::setClosed>(kMisc, QT_TRANSLATE_NOOP("property_types", "Closed"), "Misc_Closed"),
      FlagChoice<P, &P::hasPlinegen, &P::setPlinegen, kEnabled, kDisabled>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "LineStyleGen"), "Misc_LTGeneration"),
  });
  return rows;
}
