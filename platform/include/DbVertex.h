// Vertices: entities of their own, owned by a heavy polyline or a mesh.
#pragma once

#include "DbEntity.h"

namespace OdDb {
enum Vertex2dType { k2dVertex = 0, k2dCurveFitVertex = 1, k2dSplineFitVertex = 2, k2dSplineCtlVertex = 3 };
enum Vertex3dType { k3dSimpleVertex = 0, k3dControlVertex = 1, k3dFitVertex = 2 };
}  // namespace OdDb

class OdDb2dPolyline;
class OdDbHeavyPolyline;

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
  void setVertexType(OdDb::Vertex2dType type);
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
  void setVertexType(OdDb::Vertex3dType type);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  friend class OdDbHeavyPolyline;
  OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};
typedef OdSmartPtr<OdDb3dPolylineVertex> OdDb3dPolylineVertexPtr;
