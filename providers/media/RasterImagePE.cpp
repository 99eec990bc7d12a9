#include "providers/media/RasterImagePE.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"
#include "providers/media/MediaRows.h"

#include "FxUtils.h"

#include <QFileInfo>

ODRX_DEFINE_MEMBERS(CFxRasterImagePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRasterImagePE::s_Names;

namespace {
using Img = OdDbRasterImage;

struct Orientation {
  OdGePoint3d origin;
  OdGeVector3d u, v;
};

Orientation OrientationOf(const Img* image) {
  Orientation o;
  image->getOrientation(o.origin, o.u, o.v);
  return o;
}

OdGePoint3d ImageOrigin(const Img* image) { return OrientationOf(image).origin; }

// Moves the image; its edges stay as they are.
OdResult SetImageOrigin(Img* image, const OdGePoint3d& origin) {
  const Orientation o = OrientationOf(image);
  return image->setOrientation(origin, o.u, o.v);
}

// Edges of no length, or along one line, can be neither turned nor scaled.
bool HasArea(const Orientation& o) {
  return !o.u.isZeroLength() && !o.v.isZeroLength() && !o.u.crossProduct(o.v).isZeroLength();
}

template <OdDbRasterImage::ImageDisplayOpt Option>
bool DisplayOption(const Img* image) {
  return image->isSetDisplayOpt(Option);
}
template <OdDbRasterImage::ImageDisplayOpt Option>
void SetDisplayOption(Img* image, bool on) {
  image->setDisplayOpt(Option, on);
}

OdDbRasterImageDefPtr DefinitionOf(const Img* image) {
  OdDbObjectPtr object = image->imageDefId().openObject();
  return OdDbRasterImageDef::cast(object.get());
}

// The size the picture has at scale 1 in drawing units: its pixels at their
// resolution when the definition has resolution units and the drawing an
// insertion unit of length; otherwise a width of 1 and the height of the
// image's own proportions. `known` is false without a definition.
struct NaturalSize {
  bool known = false;
  double width = 1.0, height = 1.0;
};

NaturalSize NaturalSizeOf(const Img* image) {
  NaturalSize size;
  const Orientation o = OrientationOf(image);
  const double u = o.u.length();
  size.height = u > 0.0 ? o.v.length() / u : 1.0;
  OdDbRasterImageDefPtr definition = DefinitionOf(image);
  if (definition.isNull()) return size;
  size.known = true;
  CFxDatabase* db = fx::HostDatabase(image);
  if (definition->resolutionUnits() == OdDbRasterImageDef::kNone || !db) return size;
  const OdGeVector2d pixels = definition->size(), mm = definition->resolutionMMPerPixel();
  double width = pixels.x * mm.x, height = pixels.y * mm.y;
  const int unit = db->GetInsertionUnits();
  if (CFxUtils::transformMMToUnit(width, unit) && CFxUtils::transformMMToUnit(height, unit)) {
    size.width = width;
    size.height = height;
  }
  return size;
}

// "C:\img\plan.png" names the file plan.png on any system.
QFileInfo SourceFile(const Img* image) {
  OdDbRasterImageDefPtr definition = DefinitionOf(image);
  if (definition.isNull()) return QFileInfo();
  return QFileInfo(fx::ToQString(definition->sourceFileName()).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

const char* const kImageAdjust = QT_TRANSLATE_NOOP("property_groups", "Image Adjust");

// The image's edges scaled: U to `uLength`, V to `vLength`; the refusal
// for edges that cannot be scaled.
long Resize(Img* image, double uLength, double vLength) {
  const Orientation o = OrientationOf(image);
  if (!HasArea(o) || !std::isfinite(uLength) || !std::isfinite(vLength) || uLength <= 0.0 || vLength <= 0.0)
    return fx::kRefused;
  return fx::Result(image->setOrientation(o.origin, o.u.normal() * uLength, o.v.normal() * vLength));
}

const fx::Check kWidthCheck = {&fx::IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid value for property Width")};
const fx::Check kHeightCheck = {&fx::IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid value for property Height")};
const fx::Check kScaleCheck = {&fx::IsPositive,
                               QT_TRANSLATE_NOOP("errors", "Invalid argument scaleFactor in ScaleFactor property?")};

CFxString ImageName(const Img* image) {
  const QFileInfo file = SourceFile(image);
  return file.filePath().isEmpty() ? QString() : file.completeBaseName();
}

CFxString ImagePath(const Img* image) {
  OdDbRasterImageDefPtr definition = DefinitionOf(image);
  return definition.get() ? fx::ToQString(definition->sourceFileName()) : QString();
}
}  // namespace

void CFxRasterImagePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  using namespace fx;
  // A wipeout has no picture file.
  if (!object || !Img::cast(object).get() || OdDbWipeout::cast(object).get()) return;
  static const Rows file = fx::Table({
      Section(kMisc,
              {
                  Text<Img, &ImageName>(QT_TRANSLATE_NOOP("property_types", "Name"), nullptr),
                  Text<Img, &ImagePath>(QT_TRANSLATE_NOOP("property_types", "Path"), nullptr),
              }),
  });
  AddDynamicRows(container, file, "CFxRasterImagePE");
}

namespace {
double ImageRotation(const Img* image) {
  const OdGeVector3d u = OrientationOf(image).u;
  return fx::PlanarAngle(u.x, u.y);
}

double ImageWidth(const Img* image) { return OrientationOf(image).u.length(); }
double ImageHeight(const Img* image) { return OrientationOf(image).v.length(); }

// Length of U against the natural width; 1 without a definition, and a
// natural width that is no positive length counts as 1.
double ImageScale(const Img* image) {
  const NaturalSize natural = NaturalSizeOf(image);
  if (!natural.known) return 1.0;
  const double width = natural.width > 0.0 && std::isfinite(natural.width) ? natural.width : 1.0;
  return OrientationOf(image).u.length() / width;
}

// Turns both edges about their normal from the current angle to the new one.
long SetImageRotation(Img* image, double angle) {
  const Orientation o = OrientationOf(image);
  if (!HasArea(o)) return fx::kRefused;
  const double turn = angle - fx::PlanarAngle(o.u.x, o.u.y);
  const OdGeMatrix3d rotation = OdGeMatrix3d::rotation(turn, o.u.crossProduct(o.v).normal());
  return fx::Result(image->setOrientation(o.origin, rotation * o.u, rotation * o.v));
}

// The width changes, the proportions stay.
long SetImageWidth(Img* image, double width) {
  const Orientation o = OrientationOf(image);
  if (!HasArea(o)) return fx::kRefused;
  return Resize(image, width, o.v.length() / o.u.length() * width);
}

long SetImageHeight(Img* image, double height) {
  const Orientation o = OrientationOf(image);
  if (!HasArea(o)) return fx::kRefused;
  return Resize(image, o.u.length() / o.v.length() * height, height);
}

// Scale times the natural size. Without a definition the image has no
// natural size and its scale reads 1 whatever its size: an edit could not
// read back, so it is refused.
long SetImageScale(Img* image, double scale) {
  const NaturalSize natural = NaturalSizeOf(image);
  if (!natural.known || !(natural.width > 0.0) || !(natural.height > 0.0)) return fx::kRefused;
  return Resize(image, scale * natural.width, scale * natural.height);
}
}  // namespace

const fx::Rows& CFxRasterImagePE::Table() {
  using namespace fx;
  using codec::CheckedNumber;
  static const Rows rows = fx::Table({
      Section(kImageAdjust,
              {
                  Count<Img, &Img::brightness, &Img::setBrightness, 0, 100>(
                      QT_TRANSLATE_NOOP("property_types", "Brightness"), "Image_Adjust_Brightness")
                      .Declared(kAuto),
                  Count<Img, &Img::contrast, &Img::setContrast, 0, 100>(QT_TRANSLATE_NOOP("property_types", "Contrast"),
                                                                        "Image_Adjust_Contrast")
                      .Declared(kAuto),
                  Count<Img, &Img::fade, &Img::setFade, 0, 100>(QT_TRANSLATE_NOOP("property_types", "Fade"),
                                                                "Image_Adjust_Fade")
                      .Declared(kAuto),
              }),
      Section(
          kGeometry,
          {
              UcsPoint<Img, &ImageOrigin, &SetImageOrigin>(row::kPosition),
              Angle<Img, &ImageRotation, &SetImageRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                            "Geometry_Rotation"),
              Field<CheckedNumber<kWidthCheck>, Img, &ImageWidth, &SetImageWidth>(row::kWidth, "Geometry_Width")
                  .Declared(kAuto),
              Field<CheckedNumber<kHeightCheck>, Img, &ImageHeight, &SetImageHeight>(row::kHeight, "Geometry_Height")
                  .Declared(kAuto),
              Field<CheckedNumber<kScaleCheck, false>, Img, &ImageScale, &SetImageScale>(
                  QT_TRANSLATE_NOOP("property_types", "Scale"), "Geometry_ScaleMask")
                  .Declared(kAuto),
          }),
      Section(kMisc,
              {
                  YesNo<Img, &DisplayOption<Img::kShow>, &SetDisplayOption<Img::kShow>>(
                      QT_TRANSLATE_NOOP("property_types", "Show image"), "Misc_ShowImage"),
                  YesNo<Img, &DisplayOption<Img::kClip>, &SetDisplayOption<Img::kClip>>(
                      QT_TRANSLATE_NOOP("property_types", "Show clipped"), "Misc_ShowClipped"),
                  YesNo<Img, &DisplayOption<Img::kTransparent>, &SetDisplayOption<Img::kTransparent>>(
                      QT_TRANSLATE_NOOP("property_types", "Transparency"), "Misc_Transparency"),
              }),
  });
  return rows;
}
