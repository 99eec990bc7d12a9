// Walking the vertices of an object one at a time: the "Vertex" row lists the
// numbers 1..n, and the per-vertex rows read the current vertex's zero-based
// index from the context variant. An index that names no vertex reads as
// empty and refuses every value.
#pragma once

#include "FxValues.h"

#pragma GCC visibility push(default)

namespace fx {

// The numbers 1..count as a choice list (value and tag i + 1), the first current.
CFxVariant VertexNumbers(long count);

// The vertex index of the context when it names one of `count` vertices.
inline bool VertexAt(const CFxVariant& context, long count, long& index) {
  index = VertexIndex(context);
  return index >= 0 && index < count;
}

// Accepts anything and changes nothing: choosing a vertex is the palette's business.
long SetVertexNumber(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                     const CFxVariant& context);

// Count(p) gives the number of vertices.
template <class T, auto Count>
CFxVariant GetVertexNumbers(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  OdSmartPtr<T> p = Readable<T>(object);
  return p.get() ? VertexNumbers(long(std::invoke(Count, p.get()))) : CFxVariant();
}

template <class T, auto Count>
Row VertexList(const char* category = kGeometry, const char* icon = "Geometry_Vertex") {
  return Row{category, QT_TRANSLATE_NOOP("property_types", "Vertex"), kCollection, &CFxPropertyType::kVertexGUID,
             icon, &GetVertexNumbers<T, Count>, &SetVertexNumber};
}

extern const CFxString* const kVertexGuid[3];  // X, Y, Z

// One UCS coordinate of the current vertex. PointAt(p, index) gives the WCS
// point; SetPointAt(p, index, point) stores one (nullptr: read-only).
template <class T, auto Count, auto PointAt, int Axis>
CFxVariant GetVertexCoordinate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  OdSmartPtr<T> p = Readable<T>(object);
  long index = 0;
  if (p.isNull() || !VertexAt(context, long(std::invoke(Count, p.get())), index)) return CFxVariant();
  OdGePoint3d point = std::invoke(PointAt, p.get(), index);
  return CFxVariant(ToUcs(object, point)[Axis], true);
}

template <class T, auto Count, auto PointAt, auto SetPointAt, int Axis>
long SetVertexCoordinate(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant& context) {
  OdSmartPtr<T> p = Writable<T>(object);
  long index = 0;
  if (p.isNull() || !IsFiniteDouble(value) || !VertexAt(context, long(std::invoke(Count, p.get())), index))
    return kFxSetRefused;
  OdGePoint3d point = ToUcs(object, std::invoke(PointAt, p.get(), index));
  if (point[Axis] == value.GetDouble()) return kFxSetApplied;
  point[Axis] = value.GetDouble();
  point = ToWcs(object, point);
  if constexpr (std::is_same_v<std::invoke_result_t<decltype(SetPointAt), T*, long, const OdGePoint3d&>, OdResult>) {
    return Result(std::invoke(SetPointAt, p.get(), index, point));
  } else {
    std::invoke(SetPointAt, p.get(), index, point);
    return kFxSetApplied;
  }
}

template <class T, auto Count, auto PointAt, auto SetPointAt, int Axis>
Row VertexCoordinate(const char* name, const char* icon, FxIsReadOnlyMethod readOnly = nullptr,
                     const char* category = kGeometry) {
  Row row{category, name, kDouble, kVertexGuid[Axis], icon, &GetVertexCoordinate<T, Count, PointAt, Axis>};
  if constexpr (!std::is_same_v<decltype(SetPointAt), std::nullptr_t>)
    row.set = &SetVertexCoordinate<T, Count, PointAt, SetPointAt, Axis>;
  row.readOnly = readOnly;
  return row;
}

}  // namespace fx

#pragma GCC visibility pop
