// OLE frames: an object of another application shown in a rectangle.
#pragma once

#include "DbEntity.h"

// The four corners of a (possibly turned) rectangle.
struct OdRectangle3d {
  OdGePoint3d upLeft, upRight, lowLeft, lowRight;
};

class OdDbFrame : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbFrame);
};

class OdDbOleFrame : public OdDbFrame {
  ODRX_DECLARE_MEMBERS(OdDbOleFrame);
};

class OdDbOle2Frame : public OdDbOleFrame {
  ODRX_DECLARE_MEMBERS(OdDbOle2Frame);

public:
  enum Type { kUnknown = 0, kLink = 1, kEmbedded = 2, kStatic = 3 };
  // Print quality.
  enum PlotQuality { kMonochrome = 0, kLowGraphics = 1, kHighGraphics = 2 };

  Type getType() const;
  void setType(Type type);
  // The application the object belongs to ("Paintbrush Picture", ...).
  OdString getUserType() const;
  void setUserType(const OdString& userType);
  void position(OdRectangle3d& corners) const;
  void setPosition(const OdRectangle3d& corners);
  OdUInt8 outputQuality() const;
  void setOutputQuality(OdUInt8 quality);

  // The object's own size in drawing units, that of a scale of 100%;
  // eInvalidInput for a size that is not finite and positive.
  double naturalWidth() const;
  double naturalHeight() const;
  OdResult setNaturalSize(double width, double height);
  // The frame's edges in per cent of the natural size. Setting one resizes
  // the frame along that edge about its centre, in proportion to the old
  // scale; eInvalidInput, and nothing changed, for a scale that is not
  // finite and positive.
  double scaleWidth() const;
  OdResult setScaleWidth(double percent);
  double scaleHeight() const;
  OdResult setScaleHeight(double percent);
  bool lockAspect() const;
  void setLockAspect(bool locked);
  // Moves, turns or scales the frame's corners; eInvalidInput for a
  // transform that does not keep them finite.
  OdResult transformBy(const OdGeMatrix3d& xform);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  Type m_type = kEmbedded;
  OdString m_userType;
  OdRectangle3d m_corners;
  OdUInt8 m_quality = kLowGraphics;
  double m_naturalWidth = 1.0, m_naturalHeight = 1.0;
  double m_scaleWidth = 100.0, m_scaleHeight = 100.0;
  bool m_lockAspect = true;
};
typedef OdSmartPtr<OdDbOle2Frame> OdDbOle2FramePtr;
