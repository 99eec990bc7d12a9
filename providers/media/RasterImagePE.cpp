#include "providers/media/RasterImagePE.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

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
QFileInfo SourceFile(const OdDbObject* object) {
  auto image = fx::Readable<Img>(object);
  OdDbRasterImageDefPtr definition = image.get() ? DefinitionOf(image.get()) : OdDbRasterImageDefPtr();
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

CFxVariant GetRasterImageName(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  if (fx::Readable<Img>(object).isNull()) return CFxVariant();
  const QFileInfo file = SourceFile(object);
  return CFxVariant(file.filePath().isEmpty() ? QString() : file.completeBaseName());
}

CFxVariant GetPath(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto image = fx::Readable<Img>(object);
  if (image.isNull()) return CFxVariant();
  OdDbRasterImageDefPtr definition = DefinitionOf(image.get());
  return CFxVariant(definition.get() ? fx::ToQString(definition->sourceFileName()) : QString());
}
}  // namespace

void CFxRasterImagePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  using namespace fx;
  // A wipeout has no picture file.
  if (!object || !Img::cast(object).get() || OdDbWipeout::cast(object).get()) return;
  static const Rows file = {
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Name"), kString, nullptr, nullptr, &GetRasterImageName},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Path"), kString, nullptr, nullptr, &GetPath},
  };
  AddDynamicRows(container, file, "CFxRasterImagePE");
}

namespace {
CFxVariant GetRotation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto image = fx::Readable<Img>(object);
  if (image.isNull()) return CFxVariant();
  const OdGeVector3d u = OrientationOf(image.get()).u;
  return CFxVariant(fx::PlanarAngle(u.x, u.y), true);
}

CFxVariant GetRasterImageWidth(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto image = fx::Readable<Img>(object);
  return image.get() ? CFxVariant(OrientationOf(image.get()).u.length(), true) : CFxVariant();
}

CFxVariant GetRasterImageHeight(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto image = fx::Readable<Img>(object);
  return image.get() ? CFxVariant(OrientationOf(image.get()).v.length(), true) : CFxVariant();
}

// Length of U against the natural width; 1 without a definition, and a
// natural width that is no positive length counts as 1.
CFxVariant GetScale(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto image = fx::Readable<Img>(object);
  if (image.isNull()) return CFxVariant();
  const NaturalSize natural = NaturalSizeOf(image.get());
  if (!natural.known) return CFxVariant(1.0, false);
  const double width = natural.width > 0.0 && std::isfinite(natural.width) ? natural.width : 1.0;
  return CFxVariant(OrientationOf(image.get()).u.length() / width, false);
}

// Turns both edges about their normal from the current angle to the new one.
long SetRotation(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto image = fx::Writable<Img>(object);
  if (image.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  const Orientation o = OrientationOf(image.get());
  if (!HasArea(o)) return fx::kRefused;
  const double turn = value.GetDouble() - fx::PlanarAngle(o.u.x, o.u.y);
  const OdGeMatrix3d rotation = OdGeMatrix3d::rotation(turn, o.u.crossProduct(o.v).normal());
  return fx::Result(image->setOrientation(o.origin, rotation * o.u, rotation * o.v));
}

// The width changes, the proportions stay.
long SetRasterImageWidth(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  auto image = fx::Writable<Img>(object);
  if (image.isNull() || value.GetType() != CFxVariant::kDouble) return fx::kRefused;
  return fx::Checked(kWidthCheck, value.GetDouble(), [&image](double width) -> long {
    const Orientation o = OrientationOf(image.get());
    if (!HasArea(o)) return fx::kRefused;
    return Resize(image.get(), width, o.v.length() / o.u.length() * width);
  });
}

long SetRasterImageHeight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                          const CFxVariant&) {
  auto image = fx::Writable<Img>(object);
  if (image.isNull() || value.GetType() != CFxVariant::kDouble) return fx::kRefused;
  return fx::Checked(kHeightCheck, value.GetDouble(), [&image](double height) -> long {
    const Orientation o = OrientationOf(image.get());
    if (!HasArea(o)) return fx::kRefused;
    return Resize(image.get(), o.u.length() / o.v.length() * height, height);
  });
}

// Scale times the natural size. Without a definition the image has no
// natural size and its scale reads 1 whatever its size: an edit could not
// read back, so it is refused.
long SetRasterImageScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                         const CFxVariant&) {
  auto image = fx::Writable<Img>(object);
  if (image.isNull() || value.GetType() != CFxVariant::kDouble) return fx::kRefused;
  return fx::Checked(kScaleCheck, value.GetDouble(), [&image](double scale) -> long {
    const NaturalSize natural = NaturalSizeOf(image.get());
    if (!natural.known || !(natural.width > 0.0) || !(natural.height > 0.0)) return fx::kRefused;
    return Resize(image.get(), scale * natural.width, scale * natural.height);
  });
}
}  // namespace

const fx::Rows& CFxRasterImagePE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      {kImageAdjust, QT_TRANSLATE_NOOP("property_types", "Brightness"), kAuto, nullptr, "Image_Adjust_Brightness",
       &GetInt<Img, &Img::brightness>, &SetIntInRange<Img, &Img::setBrightness, 0, 100>, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kImageAdjust, QT_TRANSLATE_NOOP("property_types", "Contrast"), kAuto, nullptr, "Image_Adjust_Contrast",
       &GetInt<Img, &Img::contrast>, &SetIntInRange<Img, &Img::setContrast, 0, 100>, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kImageAdjust, QT_TRANSLATE_NOOP("property_types", "Fade"), kAuto, nullptr, "Image_Adjust_Fade",
       &GetInt<Img, &Img::fade>, &SetIntInRange<Img, &Img::setFade, 0, 100>, &CFxPropertyPEImpl::IsReadOnlyFalse},
      UcsPoint<Img, &ImageOrigin, &SetImageOrigin>(kGeometry, row::kPosition, &CFxPropertyPEImpl::IsReadOnlyFalse),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Geometry_Rotation",
       &GetRotation, &SetRotation, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeometry, row::kWidth, kAuto, nullptr, "Geometry_Width", &GetRasterImageWidth, &SetRasterImageWidth,
       &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeometry, row::kHeight, kAuto, nullptr, "Geometry_Height", &GetRasterImageHeight, &SetRasterImageHeight,
       &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Scale"), kAuto, nullptr, "Geometry_ScaleMask", &GetScale,
       &SetRasterImageScale, &CFxPropertyPEImpl::IsReadOnlyFalse},
      YesNo<Img, &DisplayOption<Img::kShow>, &SetDisplayOption<Img::kShow>>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Show image"), "Misc_ShowImage"),
      YesNo<Img, &DisplayOption<Img::kClip>, &SetDisplayOption<Img::kClip>>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Show clipped"), "Misc_ShowClipped"),
      YesNo<Img, &DisplayOption<Img::kTransparent>, &SetDisplayOption<Img::kTransparent>>(
          kMisc, QT_TRANSLATE_NOOP("property_types", "Transparency"), "Misc_Transparency"),
  });
  return rows;
}
