/*
 * Implements three mesh entities. A polyface mesh owns vertex subentities followed by face records
 * that index them. A polygon mesh stores an m by n grid of vertex objects. A subdivision mesh
 * holds plain point and face arrays. The polyface mesh keeps 16-bit vertex and face counts and
 * inserts each vertex just after the existing vertices, so a face record can refer only to
 * vertices already added. The polygon mesh recreates every vertex object on each setGrid. The
 * subdivision mesh checks the whole input before storing anything, so a refused call leaves the
 * old mesh unchanged.
 */
#include "DbDatabase.h"
#include "DbMeshes.h"
#include "DbFields.h"

#include <cmath>
#include <cstdlib>
#include <limits>

ODRX_DEFINE_MEMBERS(OdDbPolyFaceMeshVertex, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbFaceRecord, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPolyFaceMesh, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPolygonMeshVertex, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbPolygonMesh, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbSubDMesh, OdDbEntity, NEWOBJ_CONSTR)

namespace {
// Surface density must lie in 0 to 200, both ends included.
bool isDensity(OdInt16 d) { return d >= 0 && d <= 200; }
}  // namespace

OdInt16 OdDbFaceRecord::getVertexAt(int faceIndex) const {
  OdInt16 vertexNumber = 0;
  odReadFieldAt(this, m_vertices, faceIndex, vertexNumber);
  return vertexNumber;
}
OdResult OdDbFaceRecord::setVertexAt(int faceIndex, OdInt16 vertexNumber) {
  return odWriteFieldAt(this, m_vertices, faceIndex, vertexNumber);
}
void OdDbFaceRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  // Each stored vertex number is written with no count in front.
  for (OdInt16 v : m_vertices) f->wrInt(v);
}

OdResult OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* vertex) {
  assertWriteEnabled();
  // The count is an OdInt16, so 32767 vertices is the limit.
  if (m_numVertices == std::numeric_limits<OdInt16>::max()) return eOutOfRange;  // the count is 16 bits
  // Inserting at index m_numVertices puts the vertex after the last vertex and ahead of the face
  // records. The count grows only when the insert succeeds.
  OdResult r = m_subents.insertAt(this, unsigned(m_numVertices), vertex);
  if (r == eOk) ++m_numVertices;
  return r;
}

OdResult OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* face) {
  assertWriteEnabled();
  if (!face) return eInvalidInput;
  if (m_numFaces == std::numeric_limits<OdInt16>::max()) return eOutOfRange;
  // All four corners are checked. Each |index| must be at most the vertex count, and the first
  // three must be non-zero. With 4 vertices, {1,2,3,0} and {1,-2,3,4} pass, while {1,0,3,4} and
  // {1,2,5,4} fail.
  for (int i = 0; i < 4; ++i)
    if (std::abs(face->getVertexAt(i)) > m_numVertices || (i < 3 && face->getVertexAt(i) == 0)) return eInvalidInput;
  // Face records are appended at the end, after all vertices.
  OdResult r = m_subents.append(this, face);
  if (r == eOk) ++m_numFaces;
  return r;
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const {
  assertReadEnabled();
  return m_subents.iterator();
}
OdInt16 OdDbPolyFaceMesh::numVertices() const { return odReadField(this, m_numVertices); }
OdInt16 OdDbPolyFaceMesh::numFaces() const { return odReadField(this, m_numFaces); }
void OdDbPolyFaceMesh::forEachSubentity(void (*apply)(OdDbEntity*, const void*), const void* arg) {
  m_subents.forEach(apply, arg);
}
void OdDbPolyFaceMesh::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_numVertices);
  f->wrInt(m_numFaces);
  m_subents.dwgOut(f);
}

OdResult OdDbPolygonMesh::setGrid(OdInt16 mSize, OdInt16 nSize, const OdGePoint3dArray& points) {
  assertWriteEnabled();
  // Each grid needs at least 2 by 2 points, in exactly m * n points: 3 by 4 needs 12. A database
  // is required because the new vertices take its defaults.
  if (mSize < 2 || nSize < 2 || points.size() != unsigned(mSize) * unsigned(nSize) || !database())
    return eInvalidInput;
  while (m_vertices.size()) m_vertices.eraseAt(m_vertices.size() - 1);
  for (const OdGePoint3d& p : points) {
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
    v->setDatabaseDefaults(database());
    v->setPosition(p);
    m_vertices.append(this, v.get());
  }
  // The sizes are stored only after the vertex list has been rebuilt.
  m_m = mSize;
  m_n = nSize;
  return eOk;
}

OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator() const {
  assertReadEnabled();
  return m_vertices.iterator();
}
OdInt16 OdDbPolygonMesh::mSize() const { return odReadField(this, m_m); }
OdInt16 OdDbPolygonMesh::nSize() const { return odReadField(this, m_n); }
OdDb::PolyMeshType OdDbPolygonMesh::polyMeshType() const { return odReadField(this, m_type); }
OdResult OdDbPolygonMesh::setPolyMeshType(OdDb::PolyMeshType type) {
  assertWriteEnabled();
  // Any value other than the four listed leaves the switch and returns eInvalidInput.
  switch (type) {
    case OdDb::kSimpleMesh:
    case OdDb::kQuadSurfaceMesh:
    case OdDb::kCubicSurfaceMesh:
    case OdDb::kBezierSurfaceMesh:
      odStoreField(m_type, type);
      return eOk;
  }
  return eInvalidInput;
}
bool OdDbPolygonMesh::isMClosed() const { return odReadField(this, m_mClosed); }
void OdDbPolygonMesh::makeMClosed() { odWriteField(this, m_mClosed, true); }
void OdDbPolygonMesh::makeMOpen() { odWriteField(this, m_mClosed, false); }
bool OdDbPolygonMesh::isNClosed() const { return odReadField(this, m_nClosed); }
void OdDbPolygonMesh::makeNClosed() { odWriteField(this, m_nClosed, true); }
void OdDbPolygonMesh::makeNOpen() { odWriteField(this, m_nClosed, false); }
OdInt16 OdDbPolygonMesh::mSurfaceDensity() const { return odReadField(this, m_mDensity); }
OdResult OdDbPolygonMesh::setMSurfaceDensity(OdInt16 density) {
  return odWriteFieldIf(this, m_mDensity, density, isDensity(density));
}
OdInt16 OdDbPolygonMesh::nSurfaceDensity() const { return odReadField(this, m_nDensity); }
OdResult OdDbPolygonMesh::setNSurfaceDensity(OdInt16 density) {
  return odWriteFieldIf(this, m_nDensity, density, isDensity(density));
}
void OdDbPolygonMesh::forEachSubentity(void (*apply)(OdDbEntity*, const void*), const void* arg) {
  m_vertices.forEach(apply, arg);
}
void OdDbPolygonMesh::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_m);
  f->wrInt(m_n);
  f->wrInt(m_mDensity);
  f->wrInt(m_nDensity);
  f->wrInt(m_type);
  f->wrBool(m_mClosed);
  f->wrBool(m_nClosed);
  m_vertices.dwgOut(f);
}

OdResult OdDbSubDMesh::setSubDMesh(const OdGePoint3dArray& vertices, const OdInt32Array& faces, OdInt32 subDLevel) {
  assertWriteEnabled();
  // A negative smoothing level is refused.
  if (subDLevel < 0) return eInvalidInput;
  for (const OdGePoint3d& p : vertices)
    if (!odgeIsFinite(p)) return eInvalidInput;
  OdInt32 count = 0;
  // Each face is its corner count followed by that many vertex indices. {3,0,1,2, 4,0,2,3,4} is
  // two faces and needs at least 5 vertices. i jumps past each face, and count tallies them.
  for (unsigned i = 0; i < faces.size(); i += faces[i] + 1, ++count) {
    // A face needs at least 3 corners, and its indices must fit in what remains of the array.
    if (faces[i] < 3 || faces.size() - i - 1 < unsigned(faces[i])) return eInvalidInput;
    for (OdInt32 k = 1; k <= faces[i]; ++k)
      if (faces[i + k] < 0 || unsigned(faces[i + k]) >= vertices.size()) return eInvalidInput;
  }
  // Nothing is stored until every point and face has passed.
  odStoreField(m_vertices, vertices);
  odStoreField(m_faces, faces);
  odStoreField(m_numFaces, count);
  odStoreField(m_level, subDLevel);
  return eOk;
}
OdResult OdDbSubDMesh::getVertices(OdGePoint3dArray& vertices) const {
  vertices = odReadField(this, m_vertices);
  return eOk;
}
OdResult OdDbSubDMesh::getFaceArray(OdInt32Array& faces) const {
  faces = odReadField(this, m_faces);
  return eOk;
}
OdInt32 OdDbSubDMesh::numOfVertices() const { return OdInt32(odReadField(this, m_vertices).size()); }
OdInt32 OdDbSubDMesh::numOfFaces() const { return odReadField(this, m_numFaces); }
OdInt32 OdDbSubDMesh::smoothLevel() const { return odReadField(this, m_level); }
OdResult OdDbSubDMesh::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  // With no vertices, this returns eDegenerateGeometry and leaves extents untouched.
  if (m_vertices.isEmpty()) return eDegenerateGeometry;
  extents = OdGeExtents3d().addPoints(m_vertices);
  return eOk;
}
void OdDbSubDMesh::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  // Points and face entries are written with no counts in front, then the face count and level.
  for (const OdGePoint3d& p : m_vertices) f->wrPoint3d(p);
  for (OdInt32 i : m_faces) f->wrInt(i);
  f->wrInt(m_numFaces);
  f->wrInt(m_level);
}
