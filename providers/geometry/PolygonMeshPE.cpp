#include "providers/geometry/PolygonMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxPolygonMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPolygonMeshPE::s_Names;

namespace {
using namespace fx;
using Mesh = OdDbPolygonMesh;

const Choice kSurfaceChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::kSimpleMesh},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::kQuadSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::kCubicSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Bezier"), OdDb::kBezierSurfaceMesh},
};
}  // namespace

const fx::Rows& CFxPolygonMeshPE::Table() {
  static const Rows rows = fx::Table({
      VertexPointRows<SubVertices<Mesh, OdDbPolygonMeshVertex>>(),
      YesNo<Mesh, &Mesh::isMClosed, &Switch<Mesh, &Mesh::makeMClosed, &Mesh::makeMOpen>>(
          kMesh, QT_TRANSLATE_NOOP("property_types", "M closed"), "Mesh_MClosed"),
      YesNo<Mesh, &Mesh::isNClosed, &Switch<Mesh, &Mesh::makeNClosed, &Mesh::makeNOpen>>(
          kMesh, QT_TRANSLATE_NOOP("property_types", "N closed"), "Mesh_NClosed"),
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M density"), kInt32, nullptr, "Mesh_MDensity",
       &GetInt<Mesh, &Mesh::mSurfaceDensity>, &SetInt<Mesh, &Mesh::setMSurfaceDensity>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N density"), kInt32, nullptr, "Mesh_NDensity",
       &GetInt<Mesh, &Mesh::nSurfaceDensity>, &SetInt<Mesh, &Mesh::setNSurfaceDensity>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M vertex count"), kInt32, nullptr, "Mesh_MVertexCount",
       &GetInt<Mesh, &Mesh::mSize>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N vertex count"), kInt32, nullptr, "Mesh_NVertexCount",
       &GetInt<Mesh, &Mesh::nSize>},
      ListChoice<Mesh, &Mesh::polyMeshType, &Mesh::setPolyMeshType, kSurfaceChoices>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Fit/Smooth"), "Misc_FitSmooth"),
  });
  return rows;
}
