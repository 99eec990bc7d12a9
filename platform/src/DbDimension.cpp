/*
 * Resolves each dimension variable in three layers: the dimension's own optional override, else
 * its style record's value, else a shared default set. getDimstyleData flattens these layers into
 * a caller's record, and setDimstyleData turns a record back into overrides that keep only the
 * values differing from the current style. The helpers are free functions, so any class with
 * m_overrides and m_style can reuse them.
 */
#include "DbDimension.h"

#include "DbDatabase.h"
#include "DbDimVarOwner.h"

ODRX_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, NEWOBJ_CONSTR)

const OdDimVarValues& odDimVarInitial() {
  // Built once, on first use, from OdDimVarValues' default constructor.
  static const OdDimVarValues initial;
  return initial;
}

// Callers treat a null result as no style and fall back to the defaults.
OdDbDimStyleTableRecordPtr odOpenDimStyle(const OdDbObjectId& style) {
  OdDbObjectPtr record = style.openObject();
  return OdDbDimStyleTableRecord::cast(record.get());
}

// A null record throws. E.g. a variable with no override and a style value of 2 is written as 2.
void odEffectiveDimVars(const OdDimVarOverrides& own, const OdDbObjectId& styleId, OdDbDimStyleTableRecord* record) {
  if (!record) throw OdError(eInvalidInput);
  OdDbDimStyleTableRecordPtr style = odOpenDimStyle(styleId);
#define OD_DIMVAR_COPY(Type, name, Name, initial, kind) \
  record->setDim##name(own.name ? *own.name : style.get() ? style->dim##name() : odDimVarInitial().name);
  OD_DIMVAR_DEFS(OD_DIMVAR_COPY)
#undef OD_DIMVAR_COPY
}

// A variable becomes an override only where the record differs from the style, or from the
// defaults when the style can't be opened: style value 1 and record 2 give override 2, while
// record 1 gives none.
OdDimVarOverrides odDimVarsTaken(const OdDbDimStyleTableRecord* record, const OdDbObjectId& styleId) {
  if (!record) throw OdError(eInvalidInput);
  OdDbDimStyleTableRecordPtr style = odOpenDimStyle(styleId);
  OdDimVarOverrides taken;
#define OD_DIMVAR_TAKE(Type, name, Name, initial, kind)                              \
  {                                                                                  \
    const Type value = record->dim##name();                                          \
    const Type base = style.get() ? style->dim##name() : odDimVarInitial().name;     \
    if (!(value == base)) taken.name = value;                                        \
  }
  OD_DIMVAR_DEFS(OD_DIMVAR_TAKE)
#undef OD_DIMVAR_TAKE
  return taken;
}

void odStoreDimVarOverrides(OdDimVarOverrides& own, const OdDimVarOverrides& taken) {
#define OD_DIMVAR_STORE(Type, name, Name, initial, kind) odStoreField(own.name, taken.name);
  OD_DIMVAR_DEFS(OD_DIMVAR_STORE)
#undef OD_DIMVAR_STORE
}

// Each variable writes a presence flag and then its value only when set.
void odWriteDimVarOverrides(OdDbDwgFiler* f, const OdDimVarOverrides& own) {
#define OD_DIMVAR_WRITE(Type, name, Name, initial, kind) \
  f->wrBool(own.name.has_value());                       \
  if (own.name) odWriteDimVar(f, *own.name);
  OD_DIMVAR_DEFS(OD_DIMVAR_WRITE)
#undef OD_DIMVAR_WRITE
}

#define OD_DIMVAR_OWNER OdDbDimension
OD_DIMVAR_DEFS(OD_DIMVAR_DEFINE_OWNER_ACCESSORS)
#undef OD_DIMVAR_OWNER

OdDbObjectId OdDbDimension::dimensionStyle() const { return odReadField(this, m_style); }
void OdDbDimension::setDimensionStyle(const OdDbObjectId& id) { odWriteField(this, m_style, id); }

void OdDbDimension::getDimstyleData(OdDbDimStyleTableRecord* record) const {
  assertReadEnabled();
  odEffectiveDimVars(m_overrides, m_style, record);
}

// Overrides are rebuilt against m_style as it is now, so values equal to the style clear their
// overrides; a later setDimensionStyle does not recompute them.
void OdDbDimension::setDimstyleData(const OdDbDimStyleTableRecord* record) {
  assertWriteEnabled();
  odStoreDimVarOverrides(m_overrides, odDimVarsTaken(record, m_style));
}

// Throws eInvalidInput when the id doesn't open to a dimension style record.
void OdDbDimension::setDimstyleData(const OdDbObjectId& recordId) {
  OdDbObjectPtr object = recordId.openObject();
  OdDbDimStyleTableRecordPtr record = OdDbDimStyleTableRecord::cast(object.get());
  if (record.isNull()) throw OdError(eInvalidInput);
  setDimstyleData(record.get());
}

// Both values land in this dimension's overrides, not in its style.
void OdDbDimension::setBgrndTxtColor(const OdCmColor& color, OdInt16 mode) {
  setDimtfillclr(color);
  setDimtfill(mode);
}

OdGePoint3d OdDbDimension::textPosition() const { return odReadField(this, m_textPosition); }
void OdDbDimension::setTextPosition(const OdGePoint3d& p) { odWriteField(this, m_textPosition, p); }
void OdDbDimension::useSetTextPosition() { odWriteField(this, m_defaultTextPosition, false); }
bool OdDbDimension::isUsingDefaultTextPosition() const { return odReadField(this, m_defaultTextPosition); }
double OdDbDimension::textRotation() const { return odReadField(this, m_textRotation); }
void OdDbDimension::setTextRotation(double r) { odWriteField(this, m_textRotation, r); }
OdString OdDbDimension::dimensionText() const { return odReadField(this, m_dimensionText); }
void OdDbDimension::setDimensionText(const OdString& t) { odWriteField(this, m_dimensionText, t); }
// The base class measures nothing and returns 0.
double OdDbDimension::getMeasurement() const {
  assertReadEnabled();
  return 0.0;
}
bool OdDbDimension::inspection() const { return odReadField(this, m_inspection); }
void OdDbDimension::setInspection(bool on) { odWriteField(this, m_inspection, on); }
int OdDbDimension::inspectionFrame() const { return odReadField(this, m_inspectionFrame); }
void OdDbDimension::setInspectionFrame(int frame) { odWriteField(this, m_inspectionFrame, frame); }
bool OdDbDimension::isConstraintObject() const { return odReadField(this, m_constraintObject); }
void OdDbDimension::setConstraintObject(bool c) { odWriteField(this, m_constraintObject, c); }
bool OdDbDimension::isConstraintDynamic() const { return odReadField(this, m_constraintDynamic); }
void OdDbDimension::setConstraintDynamic(bool dynamic) { odWriteField(this, m_constraintDynamic, dynamic); }

// getDIMSTYLE may build the dimension style table on first use.
void OdDbDimension::subSetDatabaseDefaults(OdDbDatabase* db) {
  OdDbEntity::subSetDatabaseDefaults(db);
  if (db) odStoreField(m_style, db->getDIMSTYLE());
}

// Overrides come before the style id and the text fields; a reader must follow this order.
void OdDbDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  odWriteDimVarOverrides(f, m_overrides);
  f->wrId(m_style);
  f->wrPoint3d(m_textPosition);
  f->wrBool(m_defaultTextPosition);
  f->wrDouble(m_textRotation);
  f->wrString(m_dimensionText);
  f->wrBool(m_inspection);
  f->wrInt(m_inspectionFrame);
  f->wrBool(m_constraintObject);
  f->wrBool(m_constraintDynamic);
}
