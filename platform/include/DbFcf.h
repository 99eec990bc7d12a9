// Geometric tolerance frames: a text of frames at a location, oriented by a
// normal and a direction, drawn with a dimension style and overrides of its
// variables of their own.
#pragma once

#include "DbDimStyleTableRecord.h"
#include "DbEntity.h"

class OdDbFcf : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbFcf);

public:
  OD_DIMVAR_DEFS(OD_DIMVAR_DECLARE_ACCESSORS)

  OdDbObjectId dimensionStyle() const;
  void setDimensionStyle(const OdDbObjectId& style);
  void getDimstyleData(OdDbDimStyleTableRecord* record) const;
  void setDimstyleData(const OdDbDimStyleTableRecord* record);

  OdGePoint3d location() const;
  void setLocation(const OdGePoint3d& point);
  // The frames' contents in the tolerance codes ("{\Fgdt;j}%%v0.1").
  OdString text() const;
  void setText(const OdString& text);
  OdGeVector3d normal() const;
  OdGeVector3d direction() const;
  void setOrientation(const OdGeVector3d& normal, const OdGeVector3d& direction);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:
  OdDimVarOverrides m_overrides;
  OdDbObjectId m_style;
  OdGePoint3d m_location;
  OdString m_text;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
};
typedef OdSmartPtr<OdDbFcf> OdDbFcfPtr;
