// 2D polylines: vertices in the plane of the normal, at the elevation.
#pragma once

#include "DbHeavyPolyline.h"
#include "DbVertex.h"

namespace OdDb {
enum Poly2dType { k2dSimplePoly = 0, k2dFitCurvePoly = 1, k2dQuadSplinePoly = 2, k2dCubicSplinePoly = 3 };
}  // namespace OdDb

class OdDb2dPolyline : public OdDbHeavyPolyline {
  ODRX_DECLARE_MEMBERS(OdDb2dPolyline);

public:
  // The vertex takes the polyline's elevation.
  OdResult appendVertex(OdDb2dVertex* vertex);

  OdDb::Poly2dType polyType() const;
  // The type alone: the vertices stay as they are (a polyline read from a
  // file brings its frame and fit vertices along).
  void setPolyType(OdDb::Poly2dType type);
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

  // Bulges included; an open polyline closes with a straight chord.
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
