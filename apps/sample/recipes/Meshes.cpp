// Meshes: polyface, polygon and subdivision meshes.
#include "recipes/Recipes.h"

namespace fxrecipe {

// Two triangles on a square; the edge they share is hidden in the second.
OdDbObjectId polyFaceMesh(FxSampleBuilder& b) {
  OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
  b.appendNew(mesh);
  for (const OdGePoint3d& p : {OdGePoint3d(0, 50, 0), OdGePoint3d(4, 50, 0), OdGePoint3d(4, 54, 1), OdGePoint3d(0, 54, 1)}) {
    OdDbPolyFaceMeshVertexPtr vertex = OdDbPolyFaceMeshVertex::createObject();
    vertex->setDatabaseDefaults(mesh->database());
    vertex->setPosition(p);
    mesh->appendVertex(vertex.get());
  }
  const OdInt16 faces[2][3] = {{1, 2, 3}, {-3, 4, 1}};
  for (const auto& corners : faces) {
    OdDbFaceRecordPtr face = OdDbFaceRecord::createObject();
    face->setDatabaseDefaults(mesh->database());
    for (int i = 0; i < 3; ++i) face->setVertexAt(i, corners[i]);
    mesh->appendFaceRecord(face.get());
  }
  return mesh->objectId();
}

// A 2 x 3 grid, closed in M, smoothed as a Bezier surface.
OdDbObjectId bezierPolygonMesh(FxSampleBuilder& b) {
  OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
  b.appendNew(mesh);
  OdGePoint3dArray grid;
  for (int m = 0; m < 2; ++m)
    for (int n = 0; n < 3; ++n) grid.append(OdGePoint3d(2 * n, 60 + 2 * m, (m + n) % 2));
  mesh->setGrid(2, 3, grid);
  mesh->setPolyMeshType(OdDb::kBezierSurfaceMesh);
  mesh->makeMClosed();
  mesh->setMSurfaceDensity(12);
  return mesh->objectId();
}

// A unit cube: eight corners, six four-sided faces.
OdDbObjectId subDMesh(FxSampleBuilder& b) {
  OdDbSubDMeshPtr mesh = OdDbSubDMesh::createObject();
  OdGePoint3dArray corners;
  for (int i = 0; i < 8; ++i) corners.append(OdGePoint3d(20 + (i & 1), 60 + ((i >> 1) & 1), (i >> 2) & 1));
  mesh->setSubDMesh(corners, {4, 0, 1, 3, 2, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4, 4, 2, 3, 7, 6, 4, 0, 2, 6, 4, 4, 1, 3, 7, 5},
                    1);
  return b.appendNew(mesh);
}

OdDbObjectId emptySubDMesh(FxSampleBuilder& b) { return b.appendNew(OdDbSubDMesh::createObject()); }

}  // namespace fxrecipe
