// Multilines and the styles that give their element lines.
#pragma once

#include "DbEntity.h"
#include "DbMlineStyle.h"
#include "GeExtents.h"

namespace Mline {
enum MlineJustification { kTop = 0, kZero = 1, kBottom = 2 };
}

// Parallel element lines along a path of vertices. The element points at
// each vertex are built from the style, justification and scale when a
// vertex is added or moved: changing those settings alone leaves the built
// geometry as it was until the vertices are moved.
class OdDbMline : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbMline);

public:
  OdDbObjectId style() const;
  // The style must open as a multiline style; its offsets are taken.
  OdResult setStyle(const OdDbObjectId& styleId);
  Mline::MlineJustification justification() const;
  OdResult setJustification(Mline::MlineJustification justification);
  double scale() const;
  OdResult setScale(double scale);
  OdGeVector3d normal() const;

  int numVertices() const;
  OdGePoint3d vertexAt(int index) const;
  OdResult appendSeg(const OdGePoint3d& point);
  OdResult moveVertexAt(int index, const OdGePoint3d& point);
  // Where each element line passes the vertex, in element order.
  OdGePoint3dArray elementPointsAt(int index) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  void rebuild();
  OdDbObjectId m_style;
  OdArray<double> m_offsets{0.5, -0.5};
  Mline::MlineJustification m_justification = Mline::kTop;
  double m_scale = 1.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGePoint3dArray m_vertices;
  OdArray<OdGePoint3dArray> m_elementPoints;
};
typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;
