/*
 * Lists a 2D polyline's rows: thickness, its defining vertices with a point for each, the start
 * and end widths of the chosen vertex, a global width, elevation, area and length, then the fit,
 * closed and linetype-generation rows. Vertices are counted and indexed only among those that are
 * not curve-fit vertices. Vertex points convert between world space and the polyline's plane.
 * Per-vertex widths use the vertex index carried in the row context. The global width opens every
 * vertex for write before it changes any of them.
 */
#include "providers/geometry/Polyline2dPE.h"

#include "framework/FxVertexList.h"
#include "providers/geometry/HeavyPolylineRows.h"

ODRX_DEFINE_MEMBERS(CFx2dPolylinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFx2dPolylinePE::s_Names;

namespace {
using namespace fx;
using P2d = OdDb2dPolyline;
using V2d = OdDb2dVertex;

// Curve-fit vertices belong to the fit, not to the outline the user drew.
bool IsDefining(const V2d& v) { return v.vertexType() != OdDb::k2dCurveFitVertex; }
// Counts, indexes and opens only defining vertices; e.g. with vertices A, a fit vertex and B,
// index 1 is B.
typedef SubVertices<P2d, V2d, &IsDefining> Defining;

// Vertices keep their place in the polyline's plane.
OdGePoint3d PointAt(const P2d* p, long index) {
  // Maps the stored position out of the plane set by the normal into world coordinates.
  return OdGeMatrix3d::planeToWorld(p->normal()) * Defining::PositionAt(p, index);
}

OdResult SetPointAt(P2d* p, long index, const OdGePoint3d& world) {
  // The reverse of PointAt: the world point is taken into the plane before it is stored.
  return Defining::SetPositionAt(p, index, OdGeMatrix3d::worldToPlane(p->normal()) * world);
}

// A new elevation puts every vertex in the new plane; the elevation it has
// leaves the vertices as they are.
void SetElevation(P2d* p, double elevation) {
  // Skips setElevation when the value already matches, so writing back the shown elevation moves
  // nothing.
  if (elevation != p->elevation()) p->setElevation(elevation);
}

// A width of the current vertex; nothing without one.
template <double (V2d::*Get)() const>
std::optional<double> VertexWidth(const P2d* p, const CFxVariant& context) {
  // The vertex is chosen by the index the row context carries; if no vertex opens, no value is
  // shown.
  OdSmartPtr<V2d> v = Defining::OpenAt(p, VertexIndex(context));
  return v.get() ? std::optional<double>((v.get()->*Get)()) : std::nullopt;
}

template <OdResult (V2d::*Set)(double)>
OdResult SetVertexWidth(P2d* p, double width, const CFxVariant& context) {
  const OdDbObjectId id = Defining::IdAt(p, VertexIndex(context));
  // Writes through ChangeSubObject on the vertex id rather than through the polyline.
  return ChangeSubObject<V2d>(id, [width](V2d* v) { return (v->*Set)(width); });
}

// The width every vertex starts and ends with; none when they differ.
std::optional<double> CommonVertexWidth(const P2d* p) {
  // any stays false until a vertex is seen, so a polyline with no vertices shows no width.
  bool any = false;
  double width = 0.0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdSmartPtr<V2d> v = V2d::cast(it->entity().get());
    if (v.isNull()) continue;
    // A tapered vertex, or one that differs from the earlier ones, ends the scan; e.g. widths
    // (2,2),(2,2) give 2, while (2,2),(2,3) give none. The scan covers every vertex, fit vertices
    // included.
    if (v->startWidth() != v->endWidth() || (any && v->startWidth() != width)) return std::nullopt;
    width = v->startWidth();
    any = true;
  }
  return any ? std::optional<double>(width) : std::nullopt;
}

// Every vertex takes the width (never negative) or none does: every vertex
// is opened for write before the first one changes.
long SetGlobalWidth(P2d* p, double w) {
  // Records whether each vertex was already writable, so that only the vertices this call upgraded
  // are downgraded again.
  struct Opened {
    OdSmartPtr<V2d> vertex;
    bool wasWritable;
  };
  std::vector<Opened> vertices;
  // Vertices someone else holds open for read are given back that way.
  auto giveBack = [&vertices] {
    for (Opened& o : vertices)
      if (!o.wasWritable && o.vertex->isWriteEnabled()) o.vertex->downgradeOpen();
  };
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdDbObjectPtr opened = it->objectId().openObject(OdDb::kForRead);
    // A vertex that cannot be opened refuses the whole change before any width is set.
    if (opened.isNull()) {
      giveBack();
      return fx::kRefused;
    }
    OdSmartPtr<V2d> v = V2d::cast(opened.get());
    // Entries that are not 2D vertices are skipped.
    if (v.isNull()) continue;
    vertices.push_back({v, v->isWriteEnabled()});
    // A failed upgrade also refuses, after the vertices upgraded so far are given back.
    if (!vertices.back().wasWritable && v->upgradeOpen() != eOk) {
      giveBack();
      return fx::kRefused;
    }
  }
  // Reached only when every vertex is writable, so all of them take the width together.
  for (Opened& o : vertices) {
    o.vertex->setStartWidth(w);
    o.vertex->setEndWidth(w);
  }
  giveBack();
  return fx::kApplied;
}

// Fit choices for the Misc section, each mapped to its 2D polyline type.
const Choice k2dFitChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::k2dSimplePoly},
    {QT_TRANSLATE_NOOP("property_values", "Curve fit"), OdDb::k2dFitCurvePoly},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::k2dQuadSplinePoly},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::k2dCubicSplinePoly},
};

OdResult Fit2d(P2d* p, long type) {
  switch (type) {
    // Simple and curve fit use their own calls. Every other type, quadratic or cubic here, is a
    // spline fit with the segment count that SplineSegments returns.
    case OdDb::k2dSimplePoly: p->straighten(); return eOk;
    case OdDb::k2dFitCurvePoly: p->curveFit(); return eOk;
    default: return p->splineFit(OdDb::Poly2dType(type), SplineSegments(p));
  }
}
}  // namespace

const fx::Rows& CFx2dPolylinePE::Table() {
  using T = CFxPropertyType;
  // Built once, on the first call, and reused by later calls.
  static const Rows rows = fx::Table({
      ThicknessRow<P2d>(),
      Section(kGeometry,
              {
                  VertexList<P2d, &Defining::Count>(),
                  // X and Y in the polyline's own plane.
                  VertexPoint<P2d, &Defining::Count, &PointAt, &SetPointAt>(
                      row::kVertexAxes, &IsOffViewPlane<P2d, &P2d::normal>, kGeometry, kVertexGuid, 2),
                  Number<P2d, &VertexWidth<&V2d::startWidth>, &SetVertexWidth<&V2d::setStartWidth>>(
                      QT_TRANSLATE_NOOP("property_types", "Start segment width"), "Geometry_StartSegmentWidth",
                      &T::kVertexStartWidthGUID)
                      .Declared(kAuto),
                  Number<P2d, &VertexWidth<&V2d::endWidth>, &SetVertexWidth<&V2d::setEndWidth>>(
                      QT_TRANSLATE_NOOP("property_types", "End segment width"), "Geometry_EndSegmentWidth",
                      &T::kVertexEndWidthGUID)
                      .Declared(kAuto),
                  Number<P2d, &CommonVertexWidth, &SetGlobalWidth, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Global width"), "Geometry_GlobalWidth")
                      .Declared(kAuto),
                  Number<P2d, &P2d::elevation, &SetElevation>(QT_TRANSLATE_NOOP("property_types", "Elevation"),
                                                              "Geometry_Elevation")
                      .Declared(kAuto),
                  Number<P2d, &P2d::getArea>(row::kArea, "Geometry_Area").Declared(kAuto),
                  Number<P2d, &geometry::CurveLengthOf<P2d>>(row::kLength, "Geometry_Length").Declared(kAuto),
              }),
      Section(
          kMisc,
          {
              geometry::FitAndClosedRows<P2d, k2dFitChoices, &Fit2d>(),
              Flag<P2d, &P2d::isLinetypeGenerationOn,
                   &Switch<P2d, &P2d::setLinetypeGenerationOn, &P2d::setLinetypeGenerationOff>, kEnabled, kDisabled>(
                  QT_TRANSLATE_NOOP("property_types", "LineStyleGen"), "Misc_LTGeneration"),
          }),
  });
  return rows;
}
