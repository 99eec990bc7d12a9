/*
 * Lists a polygon mesh's rows: a point row for each vertex, whether it closes in M and in N, its
 * smoothing densities, its vertex counts in M and N, and its surface fit. The closing rows switch
 * between the mesh's make-closed and make-open calls. The densities and the fit can be written,
 * while the vertex counts have no setter.
 */
#include "providers/geometry/PolygonMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxPolygonMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPolygonMeshPE::s_Names;

namespace {
using namespace fx;
using Mesh = OdDbPolygonMesh;

// Maps each fit name to its mesh type; None stands for kSimpleMesh.
const Choice kSurfaceChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::kSimpleMesh},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::kQuadSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::kCubicSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Bezier"), OdDb::kBezierSurfaceMesh},
};
}  // namespace

const fx::Rows& CFxPolygonMeshPE::Table() {
  // Built once, on the first call, and shared after that.
  static const Rows rows = fx::Table({
      VertexPointRows<SubVertices<Mesh, OdDbPolygonMeshVertex>>(),
      Section(kMesh,
              {
                  YesNo<Mesh, &Mesh::isMClosed, &Switch<Mesh, &Mesh::makeMClosed, &Mesh::makeMOpen>>(
                      QT_TRANSLATE_NOOP("property_types", "M closed"), "Mesh_MClosed"),
                  YesNo<Mesh, &Mesh::isNClosed, &Switch<Mesh, &Mesh::makeNClosed, &Mesh::makeNOpen>>(
                      QT_TRANSLATE_NOOP("property_types", "N closed"), "Mesh_NClosed"),
                  Count<Mesh, &Mesh::mSurfaceDensity, &Mesh::setMSurfaceDensity>(
                      QT_TRANSLATE_NOOP("property_types", "M density"), "Mesh_MDensity"),
                  Count<Mesh, &Mesh::nSurfaceDensity, &Mesh::setNSurfaceDensity>(
                      QT_TRANSLATE_NOOP("property_types", "N density"), "Mesh_NDensity"),
                  Count<Mesh, &Mesh::mSize>(QT_TRANSLATE_NOOP("property_types", "M vertex count"), "Mesh_MVertexCount"),
                  Count<Mesh, &Mesh::nSize>(QT_TRANSLATE_NOOP("property_types", "N vertex count"), "Mesh_NVertexCount"),
              }),
      Section(kMisc, {Choose<Mesh, &Mesh::polyMeshType, &Mesh::setPolyMeshType, kSurfaceChoices>(
                         QT_TRANSLATE_NOOP("property_types", "Fit/Smooth"), "Misc_FitSmooth")}),
  });
  return rows;
}
