/*
 * Builds the property rows for 3D polylines from shared pieces: X/Y/Z rows for the current vertex,
 * read from the vertex subentities, then a computed length, and then fit-type and closed rows
 * under Misc. Fit3d is the setter behind the fit choice. The table is built on the first call to
 * Table and reused after that.
 */
#include "providers/geometry/Polyline3dPE.h"

#include "framework/FxVertexList.h"
#include "providers/geometry/HeavyPolylineRows.h"

ODRX_DEFINE_MEMBERS(CFx3dPolylinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFx3dPolylinePE::s_Names;

namespace {
using namespace fx;
using P3d = OdDb3dPolyline;

const Choice k3dFitChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::k3dSimplePoly},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::k3dQuadSplinePoly},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::k3dCubicSplinePoly},
};

// A simple fit straightens the polyline and reports eOk. Any other choice re-fits with that spline
// type, with SplineSegments supplying the segment count.
OdResult Fit3d(P3d* p, long type) {
  if (type == OdDb::k3dSimplePoly) {
    p->straighten();
    return eOk;
  }
  return p->splineFit(OdDb::Poly3dType(type), SplineSegments(p));
}
}  // namespace

const fx::Rows& CFx3dPolylinePE::Table() {
  static const Rows rows = fx::Table({
      VertexPointRows<SubVertices<P3d, OdDb3dPolylineVertex>>(),
      Section(kGeometry, {Number<P3d, &geometry::CurveLengthOf<P3d>>(row::kLength, "Geometry_Length").Declared(kAuto)}),
      Section(kMisc, {geometry::FitAndClosedRows<P3d, k3dFitChoices, &Fit3d>()}),
  });
  return rows;
}
