// Meshes: polyface and polygon meshes with vertices of their own, and
// subdivision meshes that hold their vertices as points.
#pragma once

#include "DbPolylines.h"

namespace OdDb {
enum PolyMeshType { kSimpleMesh = 0, kQuadSurfaceMesh = 5, kCubicSurfaceMesh = 6, kBezierSurfaceMesh = 8 };
}  // namespace OdDb

class OdDbPolyFaceMeshVertex : public OdDbPositionedVertex {
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);
};
typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;

// A face of a polyface mesh: up to four vertex numbers counted from 1, 0 for
// none; a negative number hides the edge that starts there.
class OdDbFaceRecord : public OdDbVertex {
  ODRX_DECLARE_MEMBERS(OdDbFaceRecord);

public:
  OdInt16 getVertexAt(int faceIndex) const;
  OdResult setVertexAt(int faceIndex, OdInt16 vertexNumber);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdInt16 m_vertices[4] = {0, 0, 0, 0};
};
typedef OdSmartPtr<OdDbFaceRecord> OdDbFaceRecordPtr;

class OdDbPolyFaceMesh : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbPolyFaceMesh);

public:
  // Vertices come before the face records in the iteration.
  OdResult appendVertex(OdDbPolyFaceMeshVertex* vertex);
  // Every vertex number must name a vertex of the mesh.
  OdResult appendFaceRecord(OdDbFaceRecord* face);
  OdDbObjectIteratorPtr vertexIterator() const;
  OdInt16 numVertices() const;
  OdInt16 numFaces() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void forEachSubentity(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg) override;

private:
  OdDbSubentityList m_subents;
  OdInt16 m_numVertices = 0, m_numFaces = 0;
};
typedef OdSmartPtr<OdDbPolyFaceMesh> OdDbPolyFaceMeshPtr;

class OdDbPolygonMeshVertex : public OdDbPositionedVertex {
  ODRX_DECLARE_MEMBERS(OdDbPolygonMeshVertex);
};
typedef OdSmartPtr<OdDbPolygonMeshVertex> OdDbPolygonMeshVertexPtr;

// An M by N grid of vertices, row after row.
class OdDbPolygonMesh : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbPolygonMesh);

public:
  // M x N vertices at the points given; the point count must match.
  OdResult setGrid(OdInt16 mSize, OdInt16 nSize, const OdGePoint3dArray& points);
  OdDbObjectIteratorPtr vertexIterator() const;
  OdInt16 mSize() const;
  OdInt16 nSize() const;
  OdDb::PolyMeshType polyMeshType() const;
  // Only the mesh types there are.
  OdResult setPolyMeshType(OdDb::PolyMeshType type);
  bool isMClosed() const;
  void makeMClosed();
  void makeMOpen();
  bool isNClosed() const;
  void makeNClosed();
  void makeNOpen();
  // Smoothing densities, 0 to 200.
  OdInt16 mSurfaceDensity() const;
  OdResult setMSurfaceDensity(OdInt16 density);
  OdInt16 nSurfaceDensity() const;
  OdResult setNSurfaceDensity(OdInt16 density);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void forEachSubentity(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg) override;

private:
  OdDbSubentityList m_vertices;
  OdInt16 m_m = 0, m_n = 0, m_mDensity = 6, m_nDensity = 6;
  OdDb::PolyMeshType m_type = OdDb::kSimpleMesh;
  bool m_mClosed = false, m_nClosed = false;
};
typedef OdSmartPtr<OdDbPolygonMesh> OdDbPolygonMeshPtr;

// A subdivision mesh: points and faces, each face its vertex count followed
// by that many vertex indices (from 0).
class OdDbSubDMesh : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbSubDMesh);

public:
  // Refuses faces of fewer than three vertices and indices that name no point.
  OdResult setSubDMesh(const OdGePoint3dArray& vertices, const OdInt32Array& faces, OdInt32 subDLevel);
  OdResult getVertices(OdGePoint3dArray& vertices) const;
  OdResult getFaceArray(OdInt32Array& faces) const;
  OdInt32 numOfVertices() const;
  OdInt32 numOfFaces() const;
  OdInt32 smoothLevel() const;
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3dArray m_vertices;
  OdInt32Array m_faces;
  OdInt32 m_numFaces = 0, m_level = 0;
};
typedef OdSmartPtr<OdDbSubDMesh> OdDbSubDMeshPtr;
