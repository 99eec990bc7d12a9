// Dimensions: the common base of every dimension class.
#pragma once

#include "DbEntity.h"

class OdDbDimension : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbDimension);

public:
  // A dynamic constraint dimension is drawn by the constraint system; its
  // display properties are not the user's to change.
  bool isConstraintDynamic() const;
  void setConstraintDynamic(bool dynamic);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  bool m_constraintDynamic = false;
};
typedef OdSmartPtr<OdDbDimension> OdDbDimensionPtr;
