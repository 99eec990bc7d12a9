#include "providers/geometry/PolyFaceMeshPE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxPolyFaceMeshPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPolyFaceMeshPE::s_Names;

const fx::Rows& CFxPolyFaceMeshPE::Table() {
  using namespace fx;
  using M = OdDbPolyFaceMesh;
  // The face records that follow the vertices are not numbered.
  static const Rows rows = fx::Table({
      VertexPointRows<SubVertices<M, OdDbPolyFaceMeshVertex>>(),
      {kMesh, QT_TRANSLATE_NOOP("property_types", "Number of vertices"), kAuto, nullptr, "Mesh_NumberOfVertices",
       &GetInt<M, &M::numVertices>},
      {kMesh, QT_TRANSLATE_NOOP("property_types", "Number of faces"), kAuto, nullptr, "Mesh_NumberOfFaces",
       &GetInt<M, &M::numFaces>},
  });
  return rows;
}
