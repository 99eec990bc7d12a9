// Leaders: a line or spline through vertices, with an arrowhead at the first
// and a hook line at the last, drawn with a dimension style and overrides of
// its variables of their own.
#pragma once

#include "DbDimStyleTableRecord.h"
#include "DbEntity.h"
#include "GeCurve3d.h"

class OdDbLeader : public OdDbCurve {
  ODRX_DECLARE_MEMBERS(OdDbLeader);

public:
  OD_DIMVAR_DEFS(OD_DIMVAR_DECLARE_ACCESSORS)

  OdDbObjectId dimensionStyle() const;
  void setDimensionStyle(const OdDbObjectId& style);
  // The effective values of every variable, written into the record.
  void getDimstyleData(OdDbDimStyleTableRecord* record) const;
  // Overrides wherever the record differs from the leader's style.
  void setDimstyleData(const OdDbDimStyleTableRecord* record);

  int numVertices() const;
  // eInvalidIndex is thrown for an index that names no vertex.
  OdGePoint3d vertexAt(int index) const;
  // False, and nothing changed, for an index that names no vertex.
  bool setVertexAt(int index, const OdGePoint3d& point);
  bool appendVertex(const OdGePoint3d& point);

  bool isSplined() const;
  void setToSplineLeader();
  void setToStraightLeader();
  bool hasArrowHead() const;
  void enableArrowHead();
  void disableArrowHead();
  bool hasHookLine() const;
  void setHasHookLine(bool hook);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& normal);
  // The direction the annotation at the leader's end reads in.
  OdGeVector3d annotationXDir() const;
  void setAnnotationXDir(const OdGeVector3d& direction);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  // New leaders take the drawing's dimension style.
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:
  OdDimVarOverrides m_overrides;
  OdDbObjectId m_style;
  OdGePoint3dArray m_vertices;
  bool m_splined = false;
  bool m_arrowHead = true;
  bool m_hookLine = false;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_xDir = OdGeVector3d::kXAxis;
};
typedef OdSmartPtr<OdDbLeader> OdDbLeaderPtr;
