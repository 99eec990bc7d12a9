#include "DbDimension.h"

#include "DbDatabase.h"
#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbDimension, OdDbEntity, NEWOBJ_CONSTR)

namespace {
const OdDimVarValues kInitial;

template <class Value>
bool differs(const Value& a, const Value& b) {
  return !(a == b);
}

template <class Value>
void writeOverride(OdDbDwgFiler* f, const std::optional<Value>& value) {
  f->wrBool(value.has_value());
  if (value) odWriteDimVar(f, *value);
}
}  // namespace

OdDbDimStyleTableRecordPtr OdDbDimension::style() const {
  OdDbObjectPtr record = m_style.openObject();
  return OdDbDimStyleTableRecord::cast(record.get());
}

#define OD_DIMVAR_DEFINE_ACCESSORS(Type, name, Name, initial, kind)             \
  Type OdDbDimension::dim##name() const {                                       \
    const std::optional<Type>& own = odReadField(this, m_overrides.name);       \
    if (own) return *own;                                                       \
    OdDbDimStyleTableRecordPtr s = style();                                     \
    return s.get() ? s->dim##name() : kInitial.name;                            \
  }                                                                             \
  void OdDbDimension::setDim##name(const Type& value) {                         \
    odWriteField(this, m_overrides.name, std::optional<Type>(value));           \
  }
OD_DIMVAR_DEFS(OD_DIMVAR_DEFINE_ACCESSORS)
#undef OD_DIMVAR_DEFINE_ACCESSORS

OdDbObjectId OdDbDimension::dimensionStyle() const { return odReadField(this, m_style); }
void OdDbDimension::setDimensionStyle(const OdDbObjectId& id) { odWriteField(this, m_style, id); }

void OdDbDimension::getDimstyleData(OdDbDimStyleTableRecord* record) const {
  assertReadEnabled();
  if (!record) throw OdError(eInvalidInput);
#define OD_DIMVAR_COPY(Type, name, Name, initial, kind) record->setDim##name(dim##name());
  OD_DIMVAR_DEFS(OD_DIMVAR_COPY)
#undef OD_DIMVAR_COPY
}

void OdDbDimension::setDimstyleData(const OdDbDimStyleTableRecord* record) {
  assertWriteEnabled();
  if (!record) throw OdError(eInvalidInput);
  OdDbDimStyleTableRecordPtr own = style();
  Overrides taken;
#define OD_DIMVAR_TAKE(Type, name, Name, initial, kind)                     \
  {                                                                         \
    const Type value = record->dim##name();                                 \
    const Type base = own.get() ? own->dim##name() : kInitial.name;         \
    if (differs(value, base)) taken.name = value;                    \
  }
  OD_DIMVAR_DEFS(OD_DIMVAR_TAKE)
#undef OD_DIMVAR_TAKE
#define OD_DIMVAR_STORE(Type, name, Name, initial, kind) odStoreField(m_overrides.name, taken.name);
  OD_DIMVAR_DEFS(OD_DIMVAR_STORE)
#undef OD_DIMVAR_STORE
}

void OdDbDimension::setDimstyleData(const OdDbObjectId& recordId) {
  OdDbObjectPtr object = recordId.openObject();
  OdDbDimStyleTableRecordPtr record = OdDbDimStyleTableRecord::cast(object.get());
  if (record.isNull()) throw OdError(eInvalidInput);
  setDimstyleData(record.get());
}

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

void OdDbDimension::subSetDatabaseDefaults(OdDbDatabase* db) {
  OdDbEntity::subSetDatabaseDefaults(db);
  if (db) odStoreField(m_style, db->getDIMSTYLE());
}

void OdDbDimension::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
#define OD_DIMVAR_WRITE(Type, name, Name, initial, kind) writeOverride(f, m_overrides.name);
  OD_DIMVAR_DEFS(OD_DIMVAR_WRITE)
#undef OD_DIMVAR_WRITE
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
