// Heavy polylines and their vertices. A vertex is an entity of its own,
// owned by its polyline, opened through its id and reached through the
// polyline's vertex iterator. The owner must be in a database before
// vertices are appended to it.
#pragma once

#include "DbEntity.h"
#include "GeExtents.h"

#include <vector>

namespace OdDb {
enum Vertex2dType { k2dVertex = 0, k2dCurveFitVertex = 1, k2dSplineFitVertex = 2, k2dSplineCtlVertex = 3 };
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}  // namespace OdDb

// Walks a list of owned objects in order, skipping erased ones.
class OdDbObjectIterator : public OdRxObject {
public:
  explicit OdDbObjectIterator(const OdArray<OdDbObjectId>& ids = OdArray<OdDbObjectId>()) : m_ids(ids) {}
  void start(bool atBeginning = true);
  bool done() const { return m_pos >= m_ids.size(); }
  void step();
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_ids[m_pos]; }
  OdDbEntityPtr entity(OdDb::OpenMode mode = OdDb::kForRead) const;

private:
  void skipErased();
  OdArray<OdDbObjectId> m_ids;
  unsigned m_pos = 0;
};
typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;

class OdDbVertex : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbVertex);
};
typedef OdSmartPtr<OdDbVertex> OdDbVertexPtr;

// A vertex of a 2D polyline, in the polyline's plane: x and y are its own,
// z is the polyline's elevation.
class OdDb2dVertex : public OdDbVertex {
  ODRX_DECLARE_MEMBERS(OdDb2dVertex);

public:
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& p);
  double startWidth() const;
  // Widths are finite and not negative.
  OdResult setStartWidth(double w);
  double endWidth() const;
  OdResult setEndWidth(double w);
  double bulge() const;
  OdResult setBulge(double b);
  OdDb::Vertex2dType vertexType() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  friend class OdDb2dPolyline;
  friend class OdDbHeavyPolyline;
  OdGePoint3d m_position;
  double m_startWidth = 0.0, m_endWidth = 0.0, m_bulge = 0.0;
  OdDb::Vertex2dType m_type = OdDb::k2dVertex;
};
typedef OdSmartPtr<OdDb2dVertex> OdDb2dVertexPtr;

// What the vertices of 3D polylines and meshes share: a WCS position. Not a
// class of its own in the drawing.
class OdDbPositionedVertex : public OdDbVertex {
public:
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& p);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_position;
};

class OdDb3dPolylineVertex : public OdDbPositionedVertex {
  ODRX_DECLARE_MEMBERS(OdDb3dPolylineVertex);

public:
  OdDb::Vertex3dType vertexType() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  friend class OdDbHeavyPolyline;
  OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};
typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;

// The owned sub-entities of an entity, in order. Not a class of its own in
// the drawing: the polylines and meshes keep one each.
class OdDbSubentityList {
public:
  // Makes `sub` database-resident, owned by `owner`, at `index` (the end
  // when past it).
  OdResult insertAt(OdDbObject* owner, unsigned index, OdDbEntity* sub);
  OdResult append(OdDbObject* owner, OdDbEntity* sub) { return insertAt(owner, m_ids.size(), sub); }
  // Erases the object and forgets it.
  void eraseAt(unsigned index);
  const OdArray<OdDbObjectId>& ids() const { return m_ids; }
  unsigned size() const { return m_ids.size(); }
  OdDbObjectIteratorPtr iterator() const;
  // Each one opened for the change (read, upgraded, downgraded after).
  void forEach(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg) const;
  // The ids and every sub-entity's fields, so an owner's snapshot covers them.
  void dwgOut(OdDbDwgFiler* filer) const;

private:
  OdArray<OdDbObjectId> m_ids;
};

// What 2D and 3D polylines share: vertices of their own, the closed flag
// and distances along the drawn segments. Not a class of its own in the
// drawing.
class OdDbHeavyPolyline : public OdDbCurve {
public:
  OdDbObjectIteratorPtr vertexIterator() const;
  bool isClosed() const override;
  void makeClosed();
  void makeOpen();
  // Along the drawn vertices: every one but spline frame vertices.
  OdResult getStartPoint(OdGePoint3d& p) const override;
  OdResult getEndPoint(OdGePoint3d& p) const override;
  OdResult getEndParam(double& param) const;
  OdResult getDistAtParam(double param, double& dist) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  // The drawn vertices in WCS.
  virtual OdGePoint3dArray drawnPoints() const = 0;
  // Lengths of the drawn segments, the closing one included.
  virtual std::vector<double> segmentLengths() const = 0;
  void forEachSubentity(void (*apply)(OdDbEntity* sub, const void* arg), const void* arg) override;
  // Erases the generated vertices and makes frame vertices plain again.
  template <class V, class Type>
  void straightenAs(Type plain, Type frame, Type generated, Type alsoGenerated);
  // Straightens, makes the vertices the frame and appends `segments` fit
  // vertices per frame span; place(v, p) puts a new fit vertex at p.
  template <class V, class Type, class Place>
  void fitSpline(int degree, OdInt16 segments, Type frame, Type fit, Place place);

  OdDbSubentityList m_vertices;
  bool m_closed = false;
};

class OdDb2dPolyline : public OdDbHeavyPolyline {
  ODRX_DECLARE_MEMBERS(OdDb2dPolyline);

public:
  // The vertex takes the polyline's elevation.
  OdResult appendVertex(OdDb2dVertex* vertex);

  OdDb::Poly2dType polyType() const;
  // Drops generated vertices; the defining ones become plain vertices again.
  void straighten();
  // Adds one curve-fit vertex on a smooth curve between each pair of
  // defining vertices.
  void curveFit();
  // The defining vertices become the spline's frame; `segments` fit vertices
  // per frame span follow them. Quadratic or cubic only, at least one segment.
  OdResult splineFit(OdDb::Poly2dType type, OdInt16 segments);

  bool isLinetypeGenerationOn() const;
  void setLinetypeGenerationOn();
  void setLinetypeGenerationOff();
  double elevation() const;
  void setElevation(double elevation);
  OdGeVector3d normal() const;
  // A zero vector is refused.
  OdResult setNormal(const OdGeVector3d& normal);
  double thickness() const;
  void setThickness(double t);

  // Bulges included; the area is the one the outline encloses when closed.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  OdGePoint3dArray drawnPoints() const override;
  std::vector<double> segmentLengths() const override;

private:
  struct Drawn {
    OdGePoint3d point;  // in the plane
    double bulge;
  };
  std::vector<Drawn> drawn() const;
  OdDb::Poly2dType m_type = OdDb::k2dSimplePoly;
  bool m_plinegen = false;
  double m_elevation = 0.0, m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDb2dPolyline> OdDb2dPolylinePtr;

class OdDb3dPolyline : public OdDbHeavyPolyline {
  ODRX_DECLARE_MEMBERS(OdDb3dPolyline);

public:
  OdResult appendVertex(OdDb3dPolylineVertex* vertex);

  OdDb::Poly3dType polyType() const;
  void straighten();
  // Quadratic or cubic only, at least one segment per frame span.
  OdResult splineFit(OdDb::Poly3dType type, OdInt16 segments);

  // The area of the outline projected on its best-fitting plane.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  OdGePoint3dArray drawnPoints() const override;
  std::vector<double> segmentLengths() const override;

private:
  OdDb::Poly3dType m_type = OdDb::k3dSimplePoly;
};
typedef OdSmartPtr<OdDb3dPolyline> OdDb3dPolylinePtr;

// Points of a B-spline of the given degree over a frame, clamped to its end
// points, `segments` per frame span.
OdGePoint3dArray odSampleBSpline(const OdGePoint3dArray& frame, int degree, int segments);
