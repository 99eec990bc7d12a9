/*
 * Lists a polyface mesh's rows: one point row per vertex, walked through its
 * OdDbPolyFaceMeshVertex sub-entities, and read-only counts of its vertices and faces. The table
 * is built on the first call and then reused.
 */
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
      Section(kMesh,
              {
                  Count<M, &M::numVertices>(QT_TRANSLATE_NOOP("property_types", "Number of vertices"),
                                            "Mesh_NumberOfVertices")
                      .Declared(kAuto),
                  Count<M, &M::numFaces>(QT_TRANSLATE_NOOP("property_types", "Number of faces"), "Mesh_NumberOfFaces")
                      .Declared(kAuto),
              }),
  });
  return rows;
}
