#include "DbDatabase.h"
#include "DbTextStyle.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable, NEWOBJ_CONSTR)

double OdDbTextStyleTableRecord::textSize() const {
  assertReadEnabled();
  return m_textSize;
}

OdResult OdDbTextStyleTableRecord::setTextSize(double size) {
  assertWriteEnabled();
  if (!(size >= 0.0) || !std::isfinite(size)) return eInvalidInput;
  m_textSize = size;
  return eOk;
}

double OdDbTextStyleTableRecord::xScale() const {
  assertReadEnabled();
  return m_xScale;
}

OdResult OdDbTextStyleTableRecord::setXScale(double scale) {
  assertWriteEnabled();
  if (!(scale > 0.0) || !std::isfinite(scale)) return eInvalidInput;
  m_xScale = scale;
  return eOk;
}

double OdDbTextStyleTableRecord::obliquingAngle() const {
  assertReadEnabled();
  return m_obliquingAngle;
}

void OdDbTextStyleTableRecord::setObliquingAngle(double radians) {
  assertWriteEnabled();
  m_obliquingAngle = radians;
}

bool OdDbTextStyleTableRecord::isBackwards() const {
  assertReadEnabled();
  return m_backwards;
}

void OdDbTextStyleTableRecord::setIsBackwards(bool backwards) {
  assertWriteEnabled();
  m_backwards = backwards;
}

bool OdDbTextStyleTableRecord::isUpsideDown() const {
  assertReadEnabled();
  return m_upsideDown;
}

void OdDbTextStyleTableRecord::setIsUpsideDown(bool upsideDown) {
  assertWriteEnabled();
  m_upsideDown = upsideDown;
}

OdString OdDbTextStyleTableRecord::fileName() const {
  assertReadEnabled();
  return m_fileName;
}

void OdDbTextStyleTableRecord::setFileName(const OdString& name) {
  assertWriteEnabled();
  m_fileName = name;
}

void OdDbTextStyleTableRecord::getFont(OdString& typeface, bool& bold, bool& italic, int& charset,
                                       int& pitchAndFamily) const {
  assertReadEnabled();
  typeface = m_typeface;
  bold = m_bold;
  italic = m_italic;
  charset = m_charset;
  pitchAndFamily = m_pitchAndFamily;
}

void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily) {
  assertWriteEnabled();
  m_typeface = typeface;
  m_bold = bold;
  m_italic = italic;
  m_charset = charset;
  m_pitchAndFamily = pitchAndFamily;
}

void OdDbTextStyleTableRecord::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbSymbolTableRecord::dwgOutFields(f);
  f->wrDouble(m_textSize);
  f->wrDouble(m_xScale);
  f->wrDouble(m_obliquingAngle);
  f->wrBool(m_backwards);
  f->wrBool(m_upsideDown);
  f->wrString(m_fileName);
  f->wrString(m_typeface);
  f->wrBool(m_bold);
  f->wrBool(m_italic);
  f->wrInt(m_charset);
  f->wrInt(m_pitchAndFamily);
}
