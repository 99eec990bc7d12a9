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
enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };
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

// Multiline text: paragraphs separated by "\P", laid out in a box whose
// attachment point is the location.
class OdDbMText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbMText);

public:
  enum AttachmentPoint {
    kTopLeft = 1, kTopCenter = 2, kTopRight = 3,
    kMiddleLeft = 4, kMiddleCenter = 5, kMiddleRight = 6,
    kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9,
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };
  enum ColumnType { kNoColumns = 0, kStaticColumns = 1, kDynamicColumns = 2 };

  OdGePoint3d location() const;
  void setLocation(const OdGePoint3d& p);
  OdGeVector3d normal() const;
  void setNormal(const OdGeVector3d& n);
  // Angle of the text's X direction in the plane of the normal.
  double rotation() const;
  void setRotation(double radians);
  // Defined width and height of the box; 0 lets the contents decide.
  double width() const;
  OdResult setWidth(double w);
  double height() const;
  OdResult setHeight(double h);
  // Height of the characters; positive.
  double textHeight() const;
  OdResult setTextHeight(double h);
  AttachmentPoint attachment() const;
  void setAttachment(AttachmentPoint a);
  FlowDirection flowDirection() const;
  void setFlowDirection(FlowDirection d);
  OdString contents() const;
  void setContents(const OdString& s);
  OdDbObjectId textStyle() const;
  void setTextStyle(const OdDbObjectId& id);
  // Line spacing factor, 0.25 to 4.0, and style.
  double lineSpacingFactor() const;
  OdResult setLineSpacingFactor(double f);
  OdDb::LineSpacingStyle lineSpacingStyle() const;
  void setLineSpacingStyle(OdDb::LineSpacingStyle s);
  bool backgroundFillOn() const;
  void setBackgroundFill(bool on);
  ColumnType columnType() const;
  void setColumnType(ColumnType t);
  int columnCount() const;
  OdResult setColumnCount(int n);
  double columnWidth() const;
  OdResult setColumnWidth(double w);
  double columnGutterWidth() const;
  OdResult setColumnGutterWidth(double w);

  // Size of the laid-out text: the defined size where there is one, else
  // what the contents need.
  double actualWidth() const;
  double actualHeight() const;
  // Corners of the box (WCS): top-left, top-right, bottom-left, bottom-right.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:
  OdGePoint3d m_location;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_rotation = 0.0;
  double m_width = 0.0, m_height = 0.0;
  double m_textHeight = 0.2;
  AttachmentPoint m_attachment = kTopLeft;
  FlowDirection m_flow = kLtoR;
  OdString m_contents;
  OdDbObjectId m_style;
  double m_lineSpacingFactor = 1.0;
  OdDb::LineSpacingStyle m_lineSpacingStyle = OdDb::kAtLeast;
  bool m_backgroundFill = false;
  ColumnType m_columnType = kNoColumns;
  int m_columnCount = 1;
  double m_columnWidth = 0.0, m_columnGutterWidth = 0.0;
};
typedef OdSmartPtr<OdDbMText> OdDbMTextPtr;

// The template of an attribute, kept in a block definition. A multiline
// definition carries its text as an OdDbMText.
class OdDbAttributeDefinition : public OdDbText {
  ODRX_DECLARE_MEMBERS(OdDbAttributeDefinition);

public:
  OdString tag() const;
  OdResult setTag(const OdString& tag);
  OdString prompt() const;
  void setPrompt(const OdString& prompt);
  bool isInvisible() const;
  void setInvisible(bool on);
  bool isConstant() const;
  void setConstant(bool on);
  bool isVerifiable() const;
  void setVerifiable(bool on);
  bool isPreset() const;
  void setPreset(bool on);
  bool lockPositionInBlock() const;
  void setLockPositionInBlock(bool on);

  bool isMTextAttributeDefinition() const;
  // A copy of the multiline text; null for a single-line definition.
  OdDbMTextPtr getMTextAttributeDefinition() const;
  void setMTextAttributeDefinition(const OdDbMText* mtext);
  // Makes the definition multiline (its text becomes the multiline text's
  // contents) or single-line again (the contents become its text).
  void convertIntoMTextAttributeDefinition(bool multiline);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_tag, m_prompt;
  bool m_invisible = false, m_constant = false, m_verifiable = false, m_preset = false, m_lockPosition = false;
  OdDbMTextPtr m_mtext;
};
typedef OdSmartPtr<OdDbAttributeDefinition> OdDbAttributeDefinitionPtr;

// An attribute of a block reference.
class OdDbAttribute : public OdDbText {
  ODRX_DECLARE_MEMBERS(OdDbAttribute);

public:
  OdString tag() const;
  OdResult setTag(const OdString& tag);
  bool isInvisible() const;
  void setInvisible(bool on);
  bool isConstant() const;
  void setConstant(bool on);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_tag;
  bool m_invisible = false, m_constant = false;
};
typedef OdSmartPtr<OdDbAttribute> OdDbAttributePtr;

// Text laid along an arc (WCS centre, radius and angles in the plane of the
// normal).
class OdDbArcAlignedText : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbArcAlignedText);

public:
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
  double m_textSize = 0.2, m_xScale = 1.0, m_charSpacing = 0.0;
  OdGePoint3d m_center;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_radius = 1.0, m_startAngle = 0.0, m_endAngle = OdaPI;
  double m_offsetFromArc = 0.0, m_leftOffset = 0.0, m_rightOffset = 0.0;
  Alignment m_alignment = kLeft;
  OdDbObjectId m_style;
};
typedef OdSmartPtr<OdDbArcAlignedText> OdDbArcAlignedTextPtr;
