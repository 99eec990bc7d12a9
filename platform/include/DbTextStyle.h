// Text styles: the font and the defaults a text takes from its style.
#pragma once

#include "DbSymbolTable.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbTextStyleTableRecord);

public:
  // A fixed text height; 0 lets every text choose its own.
  double textSize() const;
  OdResult setTextSize(double size);
  // Width factor of the characters.
  double xScale() const;
  OdResult setXScale(double scale);
  double obliquingAngle() const;
  void setObliquingAngle(double radians);
  bool isBackwards() const;
  void setIsBackwards(bool backwards);
  bool isUpsideDown() const;
  void setIsUpsideDown(bool upsideDown);
  // Font file of a shape font ("txt.shx"), or of a TrueType font ("arial.ttf").
  OdString fileName() const;
  void setFileName(const OdString& name);
  // The big font of a shape font (Asian characters); empty for none.
  OdString bigFontFileName() const;
  void setBigFontFileName(const OdString& name);
  // Characters stacked top to bottom.
  bool isVertical() const;
  void setIsVertical(bool vertical);
  // TrueType fonts have a typeface ("Arial"); shape fonts have none.
  void getFont(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  double m_textSize = 0.0;
  double m_xScale = 1.0;
  double m_obliquingAngle = 0.0;
  bool m_backwards = false, m_upsideDown = false;
  OdString m_fileName = L"txt.shx";
  OdString m_typeface;
  bool m_bold = false, m_italic = false;
  int m_charset = 0, m_pitchAndFamily = 0;
  OdString m_bigFontFileName;
  bool m_vertical = false;
};
typedef OdSmartPtr<OdDbTextStyleTableRecord> OdDbTextStyleTableRecordPtr;

OD_DECLARE_TABLE(OdDbTextStyleTable, OdDbTextStyleTableRecord)
typedef OdSmartPtr<OdDbTextStyleTable> OdDbTextStyleTablePtr;
