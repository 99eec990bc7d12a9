// A drawing fixture that builds the entities owning vertices of their own:
// 2D and 3D polylines, polyface and polygon meshes.
#pragma once

#include "support/ModuleHost.h"

#include "SampleBuilder.h"

#include <initializer_list>
#include <vector>

namespace fxtest {

class VertexOwnerTest : public DrawingTest {
protected:
  // A 2D polyline in the drawing with plain vertices at the points given.
  OdDb2dPolylinePtr Add2d(std::initializer_list<OdGePoint3d> points, bool closed = false) {
    std::vector<FxSampleBuilder::Vertex2d> vertices;
    for (const OdGePoint3d& at : points) vertices.push_back({at, 0, 0, 0});
    return FxSampleBuilder(db.get()).polyline2d(vertices, closed);
  }

  OdDb3dPolylinePtr Add3d(std::initializer_list<OdGePoint3d> points) {
    return FxSampleBuilder(db.get()).polyline3d(points);
  }

  // Two triangles over four vertices.
  OdDbPolyFaceMeshPtr AddPolyFace() {
    OdDbPolyFaceMeshPtr mesh = Add(OdDbPolyFaceMesh::createObject());
    for (const OdGePoint3d& at : {OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0), OdGePoint3d(1, 1, 0), OdGePoint3d(0, 1, 0)}) {
      OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
      v->setPosition(at);
      mesh->appendVertex(v.get());
    }
    const OdInt16 faces[2][3] = {{1, 2, 3}, {3, 4, 1}};
    for (const auto& corners : faces) {
      OdDbFaceRecordPtr f = OdDbFaceRecord::createObject();
      for (int i = 0; i < 3; ++i) f->setVertexAt(i, corners[i]);
      mesh->appendFaceRecord(f.get());
    }
    return mesh;
  }

  OdDbPolygonMeshPtr AddGrid() {
    OdDbPolygonMeshPtr mesh = Add(OdDbPolygonMesh::createObject());
    OdGePoint3dArray points;
    for (int i = 0; i < 6; ++i) points.append(OdGePoint3d(i % 3, i / 3, 0));
    mesh->setGrid(2, 3, points);
    return mesh;
  }

  // The entities the iterator reaches, open for read.
  template <class V, class T>
  std::vector<OdSmartPtr<V>> Subentities(const T& owner) {
    std::vector<OdSmartPtr<V>> out;
    for (OdDbObjectIteratorPtr it = owner.vertexIterator(); !it->done(); it->step())
      if (OdSmartPtr<V> v = V::cast(it->entity().get())) out.push_back(v);
    return out;
  }

};

}  // namespace fxtest
