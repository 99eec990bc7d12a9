// Multiline text.
#pragma once

#include "DbEntity.h"

typedef OdArray<OdGePoint3d> OdGePoint3dArray;

namespace OdDb {
enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };
}  // namespace OdDb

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
  ColumnType getColumnType() const;
  void setColumnType(ColumnType t);
  int columnCount() const;
  OdResult setColumnCount(int n);
  double getColumnWidth() const;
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
