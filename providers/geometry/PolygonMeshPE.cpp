#include "providers/geometry/PolygonMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxPolygonMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPolygonMeshPE::s_Names;

namespace {
using namespace fx;
using M = OdDbPolygonMesh;

const Choice kSurfaceChoices[] = {
    {QT_TRANSLATE_NOOP("property_values", "None"), OdDb::kSimpleMesh},
    {QT_TRANSLATE_NOOP("property_values", "Quadratic"), OdDb::kQuadSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Cubic"), OdDb::kCubicSurfaceMesh},
    {QT_TRANSLATE_NOOP("property_values", "Bezier"), OdDb::kBezierSurfaceMesh},
};
}  // namespace

const fx::Rows& CFxPolygonMeshPE::Table() {
  static const Rows rows = fx::Table({
      VertexPointRows<SubVertices<M, OdDbPolygonMeshVertex>>(),
      YesNo<M, &M::isMClosed, &Switch<M, &M::makeMClosed, &M::makeMOpen>>(
          kMesh, QT_TRANSLATE_NOOP("property_types", "M closed"), "Mesh_MClosed"),
      YesNo<M, &M::isNClosed, &Switch<M, &M::makeNClosed, &M::makeNOpen>>(
          kMesh, QT_TRANSLATE_NOOP("property_types", "N closed"), "Mesh_NClosed"),
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M density"), kInt32, nullptr, "Mesh_MDensity",
       &GetInt<M, &M::mSurfaceDensity>, &SetInt<M, &M::setMSurfaceDensity>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N density"), kInt32, nullptr, "Mesh_NDensity",
       &GetInt<M, &M::nSurfaceDensity>, &SetInt<M, &M::setNSurfaceDensity>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M vertex count"), kInt32, nullptr, "Mesh_MVertexCount",
       &GetInt<M, &M::mSize>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N vertex count"), kInt32, nullptr, "Mesh_NVertexCount",
       &GetInt<M, &M::nSize>},
      ListChoice<M, &M::polyMeshType, &M::setPolyMeshType, kSurfaceChoices>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Fit/Smooth"), "Misc_FitSmooth"),
  });
  return rows;
}
