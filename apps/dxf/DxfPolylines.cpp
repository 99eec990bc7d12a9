// Polylines and meshes: light and heavy polylines, polyface and polygon
// meshes, subdivision meshes, traces, solids, faces and multilines with their
// styles.
#include "FxDxfReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace fxdxf;

// A LWPOLYLINE holds all its vertices in its own record and is built at once; a POLYLINE header is
// copied into m_polyline, since it must outlive this call, and waits with the vertices gathered in
// m_vertices until flushPolyline builds them together.
void FxDxfReader::addPolyline(const DL_PolylineData&) {
  const FxDxfGroups& r = closing();
  if (r.name == "LWPOLYLINE") {
    makeLightPolyline(r);
    return;
  }
  m_polyline = std::make_unique<FxDxfGroups>(r);
  // Drops vertices left from an earlier sequence so they cannot join this polyline.
  m_vertices.clear();
}

// The vertices are taken as their records close (dxflib reports no face records).
void FxDxfReader::addVertex(const DL_VertexData&) {}

// The SEQEND that closes the vertex run is the point where the pending heavy polyline can be
// built.
void FxDxfReader::endSequence() { flushPolyline(); }

// Does nothing when no header is pending; resetting both members afterwards means a second flush
// cannot build the same polyline twice.
void FxDxfReader::flushPolyline() {
  if (!m_polyline) return;
  makeHeavyPolyline();
  m_polyline.reset();
  m_vertices.clear();
}

// Each group 10 starts a vertex, and the groups up to the next 10 give its y, widths and bulge;
// for example 10 1, 20 2, 42 0.5, 10 3, 20 4 gives (1,2) with bulge 0.5, then (3,4) with bulge 0.
void FxDxfReader::makeLightPolyline(const FxDxfGroups& r) {
  OdDbPolylinePtr e = OdDbPolyline::createObject();
  setCommon(e.get(), r);
  unsigned int count = 0;
  bool widths = false;
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first != 10) continue;
    const double x = toReal(r.groups[i].second);
    double y = 0, start = 0, end = 0, bulge = 0;
    std::size_t k = i + 1;
    for (; k < r.groups.size() && r.groups[k].first != 10; ++k) {
      const int code = r.groups[k].first;
      if (code == 20) y = toReal(r.groups[k].second);
      else if (code == 40) start = toReal(r.groups[k].second), widths = true;
      else if (code == 41) end = toReal(r.groups[k].second), widths = true;
      else if (code == 42) bulge = toReal(r.groups[k].second);
      else if (code >= 1000 || code == 210) break;
    }
    e->addVertexAt(count++, OdGePoint2d(x, y), bulge, start, end);
    // Setting i to k-1 lets the loop's ++i land on k, the next group 10 or the group that stopped
    // the scan.
    i = k - 1;
  }
  const int flags = r.integer(70);
  e->setClosed((flags & 1) != 0);
  e->setPlinegen((flags & 128) != 0);
  // The constant width of 43 applies only when no vertex gave a 40 or 41, so per-vertex widths are
  // not overwritten.
  if (r.find(43) && !widths) e->setConstantWidth(r.real(43));
  e->setElevation(r.real(38));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  place(e.get(), r);
}

void FxDxfReader::makeHeavyPolyline() {
  const FxDxfGroups& r = *m_polyline;
  const int flags = r.integer(70);
  // In a polyface mesh, vertex flag 64 marks a position; any other vertex record is read as a face
  // naming up to four positions by index (71 to 74).
  if (flags & 64) {  // polyface mesh: vertices, then face records
    OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
    setCommon(mesh.get(), r);
    place(mesh.get(), r);
    for (const FxDxfGroups& v : m_vertices) {
      const int vflags = v.integer(70);
      if ((vflags & 64) != 0) {
        OdDbPolyFaceMeshVertexPtr vertex = OdDbPolyFaceMeshVertex::createObject();
        setCommon(vertex.get(), v);
        vertex->setPosition(v.point(10));
        requestHandle(v);
        mesh->appendVertex(vertex.get());
      } else {
        OdDbFaceRecordPtr face = OdDbFaceRecord::createObject();
        setCommon(face.get(), v);
        bool valid = true;
        for (int i = 0; i < 4; ++i) {
          const int index = v.integer(71 + i);
          // Each index must fit OdInt16; once one fails, valid stays false and the && skips
          // setVertexAt for that index and the rest, e.g. 40000 exceeds 32767 and ends the face.
          valid = valid && std::abs(index) <= 32767 && face->setVertexAt(i, OdInt16(index)) == eOk;
        }
        requestHandle(v);
        // A face that is refused is counted as dropped and the mesh keeps its other faces.
        if (!valid || mesh->appendFaceRecord(face.get()) != eOk) drop("POLYLINE face that names vertices the mesh has not");
      }
    }
    return;
  }
  // A polygon mesh takes only vertices without flag 8 into its grid, and that grid must hold
  // exactly M x N points.
  if (flags & 16) {  // polygon mesh: M x N vertices
    const int m = r.integer(71), n = r.integer(72);
    OdGePoint3dArray grid;
    for (const FxDxfGroups& v : m_vertices)
      if ((v.integer(70) & 8) == 0) grid.append(v.point(10));
    // For example, M = 3 and N = 4 need exactly 12 grid points; 11 or 13 drop the whole mesh
    // before anything is placed.
    if (m < 2 || n < 2 || m > 32767 || n > 32767 || grid.size() != unsigned(m) * unsigned(n)) {
      drop("POLYLINE mesh whose vertices do not fill its M x N grid");
      return;
    }
    OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
    setCommon(mesh.get(), r);
    place(mesh.get(), r);
    mesh->setGrid(OdInt16(m), OdInt16(n), grid);
    const int type = r.integer(75);
    // Only the types 5, 6 and 8 are mapped; any other value leaves the mesh's surface type as
    // created.
    if (type == 5 || type == 6 || type == 8)
      mesh->setPolyMeshType(type == 5 ? OdDb::kQuadSurfaceMesh : type == 6 ? OdDb::kCubicSurfaceMesh : OdDb::kBezierSurfaceMesh);
    if (flags & 1) mesh->makeMClosed();
    if (flags & 32) mesh->makeNClosed();
    // Surface densities are clamped to 0 to 200 before the narrowing cast, so a large file value
    // cannot wrap round in OdInt16.
    if (r.find(73)) mesh->setMSurfaceDensity(OdInt16(std::max(0, std::min(200, r.integer(73)))));
    if (r.find(74)) mesh->setNSurfaceDensity(OdInt16(std::max(0, std::min(200, r.integer(74)))));
    return;
  }
  // A curve- or spline-fitted polyline keeps the file's vertices, the fit
  // ones (70: 1 curve fit, 8 spline fit) and the frame (16) alike.
  const int type = r.integer(75);
  // Flag 8 makes a 3D polyline; its vertex types are set only when the spline-fit flag 4 is on,
  // with 16 meaning control and 8 meaning fit.
  if (flags & 8) {
    OdDb3dPolylinePtr e = OdDb3dPolyline::createObject();
    setCommon(e.get(), r);
    place(e.get(), r);
    if (flags & 1) e->makeClosed();
    for (const FxDxfGroups& v : m_vertices) {
      const int vflags = v.integer(70);
      OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
      setCommon(vertex.get(), v);
      vertex->setPosition(v.point(10));
      if (flags & 4)
        vertex->setVertexType(vflags & 16 ? OdDb::k3dControlVertex : vflags & 8 ? OdDb::k3dFitVertex : OdDb::k3dSimpleVertex);
      requestHandle(v);
      e->appendVertex(vertex.get());
    }
    // A spline-fitted 3D polyline with a type other than 5 or 6 keeps the poly type it was created
    // with.
    if ((flags & 4) && (type == 5 || type == 6)) e->setPolyType(type == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly);
    return;
  }
  OdDb2dPolylinePtr e = OdDb2dPolyline::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d normal = r.normal();
  e->setNormal(normal);
  e->setElevation(r.real(30));
  e->setThickness(r.real(39));
  if (flags & 128) e->setLinetypeGenerationOn();
  place(e.get(), r);
  if (flags & 1) e->makeClosed();
  // The header's 40 and 41 are the defaults for any vertex that gives no width of its own.
  const double startWidth = r.real(40), endWidth = r.real(41);
  for (const FxDxfGroups& v : m_vertices) {
    const int vflags = v.integer(70);
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    setCommon(vertex.get(), v);
    vertex->setPosition(v.point(10));
    vertex->setStartWidth(v.real(40, startWidth));
    vertex->setEndWidth(v.real(41, endWidth));
    vertex->setBulge(v.real(42));
    // The spline-fit flag 4 is tested before the curve-fit flag 2, so a polyline with both is
    // treated as spline fitted.
    if (flags & 4)
      vertex->setVertexType(vflags & 16 ? OdDb::k2dSplineCtlVertex : vflags & 8 ? OdDb::k2dSplineFitVertex : OdDb::k2dVertex);
    else if (flags & 2)
      vertex->setVertexType(vflags & 1 ? OdDb::k2dCurveFitVertex : OdDb::k2dVertex);
    requestHandle(v);
    e->appendVertex(vertex.get());
  }
  // With flag 4, any type other than 5 becomes a cubic spline.
  if (flags & 4)
    e->setPolyType(type == 5 ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly);
  else if (flags & 2)
    e->setPolyType(OdDb::k2dFitCurvePoly);
}

// TRACE and SOLID: four corners in the object's plane and a thickness.
template <class T>
void FxDxfReader::addFourCorners(const DL_TraceData& data) {
  // The record's corners are in the object's plane, so each is carried to world coordinates by wcs
  // using the record's normal.
  const FxDxfGroups& r = closing();
  OdSmartPtr<T> e = T::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  for (int i = 0; i < 4; ++i) e->setPointAt(OdUInt16(i), wcs(OdGePoint3d(data.x[i], data.y[i], data.z[i]), n));
  e->setThickness(data.thickness);
  place(e.get(), r);
}

void FxDxfReader::addTrace(const DL_TraceData& data) { addFourCorners<OdDbTrace>(data); }

void FxDxfReader::addSolid(const DL_SolidData& data) { addFourCorners<OdDbSolid>(data); }

void FxDxfReader::add3dFace(const DL_3dFaceData& data) {
  const FxDxfGroups& r = closing();
  OdDbFacePtr e = OdDbFace::createObject();
  setCommon(e.get(), r);
  for (int i = 0; i < 4; ++i) e->setVertexAt(OdUInt16(i), OdGePoint3d(data.x[i], data.y[i], data.z[i]));
  // Bits 0 to 3 of 70 hide edges 0 to 3; for example 5 hides edges 0 and 2.
  const int hidden = r.integer(70);
  for (int i = 0; i < 4; ++i)
    if (hidden & (1 << i)) e->makeEdgeInvisibleAt(OdUInt16(i));
  place(e.get(), r);
}

// A MESH: its subdivision level (91), its points (92, then 10s) and faces
// (93, then 90s: each face its size and its point indices). Crease edges
// are not kept. A mesh the drawing refuses stays skipped.
void FxDxfReader::addMesh(const FxDxfGroups& r) {
  // The cursor reads forward through the groups; without a 91 or a 92, nothing is placed and
  // nothing is counted.
  GroupCursor at(r);
  std::string_view value;
  if (!at.next(91, &value)) return;
  const int level = toInt(value);
  if (!at.next(92, &value)) return;
  const long points = toInt(value);
  OdGePoint3dArray vertices;
  // The loop stops early if fewer 10s follow, and the size check below then refuses the mesh.
  for (long i = 0; i < points && at.next(10, &value); ++i) {
    const double x = toReal(value);
    const double y = at.real(20), z = at.real(30);
    vertices.append(OdGePoint3d(x, y, z));
  }
  OdInt32Array faces;
  // The face list is flat: each face gives its size, then its point indices, so a triangle 0 1 2
  // takes the four entries 3, 0, 1, 2.
  const long entries = at.next(93, &value) ? toInt(value) : 0;
  for (long i = 0; i < entries && at.next(90, &value); ++i) faces.append(OdInt32(toInt(value)));
  OdDbSubDMeshPtr e = OdDbSubDMesh::createObject();
  setCommon(e.get(), r);
  if (points < 1 || long(vertices.size()) != points || long(faces.size()) != entries ||
      e->setSubDMesh(vertices, faces, std::max(0, level)) != eOk) {
    drop("MESH whose points or faces do not add up");
    return;  // counted as skipped
  }
  if (r.integer(95) > 0) drop("MESH crease edges");
  place(e.get(), r);
}

// An MLINE: its scale (40), justification (70) and vertices (11); its style
// by the handle 340 once the OBJECTS section is read, else by its name (2).
// A closed multiline or one whose vertices the drawing refuses is counted.
void FxDxfReader::addMline(const FxDxfGroups& r) {
  OdDbMlinePtr e = OdDbMline::createObject();
  setCommon(e.get(), r);
  if (e->setScale(r.real(40, 1.0)) != eOk) drop("MLINE scale");
  const int justification = r.integer(70);
  if (justification >= 0 && justification <= 2) e->setJustification(Mline::MlineJustification(justification));
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first == 11 && e->appendSeg(r.pointFrom(&i)) != eOk) drop("MLINE vertex");
  }
  if (r.integer(71) & 2) drop("MLINE closed");
  const OdDbObjectId id = place(e.get(), r);
  // The style is resolved later by linkMlineStyles, once the OBJECTS records and dictionary keys
  // are known, so it has to run after the OBJECTS section is read.
  m_mlineStyles.push_back({id, FxDxfHandleValue(r.text(340)), r.text(2)});
}

// A multiline's style: the drawing's style of that name, or one made from
// the file's MLINESTYLE record (its element offsets, 49, and fill, 70 bit 1).
void FxDxfReader::linkMlineStyles() {
  for (const MlineStyleLink& link : m_mlineStyles) {
    const auto record = m_objects.find(link.handle);
    const auto key = m_dictionaryKeys.find(link.handle);
    // A name is looked for first as the dictionary key of the handle, then in group 2 of the
    // MLINESTYLE record, and last as the MLINE's own group 2.
    const std::string name = key != m_dictionaryKeys.end() ? key->second
                             : record != m_objects.end() ? record->second.text(2)
                                                         : link.name;
    if (name.empty()) {
      drop("MLINE whose style is not in the file");
      continue;
    }
    // A style of that name already in the drawing is reused as it is, and the file's record is
    // ignored.
    OdDbObjectId style = namedObject(L"ACAD_MLINESTYLE", od(name));
    if (style.isNull()) {
      OdDbMlineStylePtr made = OdDbMlineStyle::createObject();
      made->setName(od(name));
      if (record != m_objects.end()) {
        for (const std::pair<int, std::string_view>& g : record->second.groups)
          if (g.first == 49 && made->addElement(toReal(g.second)) != eOk) drop("MLINESTYLE element");
        made->setFilled((record->second.integer(70) & 1) != 0);
      }
      // A style with no elements from the file is given two, at offsets 0.5 and -0.5.
      if (made->numElements() == 0) {
        made->addElement(0.5);
        made->addElement(-0.5);
        drop("MLINESTYLE without elements (given two)");
      }
      style = odSetNamedObject(m_db, OdString(L"ACAD_MLINESTYLE"), od(name), made.get());
    }
    OdDbObjectPtr mline = link.mline.safeOpenObject(OdDb::kForWrite);
    if (OdDbMline::cast(mline.get())->setStyle(style) != eOk) drop("MLINE style");
  }
  // Clearing the links means a second call links nothing again.
  m_mlineStyles.clear();
}
