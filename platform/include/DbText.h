// Texts: single-line text with its attribute kinds, multiline text and
// text laid along an arc.
//
// The stand-in measures text with a plain font: every character is a cell
// as wide as the text height (times the width factor) and as high as the
// text height; the baseline is the bottom of the cell.
#pragma once

#include "DbEntity.h"

typedef OdArray<OdGePoint3d> OdGePoint3dArray;

namespace OdDb {
enum TextHorzMode { kTextLeft = 0, kTextCenter = 1, kTextRight = 2, kTextAlign = 3, kTextMid = 4, kTextFit = 5 };
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
}  // namespace OdDb

class OdDbText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbText);

public:
  // Start of the baseline (WCS). For justifications other than left it
  // follows from the alignment point (adjustAlignment).
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& p);
  // The point the justification refers to (WCS); unused by left text.
  OdGePoint3d alignmentPoint() const;
  void setAlignmentPoint(const OdGePoint3d& p);
  bool isDefaultAlignment() const;
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& n);
  double thickness() const;
  void setThickness(double t);
  // Height and width factor must be positive numbers.
  double height() const;
  OdResult setHeight(double h);
  double widthFactor() const;
  OdResult setWidthFactor(double f);
  // Angles in radians, in the plane of the normal.
  double rotation() const;
  void setRotation(double radians);
  double oblique() const;
  void setOblique(double radians);
  OdString textString() const;
  void setTextString(const OdString& s);
  OdDbObjectId textStyle() const;
  void setTextStyle(const OdDbObjectId& id);
  OdDb::TextHorzMode horizontalMode() const;
  void setHorizontalMode(OdDb::TextHorzMode mode);
  OdDb::TextVertMode verticalMode() const;
  void setVerticalMode(OdDb::TextVertMode mode);
  // Backward (mirrored in X) and upside down (mirrored in Y).
  bool isMirroredInX() const;
  void mirrorInX(bool mirror);
  bool isMirroredInY() const;
  void mirrorInY(bool mirror);

  // Corners of the text's box (WCS): top-left, top-right, bottom-left,
  // bottom-right.
  void getBoundingPoints(OdGePoint3dArray& points) const;
  // Brings the position (and for aligned and fit text the rotation and the
  // height or width factor) in line with the alignment point.
  void adjustAlignment(OdDbDatabase* db = nullptr);

  // Moves, turns and scales the text with the transformation: its points
  // follow, the height follows the baseline's up direction and the width
  // factor the ratio of the two directions. A transformation that flattens
  // the text is refused (eDegenerateGeometry) and changes nothing.
  OdResult transformBy(const OdGeMatrix3d& xform);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:
  // Unit vectors along and across the baseline (WCS).
  void baselineAxes(OdGeVector3d& along, OdGeVector3d& up) const;
  double boxWidth() const;

  OdGePoint3d m_position, m_alignment;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_thickness = 0.0;
  double m_height = 0.2;
  double m_widthFactor = 1.0;
  double m_rotation = 0.0;
  double m_oblique = 0.0;
  OdString m_string;
  OdDbObjectId m_style;
  OdDb::TextHorzMode m_horz = OdDb::kTextLeft;
  OdDb::TextVertMode m_vert = OdDb::kTextBase;
  bool m_mirrorX = false, m_mirrorY = false;
};
typedef OdSmartPtr<OdDbText> OdDbTextPtr;

// The other text classes, for code that takes every text from this header.
#include "DbArcAlignedText.h"
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbMText.h"
