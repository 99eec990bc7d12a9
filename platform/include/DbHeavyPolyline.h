// The common base of 2D and 3D polylines.
#pragma once

#include "DbSubentities.h"
#include "GeCurve3d.h"

#include <vector>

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
  OdResult getEndParam(double& param) const override;
  OdResult getDistAtParam(double param, double& dist) const override;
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
