// Points, construction lines, three- and four-sided entities, shapes,
// regions and solids.
#pragma once

#include "DbEntity.h"
#include "GeExtents.h"

class OdDbPoint : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbPoint);

public:
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& p);
  double thickness() const;
  void setThickness(double t);
  OdGeVector3d normal() const;
  // A zero vector is refused.
  OdResult setNormal(const OdGeVector3d& n);
  // Angle of the point's X axis in its plane.
  double ecsRotation() const;
  void setEcsRotation(double angle);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_position;
  double m_thickness = 0.0, m_ecsRotation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbPoint> OdDbPointPtr;

// A line through a base point along a unit direction; rays run one way,
// construction lines both.
class OdDbUnboundedLine : public OdDbCurve {
public:
  OdGePoint3d basePoint() const;
  void setBasePoint(const OdGePoint3d& p);
  OdGeVector3d unitDir() const;
  // Stored normalised; a zero or endless vector is refused.
  OdResult setUnitDir(const OdGeVector3d& dir);
  OdResult getStartPoint(OdGePoint3d& p) const override;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_base;
  OdGeVector3d m_dir = OdGeVector3d::kXAxis;
};
typedef OdSmartPtr<OdDbUnboundedLine> OdDbUnboundedLinePtr;

class OdDbRay : public OdDbUnboundedLine {
  ODRX_DECLARE_MEMBERS(OdDbRay);
};
typedef OdSmartPtr<OdDbRay> OdDbRayPtr;

class OdDbXline : public OdDbUnboundedLine {
  ODRX_DECLARE_MEMBERS(OdDbXline);
};
typedef OdSmartPtr<OdDbXline> OdDbXlinePtr;

// A 3D face: four corners (the fourth equal to the third for a triangle)
// and the visibility of the edge that starts at each.
class OdDbFace : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbFace);

public:
  // Indices 0 to 3; others are eInvalidIndex.
  OdResult getVertexAt(OdUInt16 index, OdGePoint3d& p) const;
  OdResult setVertexAt(OdUInt16 index, const OdGePoint3d& p);
  OdResult isEdgeVisibleAt(OdUInt16 index, bool& visible) const;
  OdResult makeEdgeVisibleAt(OdUInt16 index);
  OdResult makeEdgeInvisibleAt(OdUInt16 index);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_corners[4];
  bool m_hidden[4] = {false, false, false, false};
};
typedef OdSmartPtr<OdDbFace> OdDbFacePtr;

// Filled four-cornered outlines in a plane: solids and traces.
class OdDbFourCornered : public OdDbEntity {
public:
  // Indices 0 to 3; others are eInvalidIndex.
  OdResult getPointAt(OdUInt16 index, OdGePoint3d& p) const;
  OdResult setPointAt(OdUInt16 index, const OdGePoint3d& p);
  double thickness() const;
  void setThickness(double t);
  OdGeVector3d normal() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_corners[4];
  double m_thickness = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

class OdDbSolid : public OdDbFourCornered {
  ODRX_DECLARE_MEMBERS(OdDbSolid);
};
typedef OdSmartPtr<OdDbSolid> OdDbSolidPtr;

class OdDbTrace : public OdDbFourCornered {
  ODRX_DECLARE_MEMBERS(OdDbTrace);
};
typedef OdSmartPtr<OdDbTrace> OdDbTracePtr;

// A shape of a shape file, placed like a text character.
class OdDbShape : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbShape);

public:
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& p);
  OdString name() const;
  OdResult setName(const OdString& name);
  // Size and width factor are positive; the obliquing angle lies within
  // 85 degrees either way.
  double size() const;
  OdResult setSize(double size);
  double rotation() const;
  OdResult setRotation(double angle);
  double widthFactor() const;
  OdResult setWidthFactor(double factor);
  double oblique() const;
  OdResult setOblique(double angle);
  double thickness() const;
  void setThickness(double t);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3d m_position;
  OdString m_name;
  double m_size = 1.0, m_rotation = 0.0, m_widthFactor = 1.0, m_oblique = 0.0, m_thickness = 0.0;
};
typedef OdSmartPtr<OdDbShape> OdDbShapePtr;

// A closed planar outline: its corners in order, the last joined to the first.
class OdDbPlanarLoop {
public:
  // At least three corners in one plane, not all on a line.
  OdResult set(const OdGePoint3dArray& corners);
  const OdGePoint3dArray& corners() const { return m_corners; }
  double area() const;
  double perimeter() const;
  OdGeExtents3d extents() const { return OdGeExtents3d().addPoints(m_corners); }

private:
  OdGePoint3dArray m_corners;
};

class OdDbRegion : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbRegion);

public:
  OdResult setLoop(const OdGePoint3dArray& corners);
  OdResult getLoop(OdGePoint3dArray& corners) const;
  OdResult getArea(double& area) const;
  OdResult getPerimeter(double& perimeter) const;
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbPlanarLoop m_loop;
};
typedef OdSmartPtr<OdDbRegion> OdDbRegionPtr;

// A solid kept as its box corners.
class OdDb3dSolid : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDb3dSolid);

public:
  // A box centred on the origin; the lengths are positive.
  OdResult createBox(double xLen, double yLen, double zLen);
  OdResult transformBy(const OdGeMatrix3d& m);
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGePoint3dArray m_corners;
};
typedef OdSmartPtr<OdDb3dSolid> OdDb3dSolidPtr;
