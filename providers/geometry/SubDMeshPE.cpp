#include "providers/geometry/SubDMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxSubDMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSubDMeshPE::s_Names;

namespace {
using namespace fx;
using SubD = OdDbSubDMesh;

OdGePoint3d MeshVertexAt(const SubD* m, long index) {
  OdGePoint3dArray points;
  m->getVertices(points);
  return points[unsigned(index)];
}
}  // namespace

const fx::Rows& CFxSubDMeshPE::Table() {
  static const Rows rows = fx::Table({
      // A mesh without vertices has no list at all, not an empty one.
      PointList<SubD, &SubD::numOfVertices>(kGeometry, row::kVertex, &CFxPropertyType::kVertexGUID, "Geometry_Vertex"),
      VertexPoint<SubD, &SubD::numOfVertices, &MeshVertexAt, nullptr>(row::kVertexAxes),
      // The counts keep the names the palette has always shown them under.
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M vertex count"), kInt32, nullptr, "Mesh_MVertexCount",
       &GetInt<SubD, &SubD::numOfFaces>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N vertex count"), kInt32, nullptr, "Mesh_NVertexCount",
       &GetInt<SubD, &SubD::numOfVertices>},
  });
  return rows;
}
