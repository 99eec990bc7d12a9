/*
 * Holds text laid along an arc: the string, its size and spacing, the arc's centre, normal, radius
 * and angle range, offsets and alignment, plus a text style. Plain setters store the value as
 * given, and the normal is stored as the vector returned by unitNormal. Size, scale, spacing,
 * radius and offsets go through odWriteFieldIf with a range check, and the setter returns its
 * result. New objects take the database's current text style.
 */
#include "DbArcAlignedText.h"

#include "DbDatabase.h"
#include "DbFields.h"
#include "DbTextGeometry.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbArcAlignedText, OdDbEntity, NEWOBJ_CONSTR)

using oddb_text::unitNormal;

OdString OdDbArcAlignedText::textString() const { return odReadField(this, m_string); }
OdGePoint3d OdDbArcAlignedText::center() const { return odReadField(this, m_center); }
OdGeVector3d OdDbArcAlignedText::normal() const { return odReadField(this, m_normal); }
OdDbObjectId OdDbArcAlignedText::textStyle() const { return odReadField(this, m_style); }
double OdDbArcAlignedText::startAngle() const { return odReadField(this, m_startAngle); }
void OdDbArcAlignedText::setStartAngle(double value) { odWriteField(this, m_startAngle, value); }
double OdDbArcAlignedText::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbArcAlignedText::setEndAngle(double value) { odWriteField(this, m_endAngle, value); }
double OdDbArcAlignedText::offsetFromArc() const { return odReadField(this, m_offsetFromArc); }
void OdDbArcAlignedText::setOffsetFromArc(double value) { odWriteField(this, m_offsetFromArc, value); }
OdDbArcAlignedText::Alignment OdDbArcAlignedText::alignment() const { return odReadField(this, m_alignment); }
void OdDbArcAlignedText::setAlignment(OdDbArcAlignedText::Alignment value) { odWriteField(this, m_alignment, value); }
double OdDbArcAlignedText::textSize() const { return odReadField(this, m_textSize); }
double OdDbArcAlignedText::xScale() const { return odReadField(this, m_xScale); }
double OdDbArcAlignedText::charSpacing() const { return odReadField(this, m_charSpacing); }
double OdDbArcAlignedText::radius() const { return odReadField(this, m_radius); }
double OdDbArcAlignedText::leftOffset() const { return odReadField(this, m_leftOffset); }
double OdDbArcAlignedText::rightOffset() const { return odReadField(this, m_rightOffset); }
OdResult OdDbArcAlignedText::setTextSize(double value) {
  // Height must be positive and finite; zero, negative, infinite or NaN values fail the check.
  // Scale and radius use the same check.
  return odWriteFieldIf(this, m_textSize, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setXScale(double value) {
  return odWriteFieldIf(this, m_xScale, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setCharSpacing(double value) {
  // Spacing may be zero or negative; only NaN and infinities fail.
  return odWriteFieldIf(this, m_charSpacing, value, std::isfinite(value));
}
OdResult OdDbArcAlignedText::setRadius(double value) {
  return odWriteFieldIf(this, m_radius, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setLeftOffset(double value) {
  // Offsets may be zero but not negative; the right offset uses the same check.
  return odWriteFieldIf(this, m_leftOffset, value, odIsNonNegative(value));
}
OdResult OdDbArcAlignedText::setRightOffset(double value) {
  return odWriteFieldIf(this, m_rightOffset, value, odIsNonNegative(value));
}
void OdDbArcAlignedText::setTextString(const OdString& value) { odWriteField(this, m_string, value); }
void OdDbArcAlignedText::setCenter(const OdGePoint3d& value) { odWriteField(this, m_center, value); }

void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbArcAlignedText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

// Stores straight into the field, taking the database's current text style as the default.
void OdDbArcAlignedText::subSetDatabaseDefaults(OdDbDatabase* db) { odStoreField(m_style, db->getTEXTSTYLE()); }

void OdDbArcAlignedText::dwgOutFields(OdDbDwgFiler* f) const {
  // Fields are written in file order, which differs from the order of the accessors; a reader must
  // follow this sequence exactly.
  OdDbEntity::dwgOutFields(f);
  f->wrString(m_string);
  f->wrDouble(m_textSize);
  f->wrDouble(m_xScale);
  f->wrDouble(m_charSpacing);
  f->wrPoint3d(m_center);
  f->wrVector3d(m_normal);
  f->wrDouble(m_radius);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
  f->wrDouble(m_offsetFromArc);
  f->wrDouble(m_leftOffset);
  f->wrDouble(m_rightOffset);
  f->wrInt(m_alignment);
  f->wrId(m_style);
}
