// 3D polylines: vertices anywhere in space.
#pragma once

#include "DbHeavyPolyline.h"
#include "DbVertex.h"

namespace OdDb {
enum Poly3dType { k3dSimplePoly = 0, k3dQuadSplinePoly = 1, k3dCubicSplinePoly = 2 };
}  // namespace OdDb

class OdDb3dPolyline : public OdDbHeavyPolyline {
  ODRX_DECLARE_MEMBERS(OdDb3dPolyline);

public:
  OdResult appendVertex(OdDb3dPolylineVertex* vertex);

  OdDb::Poly3dType polyType() const;
  // The type alone: the vertices stay as they are.
  void setPolyType(OdDb::Poly3dType type);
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
