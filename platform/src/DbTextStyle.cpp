#include "DbAccessors.h"
#include "DbDatabase.h"
#include "DbTextStyle.h"

ODRX_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable, NEWOBJ_CONSTR)

OD_GETTER(OdDbTextStyleTableRecord, double, textSize, m_textSize)
OD_GETTER(OdDbTextStyleTableRecord, double, xScale, m_xScale)
OD_CHECKED_SETTER(OdDbTextStyleTableRecord, setTextSize, m_textSize, odIsNonNegative)
OD_CHECKED_SETTER(OdDbTextStyleTableRecord, setXScale, m_xScale, odIsPositive)
OD_ACCESSORS(OdDbTextStyleTableRecord, double, obliquingAngle, setObliquingAngle, m_obliquingAngle)
OD_ACCESSORS(OdDbTextStyleTableRecord, bool, isBackwards, setIsBackwards, m_backwards)
OD_ACCESSORS(OdDbTextStyleTableRecord, bool, isUpsideDown, setIsUpsideDown, m_upsideDown)
OD_GETTER(OdDbTextStyleTableRecord, OdString, fileName, m_fileName)
OD_SETTER(OdDbTextStyleTableRecord, const OdString&, setFileName, m_fileName)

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
