// Block references: insertions of a block definition.
#pragma once

#include "DbSymbolTable.h"
#include "DbTableStyle.h"

class OdDbBlockReference : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbBlockReference);

public:
  // The block definition (OdDbBlockTableRecord) this reference inserts.
  OdDbObjectId blockTableRecord() const;
  OdResult setBlockTableRecord(const OdDbObjectId& blockId);
  OdGePoint3d position() const;
  OdResult setPosition(const OdGePoint3d& position);
  OdGeScale3d scaleFactors() const;
  // Zero factors are refused.
  OdResult setScaleFactors(const OdGeScale3d& scale);
  double rotation() const;
  OdResult setRotation(double angle);
  OdGeVector3d normal() const;
  OdResult setNormal(const OdGeVector3d& normal);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbObjectId m_blockId;
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;
