/*
 * Describes raster images: a definition object holding the source file, pixel dimensions,
 * resolution units and per-pixel size, and image entities that refer to a definition by object id
 * and carry placement vectors, percentage adjustments and display-option bits. Setters with a
 * validity rule go through odWriteFieldIf and return its result. The other setters go through
 * odWriteField or store directly after a write check. Each dwgOutFields writes its base class data
 * first and then its own fields in declaration order.
 */
#include "DbRasterImage.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbImage, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbRasterImage, OdDbImage, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbWipeout, OdDbRasterImage, NEWOBJ_CONSTR)

namespace {
// OdInt8 is signed, so the lower bound matters: -1 and 101 are both rejected, and 0 and 100 are
// accepted.
bool isPercent(OdInt8 v) { return v >= 0 && v <= 100; }

// Millimetres per resolution unit.
double mmPerUnit(OdDbRasterImageDef::Units units) {
  // Any unit not listed falls to the default and yields 0, which makes resolutionMMPerPixel return
  // a zero vector rather than fail.
  switch (units) {
    case OdDbRasterImageDef::kMillimeter: return 1.0;
    case OdDbRasterImageDef::kCentimeter: return 10.0;
    case OdDbRasterImageDef::kMeter: return 1000.0;
    case OdDbRasterImageDef::kKilometer: return 1e6;
    case OdDbRasterImageDef::kInch: return 25.4;
    case OdDbRasterImageDef::kFoot: return 304.8;
    default: return 0.0;
  }
}
}  // namespace

OdString OdDbRasterImageDef::sourceFileName() const { return odReadField(this, m_sourceFile); }
void OdDbRasterImageDef::setSourceFileName(const OdString& file) { odWriteField(this, m_sourceFile, file); }
OdGeVector2d OdDbRasterImageDef::size() const { return odReadField(this, m_pixels); }
void OdDbRasterImageDef::setSize(const OdGeVector2d& pixels) { odWriteField(this, m_pixels, pixels); }
OdDbRasterImageDef::Units OdDbRasterImageDef::resolutionUnits() const { return odReadField(this, m_units); }
void OdDbRasterImageDef::setResolutionUnits(Units units) { odWriteField(this, m_units, units); }
OdGeVector2d OdDbRasterImageDef::pixelSize() const { return odReadField(this, m_pixelSize); }
// Both components must be positive; a size such as (0.01, 0) is rejected as a whole, so neither
// component changes.
OdResult OdDbRasterImageDef::setPixelSize(const OdGeVector2d& size) {
  return odWriteFieldIf(this, m_pixelSize, size, odIsPositive(size.x) && odIsPositive(size.y));
}
// Scales the stored pixel size by the unit factor: a pixel size of (0.01, 0.02) in kInch gives
// (0.254, 0.508) mm per pixel.
OdGeVector2d OdDbRasterImageDef::resolutionMMPerPixel() const {
  const double mm = mmPerUnit(odReadField(this, m_units));
  return m_pixelSize * mm;
}

void OdDbRasterImageDef::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbObject::dwgOutFields(f);
  f->wrString(m_sourceFile);
  // The pixel count and pixel size are vectors, but they are written through the filer's 2D point
  // call with the same x and y.
  f->wrPoint2d(OdGePoint2d(m_pixels.x, m_pixels.y));
  f->wrInt(m_units);
  f->wrPoint2d(OdGePoint2d(m_pixelSize.x, m_pixelSize.y));
}

OdDbObjectId OdDbRasterImage::imageDefId() const { return odReadField(this, m_definition); }
void OdDbRasterImage::setImageDefId(const OdDbObjectId& id) { odWriteField(this, m_definition, id); }

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const {
  assertReadEnabled();
  origin = m_origin;
  u = m_u;
  v = m_v;
}
// All three inputs are checked before anything is stored, so a call with one non-finite vector
// leaves the previous origin, u and v intact.
OdResult OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v) {
  assertWriteEnabled();
  if (!odgeIsFinite(origin) || !odgeIsFinite(u) || !odgeIsFinite(v)) return eInvalidInput;
  odStoreField(m_origin, origin);
  odStoreField(m_u, u);
  odStoreField(m_v, v);
  return eOk;
}

OdInt8 OdDbRasterImage::brightness() const { return odReadField(this, m_brightness); }
OdResult OdDbRasterImage::setBrightness(OdInt8 value) {
  return odWriteFieldIf(this, m_brightness, value, isPercent(value));
}
OdInt8 OdDbRasterImage::contrast() const { return odReadField(this, m_contrast); }
OdResult OdDbRasterImage::setContrast(OdInt8 value) { return odWriteFieldIf(this, m_contrast, value, isPercent(value)); }
OdInt8 OdDbRasterImage::fade() const { return odReadField(this, m_fade); }
OdResult OdDbRasterImage::setFade(OdInt8 value) { return odWriteFieldIf(this, m_fade, value, isPercent(value)); }

// True when any bit of option is set in the stored mask.
bool OdDbRasterImage::isSetDisplayOpt(ImageDisplayOpt option) const {
  return (odReadField(this, m_displayOptions) & option) != 0;
}
void OdDbRasterImage::setDisplayOpt(ImageDisplayOpt option, bool value) {
  assertWriteEnabled();
  // The OR and AND-NOT promote to int, so the result is narrowed back to the 16-bit field. For
  // example, clearing bit 0x1 from mask 0x3 stores 0x2, and setting it on 0x2 stores 0x3.
  odStoreField(m_displayOptions, OdUInt16(value ? (m_displayOptions | option) : (m_displayOptions & ~option)));
}

void OdDbRasterImage::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbImage::dwgOutFields(f);
  f->wrId(m_definition);
  f->wrPoint3d(m_origin);
  f->wrVector3d(m_u);
  f->wrVector3d(m_v);
  // The three percentage values and the option mask are written as integers after the definition
  // id and the placement.
  f->wrInt(m_brightness);
  f->wrInt(m_contrast);
  f->wrInt(m_fade);
  f->wrInt(m_displayOptions);
}
