// Surfaces: the isoline densities every surface has, and the ones made by
// extruding, lofting, revolving, sweeping or from a planar outline.
#pragma once

#include "DbSimpleEntities.h"

class OdDbSurface : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbSurface);

public:
  // Isolines shown along U and V, 0 to 2047.
  OdUInt16 uIsolineDensity() const;
  OdResult setUIsolineDensity(OdUInt16 density);
  OdUInt16 vIsolineDensity() const;
  OdResult setVIsolineDensity(OdUInt16 density);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdUInt16 m_uIsolines = 4, m_vIsolines = 4;
};
typedef OdSmartPtr<OdDbSurface> OdDbSurfacePtr;

class OdDbPlaneSurface : public OdDbSurface {
  ODRX_DECLARE_MEMBERS(OdDbPlaneSurface);

public:
  // Takes the region's outline.
  OdResult createFromRegion(const OdDbRegion* region);
  OdResult getGeomExtents(OdGeExtents3d& extents) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbPlanarLoop m_loop;
};
typedef OdSmartPtr<OdDbPlaneSurface> OdDbPlaneSurfacePtr;

// How a profile is carried along a path or a vector.
class OdDbSweepOptions {
public:
  // Taper of an extrusion, strictly between -90 and 90 degrees.
  double draftAngle() const { return m_draftAngle; }
  void setDraftAngle(double a) { m_draftAngle = a; }
  // Rotation of the profile about the path.
  double alignAngle() const { return m_alignAngle; }
  void setAlignAngle(double a) { m_alignAngle = a; }
  // Scale at the end of the path; positive.
  double scaleFactor() const { return m_scaleFactor; }
  void setScaleFactor(double s) { m_scaleFactor = s; }
  double twistAngle() const { return m_twistAngle; }
  void setTwistAngle(double a) { m_twistAngle = a; }
  bool bank() const { return m_bank; }
  void setBank(bool b) { m_bank = b; }
  bool isValid() const;
  void write(OdDbDwgFiler* filer) const;

private:
  double m_draftAngle = 0.0, m_alignAngle = 0.0, m_scaleFactor = 1.0, m_twistAngle = 0.0;
  bool m_bank = false;
};

class OdDbExtrudedSurface : public OdDbSurface {
  ODRX_DECLARE_MEMBERS(OdDbExtrudedSurface);

public:
  // The extrusion vector; its length is the height.
  OdGeVector3d getSweepVec() const;
  OdResult setSweepVec(const OdGeVector3d& v);
  double getHeight() const;
  // Keeps the direction; the height must not be zero.
  OdResult setHeight(double height);
  void getSweepOptions(OdDbSweepOptions& options) const;
  OdResult setSweepOptions(const OdDbSweepOptions& options);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdGeVector3d m_sweepVec = OdGeVector3d::kZAxis;
  OdDbSweepOptions m_options;
};
typedef OdSmartPtr<OdDbExtrudedSurface> OdDbExtrudedSurfacePtr;

class OdDbSweptSurface : public OdDbSurface {
  ODRX_DECLARE_MEMBERS(OdDbSweptSurface);

public:
  void getSweepOptions(OdDbSweepOptions& options) const;
  OdResult setSweepOptions(const OdDbSweepOptions& options);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbSweepOptions m_options;
};
typedef OdSmartPtr<OdDbSweptSurface> OdDbSweptSurfacePtr;

// How a loft passes through its cross sections.
class OdDbLoftOptions {
public:
  enum NormalOption { kNoNormal = 0, kFirstNormal = 1, kLastNormal = 2, kEndsNormal = 3, kAllNormal = 4,
                      kUseDraftAngles = 5 };
  bool ruled() const { return m_ruled; }
  void setRuled(bool r) { m_ruled = r; }
  bool closed() const { return m_closed; }
  void setClosed(bool c) { m_closed = c; }
  NormalOption normal() const { return m_normal; }
  void setNormal(NormalOption n) { m_normal = n; }
  bool isValid() const { return m_normal >= kNoNormal && m_normal <= kUseDraftAngles; }
  void write(OdDbDwgFiler* filer) const;

private:
  bool m_ruled = false, m_closed = false;
  NormalOption m_normal = kNoNormal;
};

class OdDbLoftedSurface : public OdDbSurface {
  ODRX_DECLARE_MEMBERS(OdDbLoftedSurface);

public:
  int numCrossSections() const;
  int numGuideCurves() const;
  // Counts of the curves the loft was made from.
  OdResult setCurveCounts(int crossSections, int guideCurves);
  void getLoftOptions(OdDbLoftOptions& options) const;
  OdResult setLoftOptions(const OdDbLoftOptions& options);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  int m_crossSections = 2, m_guideCurves = 0;
  OdDbLoftOptions m_options;
};
typedef OdSmartPtr<OdDbLoftedSurface> OdDbLoftedSurfacePtr;

class OdDbRevolvedSurface : public OdDbSurface {
  ODRX_DECLARE_MEMBERS(OdDbRevolvedSurface);

public:
  // Not zero, at most a full turn either way.
  double getRevolveAngle() const;
  OdResult setRevolveAngle(double angle);
  OdGePoint3d getAxisPnt() const;
  OdResult setAxisPnt(const OdGePoint3d& p);
  OdGeVector3d getAxisVec() const;
  // Stored normalised; a zero vector is refused.
  OdResult setAxisVec(const OdGeVector3d& v);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  double m_angle = Oda2PI;
  OdGePoint3d m_axisPoint;
  OdGeVector3d m_axisVec = OdGeVector3d::kYAxis;
};
typedef OdSmartPtr<OdDbRevolvedSurface> OdDbRevolvedSurfacePtr;
