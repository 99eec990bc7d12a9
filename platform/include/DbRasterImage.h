// Raster images and wipeouts: a picture placed by its origin and the U and V
// vectors of its edges, and the definition that names the picture's file.
#pragma once

#include "DbEntity.h"

// The file of a picture and what is known of it: its size in pixels and the
// size of a pixel in resolution units. Kept in the named-objects dictionary
// ("ACAD_IMAGE_DICT").
class OdDbRasterImageDef : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbRasterImageDef);

public:
  // Resolution units as DXF stores them.
  enum Units { kNone = 0, kMillimeter = 1, kCentimeter = 2, kMeter = 3, kKilometer = 4, kInch = 5, kFoot = 6 };

  OdString sourceFileName() const;
  void setSourceFileName(const OdString& file);
  // Width and height in pixels.
  OdGeVector2d size() const;
  void setSize(const OdGeVector2d& pixels);
  Units resolutionUnits() const;
  void setResolutionUnits(Units units);
  // The size of one pixel in resolution units; eInvalidInput for a size that
  // is not finite and positive.
  OdGeVector2d pixelSize() const;
  OdResult setPixelSize(const OdGeVector2d& size);
  // The size of one pixel in millimetres; (0, 0) without resolution units.
  OdGeVector2d resolutionMMPerPixel() const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_sourceFile;
  OdGeVector2d m_pixels;
  Units m_units = kNone;
  OdGeVector2d m_pixelSize{1.0, 1.0};
};
typedef OdSmartPtr<OdDbRasterImageDef> OdDbRasterImageDefPtr;

class OdDbImage : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbImage);
};
typedef OdSmartPtr<OdDbImage> OdDbImagePtr;

class OdDbRasterImage : public OdDbImage {
  ODRX_DECLARE_MEMBERS(OdDbRasterImage);

public:
  enum ImageDisplayOpt { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };

  OdDbObjectId imageDefId() const;
  void setImageDefId(const OdDbObjectId& id);

  // The lower-left corner and the vectors along the bottom (U) and left (V)
  // edges; eInvalidInput for a vector that is not finite.
  void getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const;
  OdResult setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v);

  // 0 to 100; eInvalidInput and nothing stored outside.
  OdInt8 brightness() const;
  OdResult setBrightness(OdInt8 value);
  OdInt8 contrast() const;
  OdResult setContrast(OdInt8 value);
  OdInt8 fade() const;
  OdResult setFade(OdInt8 value);

  bool isSetDisplayOpt(ImageDisplayOpt option) const;
  void setDisplayOpt(ImageDisplayOpt option, bool value);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdDbObjectId m_definition;
  OdGePoint3d m_origin;
  OdGeVector3d m_u = OdGeVector3d::kXAxis, m_v = OdGeVector3d::kYAxis;
  OdInt8 m_brightness = 50, m_contrast = 50, m_fade = 0;
  OdUInt16 m_displayOptions = kShow | kShowUnAligned;
};
typedef OdSmartPtr<OdDbRasterImage> OdDbRasterImagePtr;

// An area masked out by the background colour; a raster image without a file.
class OdDbWipeout : public OdDbRasterImage {
  ODRX_DECLARE_MEMBERS(OdDbWipeout);
};
typedef OdSmartPtr<OdDbWipeout> OdDbWipeoutPtr;
