#include "DbHatch.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, NEWOBJ_CONSTR)

double OdDbHatch::patternAngle() const { return odReadField(this, m_patternAngle); }
void OdDbHatch::setPatternAngle(double value) { odWriteField(this, m_patternAngle, value); }
double OdDbHatch::patternScale() const { return odReadField(this, m_patternScale); }
void OdDbHatch::setPatternScale(double value) { odWriteField(this, m_patternScale, value); }
bool OdDbHatch::associative() const { return odReadField(this, m_associative); }
void OdDbHatch::setAssociative(bool value) { odWriteField(this, m_associative, value); }
OdGePoint2d OdDbHatch::originPoint() const { return odReadField(this, m_origin); }
void OdDbHatch::setOriginPoint(const OdGePoint2d& value) { odWriteField(this, m_origin, value); }

OdDbHatch::HatchPatternType OdDbHatch::patternType() const { return odReadField(this, m_patternType); }
OdString OdDbHatch::patternName() const { return odReadField(this, m_patternName); }
void OdDbHatch::setPattern(HatchPatternType type, const OdString& name) {
  assertWriteEnabled();
  odStoreField(m_patternType, type);
  odStoreField(m_patternName, name);
}

int OdDbHatch::numLoops() const { return int(odReadField(this, m_loops).size()); }
OdInt32 OdDbHatch::loopTypeAt(int index) const {
  assertReadEnabled();
  if (index < 0 || index >= int(m_loops.size())) throw OdError(eInvalidIndex);
  return m_loops[index].type;
}
void OdDbHatch::getLoopAt(int index, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const {
  assertReadEnabled();
  if (index < 0 || index >= int(m_loops.size())) throw OdError(eInvalidIndex);
  vertices = m_loops[index].vertices;
  bulges = m_loops[index].bulges;
}
void OdDbHatch::appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges) {
  assertWriteEnabled();
  m_loops.push_back({loopType, vertices, bulges});
}

OdResult OdDbHatch::getArea(double& area) const {
  assertReadEnabled();
  area = 0.0;
  for (const Loop& loop : m_loops) {
    const double enclosed = std::fabs(odgeClosedOutlineArea(loop.vertices, loop.bulges));
    area += (loop.type & (kExternal | kOutermost)) ? enclosed : -enclosed;
  }
  return eOk;
}

void OdDbHatch::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrInt(m_patternType);
  f->wrString(m_patternName);
  f->wrDouble(m_patternAngle);
  f->wrDouble(m_patternScale);
  f->wrBool(m_associative);
  f->wrPoint2d(m_origin);
  for (const Loop& loop : m_loops) {
    f->wrInt(loop.type);
    f->wrInt(loop.vertices.size());
    for (const OdGePoint2d& p : loop.vertices) f->wrPoint2d(p);
    f->wrInt(loop.bulges.size());
    for (double b : loop.bulges) f->wrDouble(b);
  }
}
