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
  static const Rows rows = {
      // A mesh without vertices has no list at all, not an empty one.
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Vertex"), kCollection, &CFxPropertyType::kVertexGUID,
       "Geometry_Vertex", &GetVertexNumbers<M, &M::numOfVertices, true>, &SetVertexNumber<M>},
      VertexCoordinate<M, &M::numOfVertices, &PointAt, nullptr, 0>(QT_TRANSLATE_NOOP("property_types", "Vertex X"),
                                                                   "Geometry_VertexX"),
      VertexCoordinate<M, &M::numOfVertices, &PointAt, nullptr, 1>(QT_TRANSLATE_NOOP("property_types", "Vertex Y"),
                                                                   "Geometry_VertexY"),
      VertexCoordinate<M, &M::numOfVertices, &PointAt, nullptr, 2>(QT_TRANSLATE_NOOP("property_types", "Vertex Z"),
                                                                   "Geometry_VertexZ"),
      // The counts keep the names the palette has always shown them under.
      {kMesh, QT_TRANSLATE_NOOP("property_types", "M vertex count"), kInt32, nullptr, "Mesh_MVertexCount",
       &GetInt<M, &M::numOfFaces>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "N vertex count"), kInt32, nullptr, "Mesh_NVertexCount",
       &GetInt<M, &M::numOfVertices>},
  };
  return rows;
}
