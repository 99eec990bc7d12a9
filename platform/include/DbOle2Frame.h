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

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  Type m_type = kEmbedded;
  OdString m_userType;
  OdRectangle3d m_corners;
  OdUInt8 m_quality = kLowGraphics;
};
typedef OdSmartPtr<OdDbOle2Frame> OdDbOle2FramePtr;
