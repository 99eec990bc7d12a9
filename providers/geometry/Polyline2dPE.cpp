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
typedef SubVertices<P2d, V2d, &IsDefining> Defining;

// Vertices keep their place in the polyline's plane.
OdGePoint3d PointAt(const P2d* p, long index) {
  return OdGeMatrix3d::planeToWorld(p->normal()) * Defining::PositionAt(p, index);
}

OdResult SetPointAt(P2d* p, long index, const OdGePoint3d& world) {
  return Defining::SetPositionAt(p, index, OdGeMatrix3d::worldToPlane(p->normal()) * world);
}

// A new elevation puts every vertex in the new plane; the elevation it has
// leaves the vertices as they are.
void SetElevation(P2d* p, double elevation) {
  if (elevation != p->elevation()) p->setElevation(elevation);
}

template <double (V2d::*Get)() const>
CFxVariant GetWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  auto p = Readable<P2d>(object);
  OdSmartPtr<V2d> v = p.get() ? Defining::OpenAt(p.get(), VertexIndex(context)) : OdSmartPtr<V2d>();
  return v.get() ? CFxVariant((v.get()->*Get)(), true) : CFxVariant();
}

template <OdResult (V2d::*Set)(double)>
long SetWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant& context) {
  auto p = Writable<P2d>(object);
  if (p.isNull() || !IsFiniteDouble(value)) return fx::kRefused;
  const OdDbObjectId id = Defining::IdAt(p.get(), VertexIndex(context));
  return Result(ChangeSubObject<V2d>(id, [&value](V2d* v) { return (v->*Set)(value.GetDouble()); }));
}

// The width every vertex starts and ends with; none when they differ.
CFxVariant GetGlobalWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<P2d>(object);
  if (p.isNull()) return CFxVariant();
  bool any = false;
  double width = 0.0;
  for (OdDbObjectIteratorPtr it = p->vertexIterator(); !it->done(); it->step()) {
    OdSmartPtr<V2d> v = V2d::cast(it->entity().get());
    if (v.isNull()) continue;
    if (v->startWidth() != v->endWidth() || (any && v->startWidth() != width)) return CFxVariant();
    width = v->startWidth();
    any = true;
  }
  return any ? CFxVariant(width, true) : CFxVariant();
}

long SetGlobalWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = Writable<P2d>(object);
  // Every vertex takes the width or none does: the value is checked and
  // every vertex opened for write before the first one changes.
  if (p.isNull() || !IsFiniteDouble(value) || value.GetDouble() < 0.0) return fx::kRefused;
  const double w = value.GetDouble();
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
    if (opened.isNull()) {
      giveBack();
      return fx::kRefused;
    }
    OdSmartPtr<V2d> v = V2d::cast(opened.get());
    if (v.isNull()) continue;
    vertices.push_back({v, v->isWriteEnabled()});
    if (!vertices.back().wasWritable && v->upgradeOpen() != eOk) {
      giveBack();
      return fx::kRefused;
    }
  }
  for (Opened& o : vertices) {
    o.vertex->setStartWidth(w);
    o.vertex->setEndWidth(w);
  }
  giveBack();
  return fx::kApplied;
}

const Choice k2dFitChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::k2dSimplePoly},
    {QT_TRANSLATE_NOOP("property_values", "Curve fit"), OdDb::k2dFitCurvePoly},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::k2dQuadSplinePoly},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::k2dCubicSplinePoly},
};

OdResult Fit2d(P2d* p, long type) {
  switch (type) {
    case OdDb::k2dSimplePoly: p->straighten(); return eOk;
    case OdDb::k2dFitCurvePoly: p->curveFit(); return eOk;
    default: return p->splineFit(OdDb::Poly2dType(type), SplineSegments(p));
  }
}
}  // namespace

const fx::Rows& CFx2dPolylinePE::Table() {
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<P2d>(),
      VertexList<P2d, &Defining::Count>(),
      // X and Y in the polyline's own plane.
      VertexPoint<P2d, &Defining::Count, &PointAt, &SetPointAt>(row::kVertexAxes, &IsOffViewPlane<P2d, &P2d::normal>,
                                                              kGeometry, kVertexGuid, 2),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Start segment width"), kAuto, &T::kVertexStartWidthGUID,
       "Geometry_StartSegmentWidth", &GetWidth<&V2d::startWidth>, &SetWidth<&V2d::setStartWidth>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "End segment width"), kAuto, &T::kVertexEndWidthGUID,
       "Geometry_EndSegmentWidth", &GetWidth<&V2d::endWidth>, &SetWidth<&V2d::setEndWidth>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Global width"), kAuto, nullptr, "Geometry_GlobalWidth",
       &GetGlobalWidth, &SetGlobalWidth},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Elevation"), kAuto, nullptr, "Geometry_Elevation",
       &GetDouble<P2d, &P2d::elevation>, &SetDouble<P2d, &SetElevation>},
      {kGeometry, row::kArea, kAuto, nullptr, "Geometry_Area", &GetArea<P2d>},
      {kGeometry, row::kLength, kAuto, nullptr, "Geometry_Length", &GetCurveLength<P2d>},
      geometry::FitAndClosedRows<P2d, k2dFitChoices, &Fit2d>(),
      FlagChoice<P2d, &P2d::isLinetypeGenerationOn,
                 &Switch<P2d, &P2d::setLinetypeGenerationOn, &P2d::setLinetypeGenerationOff>, kEnabled, kDisabled>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "LineStyleGen"), "Misc_LTGeneration"),
  });
  return rows;
}
