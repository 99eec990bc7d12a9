#include "DbDatabase.h"
#include "DbMeshes.h"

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
bool isDensity(OdInt16 d) { return d >= 0 && d <= 200; }
bool isFinite(const OdGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
}  // namespace

OdInt16 OdDbFaceRecord::getVertexAt(int faceIndex) const {
  assertReadEnabled();
  return faceIndex >= 0 && faceIndex < 4 ? m_vertices[faceIndex] : 0;
}
OdResult OdDbFaceRecord::setVertexAt(int faceIndex, OdInt16 vertexNumber) {
  assertWriteEnabled();
  if (faceIndex < 0 || faceIndex > 3) return eInvalidIndex;
  m_vertices[faceIndex] = vertexNumber;
  return eOk;
}
void OdDbFaceRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  for (OdInt16 v : m_vertices) f->wrInt(v);
}

OdResult OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* vertex) {
  assertWriteEnabled();
  if (m_numVertices == std::numeric_limits<OdInt16>::max()) return eOutOfRange;  // the count is 16 bits
  OdResult r = m_subents.insertAt(this, unsigned(m_numVertices), vertex);
  if (r == eOk) ++m_numVertices;
  return r;
}

OdResult OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* face) {
  assertWriteEnabled();
  if (!face) return eInvalidInput;
  if (m_numFaces == std::numeric_limits<OdInt16>::max()) return eOutOfRange;
  for (int i = 0; i < 4; ++i)
    if (std::abs(face->getVertexAt(i)) > m_numVertices || (i < 3 && face->getVertexAt(i) == 0)) return eInvalidInput;
  OdResult r = m_subents.append(this, face);
  if (r == eOk) ++m_numFaces;
  return r;
}

OdDbObjectIteratorPtr OdDbPolyFaceMesh::vertexIterator() const {
  assertReadEnabled();
  return m_subents.iterator();
}
OdInt16 OdDbPolyFaceMesh::numVertices() const {
  assertReadEnabled();
  return m_numVertices;
}
OdInt16 OdDbPolyFaceMesh::numFaces() const {
  assertReadEnabled();
  return m_numFaces;
}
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
  if (mSize < 2 || nSize < 2 || points.size() != unsigned(mSize) * unsigned(nSize) || !database())
    return eInvalidInput;
  while (m_vertices.size()) m_vertices.eraseAt(m_vertices.size() - 1);
  for (const OdGePoint3d& p : points) {
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
    v->setDatabaseDefaults(database());
    v->setPosition(p);
    m_vertices.append(this, v.get());
  }
  m_m = mSize;
  m_n = nSize;
  return eOk;
}

OdDbObjectIteratorPtr OdDbPolygonMesh::vertexIterator() const {
  assertReadEnabled();
  return m_vertices.iterator();
}
OdInt16 OdDbPolygonMesh::mSize() const {
  assertReadEnabled();
  return m_m;
}
OdInt16 OdDbPolygonMesh::nSize() const {
  assertReadEnabled();
  return m_n;
}
OdDb::PolyMeshType OdDbPolygonMesh::polyMeshType() const {
  assertReadEnabled();
  return m_type;
}
OdResult OdDbPolygonMesh::setPolyMeshType(OdDb::PolyMeshType type) {
  assertWriteEnabled();
  switch (type) {
    case OdDb::kSimpleMesh:
    case OdDb::kQuadSurfaceMesh:
    case OdDb::kCubicSurfaceMesh:
    case OdDb::kBezierSurfaceMesh:
      m_type = type;
      return eOk;
  }
  return eInvalidInput;
}
bool OdDbPolygonMesh::isMClosed() const {
  assertReadEnabled();
  return m_mClosed;
}
void OdDbPolygonMesh::makeMClosed() {
  assertWriteEnabled();
  m_mClosed = true;
}
void OdDbPolygonMesh::makeMOpen() {
  assertWriteEnabled();
  m_mClosed = false;
}
bool OdDbPolygonMesh::isNClosed() const {
  assertReadEnabled();
  return m_nClosed;
}
void OdDbPolygonMesh::makeNClosed() {
  assertWriteEnabled();
  m_nClosed = true;
}
void OdDbPolygonMesh::makeNOpen() {
  assertWriteEnabled();
  m_nClosed = false;
}
OdInt16 OdDbPolygonMesh::mSurfaceDensity() const {
  assertReadEnabled();
  return m_mDensity;
}
OdResult OdDbPolygonMesh::setMSurfaceDensity(OdInt16 density) {
  assertWriteEnabled();
  if (!isDensity(density)) return eInvalidInput;
  m_mDensity = density;
  return eOk;
}
OdInt16 OdDbPolygonMesh::nSurfaceDensity() const {
  assertReadEnabled();
  return m_nDensity;
}
OdResult OdDbPolygonMesh::setNSurfaceDensity(OdInt16 density) {
  assertWriteEnabled();
  if (!isDensity(density)) return eInvalidInput;
  m_nDensity = density;
  return eOk;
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
  if (subDLevel < 0) return eInvalidInput;
  for (const OdGePoint3d& p : vertices)
    if (!isFinite(p)) return eInvalidInput;
  OdInt32 count = 0;
  for (unsigned i = 0; i < faces.size(); i += faces[i] + 1, ++count) {
    if (faces[i] < 3 || faces.size() - i - 1 < unsigned(faces[i])) return eInvalidInput;
    for (OdInt32 k = 1; k <= faces[i]; ++k)
      if (faces[i + k] < 0 || unsigned(faces[i + k]) >= vertices.size()) return eInvalidInput;
  }
  m_vertices = vertices;
  m_faces = faces;
  m_numFaces = count;
  m_level = subDLevel;
  return eOk;
}
OdResult OdDbSubDMesh::getVertices(OdGePoint3dArray& vertices) const {
  assertReadEnabled();
  vertices = m_vertices;
  return eOk;
}
OdResult OdDbSubDMesh::getFaceArray(OdInt32Array& faces) const {
  assertReadEnabled();
  faces = m_faces;
  return eOk;
}
OdInt32 OdDbSubDMesh::numOfVertices() const {
  assertReadEnabled();
  return OdInt32(m_vertices.size());
}
OdInt32 OdDbSubDMesh::numOfFaces() const {
  assertReadEnabled();
  return m_numFaces;
}
OdInt32 OdDbSubDMesh::smoothLevel() const {
  assertReadEnabled();
  return m_level;
}
OdResult OdDbSubDMesh::getGeomExtents(OdGeExtents3d& extents) const {
  assertReadEnabled();
  if (m_vertices.isEmpty()) return eDegenerateGeometry;
  extents = OdGeExtents3d().addPoints(m_vertices);
  return eOk;
}
void OdDbSubDMesh::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  for (const OdGePoint3d& p : m_vertices) f->wrPoint3d(p);
  for (OdInt32 i : m_faces) f->wrInt(i);
  f->wrInt(m_numFaces);
  f->wrInt(m_level);
}
