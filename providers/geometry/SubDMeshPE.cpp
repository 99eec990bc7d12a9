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
      Section(kMesh,
              {
                  Count<SubD, &SubD::numOfFaces>(QT_TRANSLATE_NOOP("property_types", "M vertex count"),
                                                 "Mesh_MVertexCount"),
                  Count<SubD, &SubD::numOfVertices>(QT_TRANSLATE_NOOP("property_types", "N vertex count"),
                                                    "Mesh_NVertexCount"),
              }),
  });
  return rows;
}
