// Block references: insertions of a block definition.
#pragma once

#include "DbAttribute.h"
#include "DbSubentities.h"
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

  // The attributes the reference owns, in order (erased ones passed over).
  OdDbObjectIteratorPtr attributeIterator() const;
  // Makes the attribute database-resident, owned by the reference (which
  // must be in a database and open for write); its id, null on failure.
  OdDbObjectId appendAttribute(OdDbAttribute* attribute);

  // The reference's fields followed by its attributes'.
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbSubentityList m_attributes;
  OdDbObjectId m_blockId;
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
typedef OdSmartPtr<OdDbBlockReference> OdDbBlockReferencePtr;
