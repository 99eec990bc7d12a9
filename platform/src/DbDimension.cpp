#include "DbDimension.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, NEWOBJ_CONSTR)

bool OdDbDimension::isConstraintDynamic() const { return odReadField(this, m_constraintDynamic); }
void OdDbDimension::setConstraintDynamic(bool dynamic) { odWriteField(this, m_constraintDynamic, dynamic); }
void OdDbDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrBool(m_constraintDynamic);
}
