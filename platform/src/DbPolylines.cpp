/*
 * Heavy 2D and 3D polylines whose vertices are separate database objects, owned through an
 * OdDbSubentityList of ids. Reading a vertex opens it by id. Changing one goes through the change
 * helper, which opens it for read and upgrades it only for the edit. Fitting starts with
 * straighten, which erases generated vertices and turns frame vertices back into plain ones.
 * curveFit then inserts a smoothed point after each defining vertex, while splineFit marks every
 * vertex as a frame vertex and appends samples of a clamped B-spline. Drawn geometry (end points,
 * lengths, area) skips frame vertices.
 */
#include "DbDatabase.h"
#include "DbPolylines.h"
#include "GeArrays.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbVertex, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb2dVertex, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb3dPolylineVertex, OdDbVertex, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb2dPolyline, OdDbCurve, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDb3dPolyline, OdDbCurve, NEWOBJ_CONSTR)

namespace {
// Rejects NaN, infinities and negative values; zero is allowed.
bool isWidth(double w) { return std::isfinite(w) && w >= 0.0; }

// Opens the object for a change: for read, upgraded, and back afterwards.
template <class T, class F>
void change(const OdDbObjectId& id, F&& f) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  OdSmartPtr<T> typed = T::cast(obj.get());
  if (typed.isNull()) return;
  // openObject leaves an already open object in its current mode, so this tells whether the caller
  // holds it for write. Only then are the upgrade and downgrade skipped, which leaves the caller's
  // mode as it was. Ids that fail to open, or that are not T, skip f without notice.
  const bool wasWritable = typed->isWriteEnabled();
  if (!wasWritable) typed->upgradeOpen();
  f(typed.get());
  if (!wasWritable) typed->downgradeOpen();
}

template <class T>
OdSmartPtr<T> openAs(const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  // Null when the open fails or the object is not a T.
  return T::cast(obj.get());
}

// Generated vertices look like their polyline.
void adoptLook(OdDbEntity* vertex, const OdDbEntity* owner) {
  vertex->setDatabaseDefaults(owner->database());
  vertex->setColor(owner->color(), false);
  vertex->setLayer(owner->layerId(), false, true);
  vertex->setLinetype(owner->linetypeId(), false);
}

// Length of a segment with a bulge (tan of a quarter of the swept angle;
// positive counter-clockwise).
double segmentLength(const OdGePoint3d& a, const OdGePoint3d& b, double bulge) {
  // Example: a chord of 2 with bulge 1 gives theta π, radius 2/(2·sin(π/2)) = 1 and length π. A
  // zero bulge or coincident points give the chord.
  const double chord = a.distanceTo(b);
  if (bulge == 0.0 || chord == 0.0) return chord;
  const double theta = 4.0 * std::atan(std::fabs(bulge));
  return chord / (2.0 * std::sin(theta / 2.0)) * theta;
}


// Segments between n drawn vertices: one fewer than the vertices, or as
// many when the outline is closed.
size_t segmentCount(size_t n, bool closed) { return n < 2 ? 0 : (closed ? n : n - 1); }

// A point on the smooth curve through four consecutive points, halfway
// between the middle two.
OdGePoint3d smoothMidpoint(const OdGePoint3d& p0, const OdGePoint3d& p1, const OdGePoint3d& p2,
                           const OdGePoint3d& p3) {
  // The weights 9/16 and -1/16 sum to 1. Equally spaced collinear values 0, 1, 2, 3 give 1.5,
  // exactly between the middle two.
  OdGeVector3d v = (p1.asVector() + p2.asVector()) * (9.0 / 16.0) - (p0.asVector() + p3.asVector()) * (1.0 / 16.0);
  return OdGePoint3d(v.x, v.y, v.z);
}
}  // namespace

OdGePoint3dArray odSampleBSpline(const OdGePoint3dArray& frame, int degree, int segments) {
  const int n = int(frame.size());
  // With fewer than two points, or fewer than one segment, the input comes back unchanged.
  if (n < 2 || segments < 1) return frame;
  // The degree is clamped to 1..n-1, so two points always sample a straight line, whatever degree
  // is asked for.
  const int d = std::max(1, std::min(degree, n - 1));
  std::vector<double> knots(n + d + 1);
  // Clamped uniform knots: n=4, d=3 gives 0,0,0,0,1,1,1,1, a single Bézier span; n=5, d=2 gives
  // 0,0,0,1,2,3,3,3.
  for (int i = 0; i < int(knots.size()); ++i) knots[i] = std::clamp(i - d, 0, n - d);
  // Gives total+1 points, with u spread evenly from 0 to n-d: n=4 with segments=2 gives 7 points.
  const int total = segments * (n - 1);
  OdGePoint3dArray out;
  for (int k = 0; k <= total; ++k) {
    const double u = double(n - d) * k / total;
    int s = d;
    while (s < n - 1 && knots[s + 1] <= u) ++s;
    std::vector<OdGeVector3d> pts(d + 1);
    for (int j = 0; j <= d; ++j) pts[j] = frame[j + s - d].asVector();
    for (int r = 1; r <= d; ++r)
      for (int j = d; j >= r; --j) {
        const int i = j + s - d;
        const double span = knots[i + d - r + 1] - knots[i];
        // Each de Boor pass blends neighbouring points by alpha. A zero-width knot span takes
        // alpha 0 rather than dividing by zero.
        const double alpha = span > 0 ? (u - knots[i]) / span : 0.0;
        pts[j] = pts[j - 1] * (1.0 - alpha) + pts[j] * alpha;
      }
    // pts[d] is the curve point at u. Clamped knots make the first and last samples equal the
    // first and last frame points.
    out.append(OdGePoint3d(pts[d].x, pts[d].y, pts[d].z));
  }
  return out;
}

// Iterator --------------------------------------------------------------------

void OdDbObjectIterator::start(bool atBeginning) {
  // start(false) puts the position at the end, so done() is true at once.
  m_pos = atBeginning ? 0 : m_ids.size();
  skipErased();
}

void OdDbObjectIterator::step() {
  // Stepping at the end stays at the end.
  if (!done()) ++m_pos;
  skipErased();
}

// Erased ids are passed over, so iteration never yields an erased object.
void OdDbObjectIterator::skipErased() {
  while (!done() && m_ids[m_pos].isErased()) ++m_pos;
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode) const {
  // Null when the open fails or the object is not an entity.
  OdDbObjectPtr obj = objectId().openObject(mode);
  return OdDbEntity::cast(obj.get());
}

// Owned sub-entities ----------------------------------------------------------

OdResult OdDbSubentityList::insertAt(OdDbObject* owner, unsigned index, OdDbEntity* sub) {
  OdDbDatabase* db = owner ? owner->database() : nullptr;
  // The owner must belong to a database, and the sub-entity must not already be database-resident;
  // it is then added with the owner as its owner.
  if (!db || !sub || sub->isDBRO()) return eInvalidInput;
  OdDbObjectId id = db->addOdDbObject(sub, owner->objectId());
  // An index past the end appends.
  m_ids.insertAt(std::min(index, m_ids.size()), id);
  return eOk;
}

void OdDbSubentityList::eraseAt(unsigned index) {
  // The index must be below the list's size. The entity is erased in the database before its id
  // leaves the list.
  change<OdDbEntity>(m_ids[index], [](OdDbEntity* e) { e->erase(); });
  m_ids.removeAt(index);
}

OdDbObjectIteratorPtr OdDbSubentityList::iterator() const {
  OdDbObjectIteratorPtr it(new OdRxObjectImpl<OdDbObjectIterator>(m_ids), kOdRxObjAttach);
  // The iterator begins at the first id that is not erased.
  it->start();
  return it;
}

void OdDbSubentityList::forEach(void (*apply)(OdDbEntity*, const void*), const void* arg) const {
  // Each entity is open for write while apply runs; ids that do not open as entities are skipped.
  for (const OdDbObjectId& id : m_ids) change<OdDbEntity>(id, [&](OdDbEntity* e) { apply(e, arg); });
}

void OdDbSubentityList::dwgOut(OdDbDwgFiler* f) const {
  // The count comes first, then each id followed by the fields of the object it opens; an id that
  // does not open writes only its handle.
  f->wrInt(m_ids.size());
  for (const OdDbObjectId& id : m_ids) {
    f->wrId(id);
    OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
    if (obj.get()) obj->dwgOutFields(f);
  }
}

// Vertices --------------------------------------------------------------------

OdGePoint3d OdDb2dVertex::position() const {
  assertReadEnabled();
  return m_position;
}
void OdDb2dVertex::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  // z is left alone; the 2D polyline keeps it at its elevation through appendVertex and
  // setElevation.
  m_position.x = p.x;
  m_position.y = p.y;
}
double OdDb2dVertex::startWidth() const {
  assertReadEnabled();
  return m_startWidth;
}
OdResult OdDb2dVertex::setStartWidth(double w) {
  assertWriteEnabled();
  // Only finite, non-negative widths are stored; anything else returns eInvalidInput and keeps the
  // old value.
  if (!isWidth(w)) return eInvalidInput;
  m_startWidth = w;
  return eOk;
}
double OdDb2dVertex::endWidth() const {
  assertReadEnabled();
  return m_endWidth;
}
OdResult OdDb2dVertex::setEndWidth(double w) {
  assertWriteEnabled();
  if (!isWidth(w)) return eInvalidInput;
  m_endWidth = w;
  return eOk;
}
double OdDb2dVertex::bulge() const {
  assertReadEnabled();
  return m_bulge;
}
OdResult OdDb2dVertex::setBulge(double b) {
  assertWriteEnabled();
  if (!std::isfinite(b)) return eInvalidInput;
  m_bulge = b;
  return eOk;
}
OdDb::Vertex2dType OdDb2dVertex::vertexType() const {
  assertReadEnabled();
  return m_type;
}
void OdDb2dVertex::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  f->wrPoint3d(m_position);
  f->wrDouble(m_startWidth);
  f->wrDouble(m_endWidth);
  f->wrDouble(m_bulge);
  f->wrInt(m_type);
}

OdGePoint3d OdDbPositionedVertex::position() const {
  assertReadEnabled();
  return m_position;
}
void OdDbPositionedVertex::setPosition(const OdGePoint3d& p) {
  assertWriteEnabled();
  m_position = p;
}
void OdDbPositionedVertex::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbVertex::dwgOutFields(f);
  f->wrPoint3d(m_position);
}

OdDb::Vertex3dType OdDb3dPolylineVertex::vertexType() const {
  assertReadEnabled();
  return m_type;
}
void OdDb3dPolylineVertex::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbPositionedVertex::dwgOutFields(f);
  f->wrInt(m_type);
}

// Both polylines --------------------------------------------------------------

OdDbObjectIteratorPtr OdDbHeavyPolyline::vertexIterator() const {
  assertReadEnabled();
  return m_vertices.iterator();
}
bool OdDbHeavyPolyline::isClosed() const {
  assertReadEnabled();
  return m_closed;
}
void OdDbHeavyPolyline::makeClosed() {
  assertWriteEnabled();
  m_closed = true;
}
void OdDbHeavyPolyline::makeOpen() {
  assertWriteEnabled();
  m_closed = false;
}
OdResult OdDbHeavyPolyline::getStartPoint(OdGePoint3d& p) const {
  const OdGePoint3dArray points = drawnPoints();
  if (points.isEmpty()) return eDegenerateGeometry;
  p = points.first();
  return eOk;
}
OdResult OdDbHeavyPolyline::getEndPoint(OdGePoint3d& p) const {
  const OdGePoint3dArray points = drawnPoints();
  if (points.isEmpty()) return eDegenerateGeometry;
  // A closed polyline ends where it starts.
  p = m_closed ? points.first() : points.last();
  return eOk;
}
OdResult OdDbHeavyPolyline::getEndParam(double& param) const {
  // The end parameter equals the segment count: 3 drawn vertices give 2.0 when open and 3.0 when
  // closed.
  param = double(segmentLengths().size());
  return eOk;
}
OdResult OdDbHeavyPolyline::getDistAtParam(double param, double& dist) const {
  const std::vector<double> lengths = segmentLengths();
  // Writing !(param >= 0.0) also rejects NaN.
  if (!(param >= 0.0) || param > double(lengths.size())) return eInvalidInput;
  dist = 0.0;
  // Example: lengths [3,4] with param 1.5 give 3·1 + 4·0.5 = 5.
  for (size_t i = 0; i < lengths.size() && double(i) < param; ++i) dist += lengths[i] * std::min(1.0, param - i);
  return eOk;
}
void OdDbHeavyPolyline::forEachSubentity(void (*apply)(OdDbEntity*, const void*), const void* arg) {
  m_vertices.forEach(apply, arg);
}
void OdDbHeavyPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbCurve::dwgOutFields(f);
  f->wrBool(m_closed);
  m_vertices.dwgOut(f);
}

template <class V, class Type>
void OdDbHeavyPolyline::straightenAs(Type plain, Type frame, Type generated, Type alsoGenerated) {
  // Runs from last to first, so erasing at i shifts only ids that have already been visited.
  for (unsigned i = m_vertices.size(); i-- > 0;) {
    OdSmartPtr<V> v = openAs<V>(m_vertices.ids()[i]);
    if (v.isNull()) continue;
    const Type type = v->m_type;
    // Drops this reference before the erase or retype. With only the database holding the vertex,
    // release returns it to not-open, and change then opens it afresh.
    v = nullptr;
    // Generated vertices are erased, frame vertices become plain, and plain ones are left
    // untouched.
    if (type == generated || type == alsoGenerated)
      m_vertices.eraseAt(i);
    else if (type == frame)
      change<V>(m_vertices.ids()[i], [plain](V* d) { d->m_type = plain; });
  }
}

template <class V, class Type, class Place>
void OdDbHeavyPolyline::fitSpline(int degree, OdInt16 segments, Type frame, Type fit, Place place) {
  OdGePoint3dArray points;
  for (const OdDbObjectId& id : m_vertices.ids())
    change<V>(id, [&](V* v) {
      // Every existing vertex becomes a frame vertex, and their positions form the spline's
      // control points.
      v->m_type = frame;
      points.append(v->position());
    });
  // A closed polyline with more than two points repeats its first point to close the frame, so 4
  // points become 5.
  if (m_closed && points.size() > 2) points.append(points.first());
  for (const OdGePoint3d& p : odSampleBSpline(points, degree, segments)) {
    OdSmartPtr<V> v = V::createObject();
    adoptLook(v.get(), this);
    place(v.get(), p);
    v->m_type = fit;
    // Samples are appended after all the frame vertices, each as a fit vertex that looks like the
    // polyline.
    m_vertices.append(this, v.get());
  }
}

// 2D polyline -----------------------------------------------------------------

OdResult OdDb2dPolyline::appendVertex(OdDb2dVertex* vertex) {
  assertWriteEnabled();
  if (!vertex) return eInvalidInput;
  // The vertex's z is forced to the polyline's elevation before it joins.
  vertex->m_position.z = m_elevation;
  return m_vertices.append(this, vertex);
}

OdDb::Poly2dType OdDb2dPolyline::polyType() const {
  assertReadEnabled();
  return m_type;
}

void OdDb2dPolyline::straighten() {
  assertWriteEnabled();
  straightenAs<OdDb2dVertex>(OdDb::k2dVertex, OdDb::k2dSplineCtlVertex, OdDb::k2dCurveFitVertex,
                             OdDb::k2dSplineFitVertex);
  m_type = OdDb::k2dSimplePoly;
}

void OdDb2dPolyline::curveFit() {
  // straighten does the write check and resets the type to k2dSimplePoly. With fewer than two
  // vertices, the polyline is only straightened and keeps that type.
  straighten();
  const unsigned n = m_vertices.size();
  if (n < 2) return;
  std::vector<OdDb2dVertexPtr> defining;
  // All defining vertices are opened now, before any insertion changes the list.
  for (const OdDbObjectId& id : m_vertices.ids()) defining.push_back(openAs<OdDb2dVertex>(id));
  auto at = [&](long i) {
    // A closed polyline wraps its neighbours. An open one clamps them, so the end vertices repeat:
    // at(-1) is vertex 0.
    if (m_closed) return defining[(i + n) % n]->position();
    return defining[std::clamp(i, 0L, long(n) - 1)]->position();
  };
  // From the last span back, so the positions of earlier vertices hold.
  for (long i = long(m_closed ? n : n - 1) - 1; i >= 0; --i) {
    OdDb2dVertexPtr fit = OdDb2dVertex::createObject();
    adoptLook(fit.get(), this);
    fit->m_position = smoothMidpoint(at(i - 1), at(i), at(i + 1), at(i + 2));
    fit->m_position.z = m_elevation;
    // Both widths of the fit vertex take the end width of the defining vertex it follows.
    fit->m_startWidth = fit->m_endWidth = defining[i]->endWidth();
    fit->m_type = OdDb::k2dCurveFitVertex;
    m_vertices.insertAt(this, unsigned(i + 1), fit.get());
  }
  m_type = OdDb::k2dFitCurvePoly;
}

OdResult OdDb2dPolyline::splineFit(OdDb::Poly2dType type, OdInt16 segments) {
  assertWriteEnabled();
  // Only quadratic or cubic types with at least one segment are accepted; a rejection returns
  // before anything changes.
  if ((type != OdDb::k2dQuadSplinePoly && type != OdDb::k2dCubicSplinePoly) || segments < 1) return eInvalidInput;
  straighten();
  const double z = m_elevation;
  // Degree 2 for quadratic and 3 for cubic; each sample is placed at the polyline's elevation.
  fitSpline<OdDb2dVertex>(type == OdDb::k2dQuadSplinePoly ? 2 : 3, segments, OdDb::k2dSplineCtlVertex,
                          OdDb::k2dSplineFitVertex,
                          [z](OdDb2dVertex* v, const OdGePoint3d& p) { v->m_position = OdGePoint3d(p.x, p.y, z); });
  m_type = type;
  return eOk;
}

bool OdDb2dPolyline::isLinetypeGenerationOn() const {
  assertReadEnabled();
  return m_plinegen;
}
void OdDb2dPolyline::setLinetypeGenerationOn() {
  assertWriteEnabled();
  m_plinegen = true;
}
void OdDb2dPolyline::setLinetypeGenerationOff() {
  assertWriteEnabled();
  m_plinegen = false;
}
double OdDb2dPolyline::elevation() const {
  assertReadEnabled();
  return m_elevation;
}
void OdDb2dPolyline::setElevation(double elevation) {
  assertWriteEnabled();
  m_elevation = elevation;
  // Every vertex is moved to the new elevation, opened for write through change.
  for (const OdDbObjectId& id : m_vertices.ids())
    change<OdDb2dVertex>(id, [elevation](OdDb2dVertex* v) { v->m_position.z = elevation; });
}
OdGeVector3d OdDb2dPolyline::normal() const {
  assertReadEnabled();
  return m_normal;
}
OdResult OdDb2dPolyline::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  // Rejects zero-length and non-finite normals; only the unit vector is stored.
  if (n.isZeroLength() || !std::isfinite(n.length())) return eInvalidInput;
  m_normal = n.normal();
  return eOk;
}
double OdDb2dPolyline::thickness() const {
  assertReadEnabled();
  return m_thickness;
}
void OdDb2dPolyline::setThickness(double t) {
  assertWriteEnabled();
  m_thickness = t;
}

std::vector<OdDb2dPolyline::Drawn> OdDb2dPolyline::drawn() const {
  assertReadEnabled();
  std::vector<Drawn> out;
  for (const OdDbObjectId& id : m_vertices.ids()) {
    OdDb2dVertexPtr v = openAs<OdDb2dVertex>(id);
    // Spline frame vertices are skipped; fit and plain vertices are kept, in list order.
    if (v.get() && v->vertexType() != OdDb::k2dSplineCtlVertex) out.push_back({v->position(), v->bulge()});
  }
  return out;
}

OdResult OdDb2dPolyline::getArea(double& area) const {
  OdGePoint2dArray outline;
  OdGeDoubleArray bulges;
  for (const Drawn& d : drawn()) {
    outline.append(OdGePoint2d(d.point.x, d.point.y));
    bulges.append(d.bulge);
  }
  // The outline runs from the last drawn point back to the first, and each span uses the bulge of
  // the point that starts it; only x and y are used.
  area = std::fabs(odgeClosedOutlineArea(outline, bulges));
  return eOk;
}

OdGePoint3dArray OdDb2dPolyline::drawnPoints() const {
  // Drawn points lie in the normal's plane; this matrix lifts them to world coordinates.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal());
  OdGePoint3dArray points;
  for (const Drawn& d : drawn()) points.append(toWorld * d.point);
  return points;
}

std::vector<double> OdDb2dPolyline::segmentLengths() const {
  const std::vector<Drawn> pts = drawn();
  std::vector<double> lengths;
  for (size_t i = 0; i < segmentCount(pts.size(), m_closed); ++i)
    lengths.push_back(segmentLength(pts[i].point, pts[(i + 1) % pts.size()].point, pts[i].bulge));
  return lengths;
}

void OdDb2dPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbHeavyPolyline::dwgOutFields(f);
  f->wrInt(m_type);
  f->wrBool(m_plinegen);
  f->wrDouble(m_elevation);
  f->wrDouble(m_thickness);
  f->wrVector3d(m_normal);
}

// 3D polyline -----------------------------------------------------------------

OdResult OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* vertex) {
  assertWriteEnabled();
  // Unlike the 2D case, the vertex keeps its own z.
  return m_vertices.append(this, vertex);
}

OdDb::Poly3dType OdDb3dPolyline::polyType() const {
  assertReadEnabled();
  return m_type;
}

void OdDb3dPolyline::straighten() {
  assertWriteEnabled();
  // Both generated roles are k3dFitVertex.
  straightenAs<OdDb3dPolylineVertex>(OdDb::k3dSimpleVertex, OdDb::k3dControlVertex, OdDb::k3dFitVertex,
                                     OdDb::k3dFitVertex);
  m_type = OdDb::k3dSimplePoly;
}

OdResult OdDb3dPolyline::splineFit(OdDb::Poly3dType type, OdInt16 segments) {
  assertWriteEnabled();
  if ((type != OdDb::k3dQuadSplinePoly && type != OdDb::k3dCubicSplinePoly) || segments < 1) return eInvalidInput;
  straighten();
  fitSpline<OdDb3dPolylineVertex>(type == OdDb::k3dQuadSplinePoly ? 2 : 3, segments, OdDb::k3dControlVertex,
                                  OdDb::k3dFitVertex,
                                  [](OdDb3dPolylineVertex* v, const OdGePoint3d& p) { v->setPosition(p); });
  m_type = type;
  return eOk;
}


OdGePoint3dArray OdDb3dPolyline::drawnPoints() const {
  assertReadEnabled();
  OdGePoint3dArray out;
  for (const OdDbObjectId& id : m_vertices.ids()) {
    OdDb3dPolylineVertexPtr v = openAs<OdDb3dPolylineVertex>(id);
    // Control vertices are skipped; fit and plain vertices are kept, in list order.
    if (v.get() && v->vertexType() != OdDb::k3dControlVertex) out.append(v->position());
  }
  return out;
}

OdResult OdDb3dPolyline::getArea(double& area) const {
  const OdGePoint3dArray pts = drawnPoints();
  OdGeVector3d twice;
  for (unsigned i = 0; i < pts.size(); ++i)
    twice = twice + pts[i].asVector().crossProduct(pts[(i + 1) % pts.size()].asVector());
  area = twice.length() / 2.0;
  return eOk;
}

std::vector<double> OdDb3dPolyline::segmentLengths() const {
  const OdGePoint3dArray pts = drawnPoints();
  std::vector<double> lengths;
  for (size_t i = 0; i < segmentCount(pts.size(), m_closed); ++i)
    lengths.push_back(pts[unsigned(i)].distanceTo(pts[unsigned((i + 1) % pts.size())]));
  return lengths;
}

void OdDb3dPolyline::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbHeavyPolyline::dwgOutFields(f);
  f->wrInt(m_type);
}
