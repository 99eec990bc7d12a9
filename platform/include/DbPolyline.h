// Lightweight polylines.
#pragma once

#include "DbEntity.h"
#include "GeCurve3d.h"

// Lightweight polyline: 2D vertices in its own coordinate system at its
// elevation, each with the bulge and widths of the segment that starts there.
// A non-zero constant width stands for every segment's widths.
class OdDbPolyline : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbPolyline);

public:
  enum SegType { kLine = 0, kArc = 1, kCoincident = 2, kPoint = 3, kEmpty = 4 };

  unsigned int numVerts() const;
  // Inserts before index (numVerts() appends).
  OdResult addVertexAt(unsigned int index, const OdGePoint2d& point, double bulge = 0.0, double startWidth = 0.0,
                       double endWidth = 0.0);
  OdResult removeVertexAt(unsigned int index);
  // The vertex in world coordinates.
  OdResult getPointAt(unsigned int index, OdGePoint3d& point) const;
  OdResult getPointAt(unsigned int index, OdGePoint2d& point) const;
  OdResult setPointAt(unsigned int index, const OdGePoint2d& point);
  OdResult getBulgeAt(unsigned int index, double& bulge) const;
  OdResult setBulgeAt(unsigned int index, double bulge);
  OdResult getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
  OdResult setWidthsAt(unsigned int index, double startWidth, double endWidth);
  double getConstantWidth() const;
  void setConstantWidth(double width);

  bool isClosed() const override;
  void setClosed(bool closed);
  bool hasPlinegen() const;
  void setPlinegen(bool plinegen);
  double elevation() const;
  void setElevation(double elevation);
  double thickness() const;
  void setThickness(double thickness);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);

  // The segment from the vertex at index to the next one (to the first from
  // the last of a closed polyline), in world coordinates.
  SegType segType(unsigned int index) const;
  OdResult getLineSegAt(unsigned int index, OdGeLineSeg3d& segment) const;
  OdResult getArcSegAt(unsigned int index, OdGeCircArc3d& arc) const;

  OdResult getStartPoint(OdGePoint3d& point) const override;
  OdResult getEndPoint(OdGePoint3d& point) const override;
  // Of the figure the polyline bounds; an open one is closed by a straight line.
  OdResult getArea(double& area) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Vertex {
    OdGePoint2d point;
    double bulge, startWidth, endWidth;
  };
  OdGePoint3d toWorld(const OdGePoint2d& p) const;
  unsigned int nextIndex(unsigned int index) const;
  std::vector<Vertex> m_vertices;
  double m_constantWidth = 0.0, m_elevation = 0.0, m_thickness = 0.0;
  bool m_closed = false, m_plinegen = false;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;
