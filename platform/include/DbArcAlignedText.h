// Arc-aligned text.
#pragma once

#include "DbEntity.h"

// Text laid along an arc (WCS centre, radius and angles in the plane of the
// normal).
class OdDbArcAlignedText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbArcAlignedText);

public:
  // Numbered from 1, so 0 names no alignment; a new object starts with kLeft.
  enum Alignment { kFit = 1, kLeft = 2, kRight = 3, kCenter = 4 };

  OdString textString() const;
  void setTextString(const OdString& s);
  double textSize() const;
  OdResult setTextSize(double size);
  double xScale() const;
  OdResult setXScale(double scale);
  double charSpacing() const;
  OdResult setCharSpacing(double spacing);
  OdGePoint3d center() const;
  void setCenter(const OdGePoint3d& c);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& n);
  double radius() const;
  OdResult setRadius(double r);
  double startAngle() const;
  void setStartAngle(double radians);
  double endAngle() const;
  void setEndAngle(double radians);
  double offsetFromArc() const;
  void setOffsetFromArc(double offset);
  double leftOffset() const;
  OdResult setLeftOffset(double offset);
  double rightOffset() const;
  OdResult setRightOffset(double offset);
  Alignment alignment() const;
  void setAlignment(Alignment a);
  OdDbObjectId textStyle() const;
  void setTextStyle(const OdDbObjectId& id);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:
  OdString m_string;
  // Defaults are text size 0.2, x scale 1 and character spacing 0.
  double m_textSize = 0.2, m_xScale = 1.0, m_charSpacing = 0.0;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  // Angles are in radians, so a new object lies along a half circle of radius 1 from angle 0 to
  // pi, with all three offsets at 0.
  double m_radius = 1.0, m_startAngle = 0.0, m_endAngle = OdaPI;
  double m_offsetFromArc = 0.0, m_leftOffset = 0.0, m_rightOffset = 0.0;
  Alignment m_alignment = kLeft;
  // Default-constructed, so it stays null until a style is set.
  OdDbObjectId m_style;
};
typedef OdSmartPtr<OdDbArcAlignedText> OdDbArcAlignedTextPtr;
