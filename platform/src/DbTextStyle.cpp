/*
 * Stores a text style table record: text size, x scale, obliquing angle, backwards and upside-down
 * flags, a vertical flag, a font file name, a big font file name and a typeface description. Most
 * values have their own accessor pair. The typeface, bold, italic, charset and pitch-and-family
 * values are read and written together through getFont and setFont, and dwgOutFields writes
 * everything after the symbol table record's fields.
 */
#include "DbFields.h"
#include "DbDatabase.h"
#include "DbTextStyle.h"

ODRX_DEFINE_MEMBERS(OdDbTextStyleTableRecord, OdDbSymbolTableRecord, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbTextStyleTable, OdDbSymbolTable, NEWOBJ_CONSTR)

double OdDbTextStyleTableRecord::textSize() const { return odReadField(this, m_textSize); }
double OdDbTextStyleTableRecord::xScale() const { return odReadField(this, m_xScale); }
// A size of zero passes the non-negative check, while the x scale must be strictly positive.
OdResult OdDbTextStyleTableRecord::setTextSize(double value) {
  return odWriteFieldIf(this, m_textSize, value, odIsNonNegative(value));
}
OdResult OdDbTextStyleTableRecord::setXScale(double value) {
  return odWriteFieldIf(this, m_xScale, value, odIsPositive(value));
}
double OdDbTextStyleTableRecord::obliquingAngle() const { return odReadField(this, m_obliquingAngle); }
void OdDbTextStyleTableRecord::setObliquingAngle(double value) { odWriteField(this, m_obliquingAngle, value); }
bool OdDbTextStyleTableRecord::isBackwards() const { return odReadField(this, m_backwards); }
void OdDbTextStyleTableRecord::setIsBackwards(bool value) { odWriteField(this, m_backwards, value); }
bool OdDbTextStyleTableRecord::isUpsideDown() const { return odReadField(this, m_upsideDown); }
void OdDbTextStyleTableRecord::setIsUpsideDown(bool value) { odWriteField(this, m_upsideDown, value); }
OdString OdDbTextStyleTableRecord::fileName() const { return odReadField(this, m_fileName); }
void OdDbTextStyleTableRecord::setFileName(const OdString& value) { odWriteField(this, m_fileName, value); }

// All five outputs are filled under a single read-enabled check.
void OdDbTextStyleTableRecord::getFont(OdString& typeface, bool& bold, bool& italic, int& charset,
                                       int& pitchAndFamily) const {
  assertReadEnabled();
  typeface = m_typeface;
  bold = m_bold;
  italic = m_italic;
  charset = m_charset;
  pitchAndFamily = m_pitchAndFamily;
}

// None of the five values is checked; any charset or pitch-and-family integer is stored as given.
void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily) {
  assertWriteEnabled();
  odStoreField(m_typeface, typeface);
  odStoreField(m_bold, bold);
  odStoreField(m_italic, italic);
  odStoreField(m_charset, charset);
  odStoreField(m_pitchAndFamily, pitchAndFamily);
}

OdString OdDbTextStyleTableRecord::bigFontFileName() const { return odReadField(this, m_bigFontFileName); }
void OdDbTextStyleTableRecord::setBigFontFileName(const OdString& value) {
  odWriteField(this, m_bigFontFileName, value);
}
bool OdDbTextStyleTableRecord::isVertical() const { return odReadField(this, m_vertical); }
void OdDbTextStyleTableRecord::setIsVertical(bool value) { odWriteField(this, m_vertical, value); }

// The typeface description sits between the font file name and the big font file name in the
// written order.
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
  f->wrString(m_bigFontFileName);
  f->wrBool(m_vertical);
}
