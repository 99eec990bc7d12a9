// What the heavy polylines and the sub-entity list share in their
// implementation: opening owned objects for a change, the look of generated
// vertices, segment counts, and the fitting templates of OdDbHeavyPolyline.
#pragma once

#include "DbHeavyPolyline.h"
#include "DbFields.h"
#include "GeNurbs.h"

namespace oddb_heavy {
// Opens the object for a change: for read, upgraded, and back afterwards.
template <class T, class F>
void change(const OdDbObjectId& id, F&& f) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  OdSmartPtr<T> typed = T::cast(obj.get());
  if (typed.isNull()) return;
  const bool wasWritable = typed->isWriteEnabled();
  if (!wasWritable) typed->upgradeOpen();
  f(typed.get());
  if (!wasWritable) typed->downgradeOpen();
}

template <class T>
OdSmartPtr<T> openAs(const OdDbObjectId& id) {
  OdDbObjectPtr obj = id.openObject(OdDb::kForRead);
  return T::cast(obj.get());
}

// Generated vertices look like their polyline.
inline void adoptLook(OdDbEntity* vertex, const OdDbEntity* owner) {
  vertex->setDatabaseDefaults(owner->database());
  vertex->setColor(owner->color(), false);
  vertex->setLayer(owner->layerId(), false, true);
  vertex->setLinetype(owner->linetypeId(), false);
}

// Segments between n drawn vertices: one fewer than the vertices, or as
// many when the outline is closed.
inline size_t segmentCount(size_t n, bool closed) { return n < 2 ? 0 : (closed ? n : n - 1); }
}  // namespace oddb_heavy

template <class V, class Type>
void OdDbHeavyPolyline::straightenAs(Type plain, Type frame, Type generated, Type alsoGenerated) {
  for (unsigned i = m_vertices.size(); i-- > 0;) {
    OdSmartPtr<V> v = oddb_heavy::openAs<V>(m_vertices.ids()[i]);
    if (v.isNull()) continue;
    const Type type = v->m_type;
    v = nullptr;
    if (type == generated || type == alsoGenerated)
      m_vertices.eraseAt(i);
    else if (type == frame)
      oddb_heavy::change<V>(m_vertices.ids()[i], [plain](V* d) { d->m_type = plain; });
  }
}

template <class V, class Type, class Place>
void OdDbHeavyPolyline::fitSpline(int degree, OdInt16 segments, Type frame, Type fit, Place place) {
  OdGePoint3dArray points;
  for (const OdDbObjectId& id : m_vertices.ids())
    oddb_heavy::change<V>(id, [&](V* v) {
      v->m_type = frame;
      points.append(v->position());
    });
  if (m_closed && points.size() > 2) points.append(points.first());
  for (const OdGePoint3d& p : odSampleBSpline(points, degree, segments)) {
    OdSmartPtr<V> v = V::createObject();
    oddb_heavy::adoptLook(v.get(), this);
    place(v.get(), p);
    v->m_type = fit;
    m_vertices.append(this, v.get());
  }
}
