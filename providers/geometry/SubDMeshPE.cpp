#include "providers/geometry/SubDMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxSubDMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSubDMeshPE::s_Names;

namespace {
using namespace fx;
using M = OdDbSubDMesh;

OdGePoint3d PointAt(const M* m, long index) {
  OdGePoint3dArray points;
  m->getVertices(points);
  return points[unsigned(index)];
}
}  // namespace

const fx::Rows& CFxSubDMeshPE::Table() {
  static const Rows rows = fx::Table({
      // A mesh without vertices has no list at all, not an empty one.
      PointList<M, &M::numOfVertices>(kGeometry, row::kVertex, &CFxPropertyType::kVertexGUID, "Geometry_Vertex"),
      VertexPoint<M, &M::numOfVertices, &PointAt, nullptr>(row::kVertexAxes),
      // The counts keep the names the palette has always shown them under.
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M vertex count"), kInt32, nullptr, "Mesh_MVertexCount",
       &GetInt<M, &M::numOfFaces>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N vertex count"), kInt32, nullptr, "Mesh_NVertexCount",
       &GetInt<M, &M::numOfVertices>},
  });
  return rows;
}
