// Walking the vertices of an object one at a time: the "Vertex" row lists the
// numbers 1..n, and the per-vertex rows read the current vertex's zero-based
// index from the context variant. An index that names no vertex reads as
// empty and refuses every value.
#pragma once

#include "framework/FxValues.h"

#include "DbPolylines.h"

#pragma GCC visibility push(default)

namespace fx {

// The numbers 1..count as a choice list (value and tag i + 1), the first current.
CFxVariant VertexNumbers(long count);

// The vertex index of the context when it names one of `count` vertices.
inline bool VertexAt(const CFxVariant& context, long count, long& index) {
  index = VertexIndex(context);
  return index >= 0 && index < count;
}

// Accepts any value for an object it may write and changes nothing: choosing
// a vertex is the palette's business.
template <class T>
long SetVertexNumber(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return Writable<T>(object).get() ? fx::kApplied : fx::kRefused;
}

// Count(p) gives the number of vertices. Lists that show nothing when there
// are none (EmptyWhenNone) answer the empty variant then.
template <class T, auto Count, bool EmptyWhenNone = false>
CFxVariant GetVertexNumbers(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const long count = long(std::invoke(Count, p.get()));
  return EmptyWhenNone && count == 0 ? CFxVariant() : VertexNumbers(count);
}

template <class T, auto Count>
Row VertexList(const char* category = kGeometry, const char* icon = "Geometry_Vertex") {
  return Row{category, row::kVertex, kCollection, &CFxPropertyType::kVertexGUID,
             icon, &GetVertexNumbers<T, Count>, &SetVertexNumber<T>};
}

// The same walk over other points of an object (control points, fit points).
template <class T, auto Count>
Row PointList(const char* category, const char* name, const CFxString* customType, const char* icon) {
  return Row{category, name, kCollection, customType, icon, &GetVertexNumbers<T, Count, true>, &SetVertexNumber<T>};
}

extern const CFxString* const kVertexGuid[3];  // X, Y, Z

// Entities with four corners always have four vertices.
template <class T>
long FourVertices(const T*) {
  return 4;
}

// One UCS coordinate of the current vertex. PointAt(p, index) gives the WCS
// point, or PointAt(p, index, out) fills it in; SetPointAt(p, index, point)
// stores one (nullptr: read-only).
template <class T, auto Count, auto PointAt, int Axis>
CFxVariant GetVertexCoordinate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  auto p = Readable<T>(object);
  long index = 0;
  OdGePoint3d point;
  if (p.isNull() || !VertexAt(context, long(std::invoke(Count, p.get())), index) ||
      !detail::ReadInto<PointAt>(p.get(), point, index))
    return CFxVariant();
  return CFxVariant(ToUcs(object, point)[Axis], true);
}

template <class T, auto Count, auto PointAt, auto SetPointAt, int Axis>
long SetVertexCoordinate(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant& context) {
  auto p = Writable<T>(object);
  long index = 0;
  OdGePoint3d point;
  if (p.isNull() || !IsFiniteDouble(value) || !VertexAt(context, long(std::invoke(Count, p.get())), index) ||
      !detail::ReadInto<PointAt>(p.get(), point, index))
    return fx::kRefused;
  point = ToUcs(object, point);
  if (point[Axis] == value.GetDouble()) return fx::kApplied;
  point[Axis] = value.GetDouble();
  point = ToWcs(object, point);
  if constexpr (std::is_same_v<std::invoke_result_t<decltype(SetPointAt), T*, long, const OdGePoint3d&>, OdResult>) {
    return Result(std::invoke(SetPointAt, p.get(), index, point));
  } else {
    std::invoke(SetPointAt, p.get(), index, point);
    return fx::kApplied;
  }
}

// customType: the vertex coordinate type of the axis unless given.
template <class T, auto Count, auto PointAt, auto SetPointAt, int Axis>
Row VertexCoordinate(const char* name, const char* icon, FxIsReadOnlyMethod readOnly = nullptr,
                     const char* category = kGeometry, const CFxString* customType = nullptr) {
  Row row{category, name, kDouble, customType ? customType : kVertexGuid[Axis], icon,
          &GetVertexCoordinate<T, Count, PointAt, Axis>};
  if constexpr (!std::is_same_v<decltype(SetPointAt), std::nullptr_t>)
    row.set = &SetVertexCoordinate<T, Count, PointAt, SetPointAt, Axis>;
  row.readOnly = readOnly;
  return row;
}

// The current vertex's point: its X, Y and Z rows, or X and Y only for
// objects drawn in their own plane (`shown` 2). Custom types: the vertex
// coordinate types unless given (one per axis).
template <class T, auto Count, auto PointAt, auto SetPointAt>
Rows VertexPoint(const Axes& axes, FxIsReadOnlyMethod readOnly = nullptr, const char* category = kGeometry,
                 const CFxString* const* customTypes = kVertexGuid, int shown = 3) {
  Rows rows = {
      VertexCoordinate<T, Count, PointAt, SetPointAt, 0>(axes[0].name, axes[0].icon, readOnly, category, customTypes[0]),
      VertexCoordinate<T, Count, PointAt, SetPointAt, 1>(axes[1].name, axes[1].icon, readOnly, category, customTypes[1]),
      VertexCoordinate<T, Count, PointAt, SetPointAt, 2>(axes[2].name, axes[2].icon, readOnly, category, customTypes[2]),
  };
  rows.resize(size_t(shown));
  return rows;
}

// True when the current view of the active document looks straight at a
// plane with this normal: its UCS Z axis runs along the normal. False
// without a current view or with one that cannot tell its UCS.
bool FacesCurrentView(const OdGeVector3d& normal);

// Read-only test of the vertex coordinates of a planar object: a coordinate
// typed in the UCS of a view that looks at the plane askew would pull the
// vertex out of its plane.
template <class T, auto Normal>
bool IsOffViewPlane(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = Readable<T>(object);
  return p.isNull() || !FacesCurrentView(std::invoke(Normal, p.get()));
}

// Opens an owned object (a vertex) for a change: for read, upgraded just
// before the change and downgraded right after. An id that does not open as
// V gives eNotThatKindOfClass.
template <class V, class F>
OdResult ChangeSubObject(const OdDbObjectId& id, F&& change) {
  OdDbObjectPtr object = id.openObject(OdDb::kForRead);
  OdSmartPtr<V> v = V::cast(object.get());
  if (v.isNull()) return eNotThatKindOfClass;
  const bool wasWritable = v->isWriteEnabled();
  if (!wasWritable && v->upgradeOpen() != eOk) return eWasOpenForRead;
  OdResult result = eOk;
  if constexpr (std::is_same_v<std::invoke_result_t<F, V*>, OdResult>)
    result = change(v.get());
  else
    change(v.get());
  if (!wasWritable) v->downgradeOpen();
  return result;
}

// Vertices that are entities of their own, owned by T and reached through
// T::vertexIterator, stepping forward from the first. Only objects of class
// V that Counts accepts are numbered (face records, fit vertices are not).
template <class T, class V, bool (*Counts)(const V&) = nullptr>
struct SubVertices {
  typedef T Owner;
  static long Count(const T* owner) {
    long n = 0;
    for (OdDbObjectIteratorPtr it = owner->vertexIterator(); !it->done(); it->step())
      if (Numbered(it->objectId())) ++n;
    return n;
  }
  // The id of the vertex numbered `index` (from 0); null when there is none.
  static OdDbObjectId IdAt(const T* owner, long index) {
    if (index < 0) return OdDbObjectId();
    for (OdDbObjectIteratorPtr it = owner->vertexIterator(); !it->done(); it->step())
      if (Numbered(it->objectId()) && index-- == 0) return it->objectId();
    return OdDbObjectId();
  }
  // Open for read; null when there is none.
  static OdSmartPtr<V> OpenAt(const T* owner, long index) {
    OdDbObjectPtr object = IdAt(owner, index).openObject(OdDb::kForRead);
    return V::cast(object.get());
  }
  // The position of a vertex that keeps it in WCS.
  static OdGePoint3d PositionAt(const T* owner, long index) {
    OdSmartPtr<V> v = OpenAt(owner, index);
    return v.get() ? v->position() : OdGePoint3d();
  }
  static OdResult SetPositionAt(T* owner, long index, const OdGePoint3d& point) {
    return ChangeSubObject<V>(IdAt(owner, index), [&point](V* v) { v->setPosition(point); });
  }

private:
  static bool Numbered(const OdDbObjectId& id) {
    OdDbObjectPtr object = id.openObject(OdDb::kForRead);
    OdSmartPtr<V> v = V::cast(object.get());
    if constexpr (Counts == nullptr)
      return v.get() != nullptr;
    else
      return v.get() && Counts(*v);
  }
};

// The "Vertex" list and "Vertex X", "Vertex Y", "Vertex Z" of vertices kept
// in WCS.
template <class Vertices>
Rows VertexPointRows() {
  typedef typename Vertices::Owner T;
  return Table({
      VertexList<T, &Vertices::Count>(),
      VertexPoint<T, &Vertices::Count, &Vertices::PositionAt, &Vertices::SetPositionAt>(row::kVertexAxes),
  });
}

}  // namespace fx

#pragma GCC visibility pop
