// Dimensions: the common base of every dimension class. Each dimension
// variable reads as the dimension's own override when it has one, else as
// its style's value, else as the initial value; a mutator records an
// override on this dimension alone.
#pragma once

#include "DbDimStyleTableRecord.h"
#include "DbEntity.h"

class OdDbDimension : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbDimension);

public:
  OD_DIMVAR_DEFS(OD_DIMVAR_DECLARE_ACCESSORS)

  OdDbObjectId dimensionStyle() const;
  void setDimensionStyle(const OdDbObjectId& style);
  // The effective values of every variable, written into the record (open
  // for write, usually a new one outside the drawing).
  void getDimstyleData(OdDbDimStyleTableRecord* record) const;
  // Takes the record's values: an override wherever they differ from this
  // dimension's style, none where they agree.
  void setDimstyleData(const OdDbDimStyleTableRecord* record);
  void setDimstyleData(const OdDbObjectId& recordId);

  // Named accessors over the variables: linetypes of the dimension line
  // (dimltype) and the extension lines (dimltex1, dimltex2), the fixed
  // extension length (dimfxlon, dimfxl), the text background (dimtfillclr
  // with dimtfill: 0 none, 1 drawing background, 2 the colour).
  OdDbObjectId getDimLinetype() const { return dimltype(); }
  void setDimLinetype(const OdDbObjectId& id) { setDimltype(id); }
  OdDbObjectId getDimExt1Linetype() const { return dimltex1(); }
  void setDimExt1Linetype(const OdDbObjectId& id) { setDimltex1(id); }
  OdDbObjectId getDimExt2Linetype() const { return dimltex2(); }
  void setDimExt2Linetype(const OdDbObjectId& id) { setDimltex2(id); }
  bool getExtLineFixLenEnable() const { return dimfxlon(); }
  void setExtLineFixLenEnable(bool on) { setDimfxlon(on); }
  double getExtLineFixLen() const { return dimfxl(); }
  void setExtLineFixLen(double length) { setDimfxl(length); }
  OdCmColor getBgrndTxtColor() const { return dimtfillclr(); }
  void setBgrndTxtColor(const OdCmColor& color, OdInt16 mode);

  OdGePoint3d textPosition() const;
  void setTextPosition(const OdGePoint3d& position);
  // The text stays where setTextPosition puts it (not at its default place).
  void useSetTextPosition();
  bool isUsingDefaultTextPosition() const;
  double textRotation() const;
  void setTextRotation(double radians);
  // The text shown in place of the measurement ("" the measurement, "<>"
  // stands for it inside a text).
  OdString dimensionText() const;
  void setDimensionText(const OdString& text);

  // The measured value from the geometry; 0 for a dimension without any.
  virtual double getMeasurement() const;

  // Inspection dimensions: the frame and its shape bits (1 round, 2
  // angular, 4 none).
  bool inspection() const;
  void setInspection(bool on);
  int inspectionFrame() const;
  void setInspectionFrame(int frame);

  // A constraint dimension shows the constraint's expression; a dynamic one
  // is drawn by the constraint system and not the user's to change.
  bool isConstraintObject() const;
  void setConstraintObject(bool constraint);
  bool isConstraintDynamic() const;
  void setConstraintDynamic(bool dynamic);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  // New dimensions take the drawing's dimension style.
  void subSetDatabaseDefaults(OdDbDatabase* db) override;

private:

  OdDimVarOverrides m_overrides;
  OdDbObjectId m_style;
  OdGePoint3d m_textPosition;
  bool m_defaultTextPosition = true;
  double m_textRotation = 0.0;
  OdString m_dimensionText;
  bool m_inspection = false;
  int m_inspectionFrame = 0;
  bool m_constraintObject = false;
  bool m_constraintDynamic = false;
};
typedef OdSmartPtr<OdDbDimension> OdDbDimensionPtr;
