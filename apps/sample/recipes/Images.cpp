// Raster images, wipeouts, OLE frames and underlays.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {
OdDbRasterImagePtr rasterImage(FxSampleBuilder& b, OdDbRasterImagePtr image, const OdGePoint3d& origin,
                               const OdGeVector3d& u, const OdGeVector3d& v) {
  image->setDatabaseDefaults(b.db());
  image->setOrientation(origin, u, v);
  return image;
}
}  // namespace

// 400 by 300 pixels of 0.1 mm, shown at twice its size in a millimetre
// drawing, turned by 30 degrees; the file named as Windows writes it.
OdDbObjectId imageInMillimetres(FxSampleBuilder& b) {
  OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
  definition->setSourceFileName(L"C:\\img\\plan.png");
  definition->setSize(OdGeVector2d(400, 300));
  definition->setResolutionUnits(OdDbRasterImageDef::kMillimeter);
  definition->setPixelSize(OdGeVector2d(0.1, 0.1));
  const OdGeVector3d along(std::cos(OdaPI / 6), std::sin(OdaPI / 6), 0), up(-along.y, along.x, 0);
  OdDbRasterImagePtr image =
      rasterImage(b, OdDbRasterImage::createObject(), {0, 60, 0}, along * 80, up * 60);
  image->setImageDefId(odSetNamedObject(b.db(), L"ACAD_IMAGE_DICT", L"plan", definition.get()));
  image->setBrightness(70);
  image->setContrast(40);
  image->setFade(10);
  image->setDisplayOpt(OdDbRasterImage::kClip, true);
  return b.append(image.get());
}

// Its definition is gone: scale 1, no name and no path.
OdDbObjectId imageWithoutDefinition(FxSampleBuilder& b) {
  OdDbRasterImagePtr image = rasterImage(b, OdDbRasterImage::createObject(), {100, 60, 0}, {12, 0, 0}, {0, 4, 0});
  image->setDisplayOpt(OdDbRasterImage::kTransparent, true);
  return b.append(image.get());
}

OdDbObjectId wipeout(FxSampleBuilder& b) {
  OdDbRasterImagePtr mask = rasterImage(b, OdDbWipeout::createObject(), {120, 60, 0}, {6, 0, 0}, {0, 3, 0});
  return b.append(mask.get());
}

// A static picture at half its natural size of 10 by 5, not turned.
OdDbObjectId halfSizeOleFrame(FxSampleBuilder& b) {
  OdDbOle2FramePtr frame = OdDbOle2Frame::createObject();
  frame->setDatabaseDefaults(b.db());
  frame->setType(OdDbOle2Frame::kStatic);
  frame->setUserType(L"Picture (Device Independent Bitmap)");
  frame->setNaturalSize(10, 5);
  frame->setPosition({{140, 5, 0}, {150, 5, 0}, {140, 0, 0}, {150, 0, 0}});
  // Shrunk about its centre.
  frame->setScaleWidth(50);
  frame->setScaleHeight(50);
  frame->setLockAspect(false);
  frame->setOutputQuality(OdDbOle2Frame::kMonochrome);
  return b.append(frame.get());
}

// A DGN model of 100 by 60 units, loaded, shown at 0.1 with its layer
// "Text" switched off.
OdDbObjectId loadedDgnUnderlayWithLayerOff(FxSampleBuilder& b) {
  OdDbDgnDefinitionPtr definition = OdDbDgnDefinition::createObject();
  definition->setSourceFileName(L"C:/projects/plot.dgn");
  definition->setItemName(L"Sheet");
  definition->load({0, 0}, {100, 60});
  OdDbDgnReferencePtr dgn = OdDbDgnReference::createObject();
  dgn->setDatabaseDefaults(b.db());
  dgn->setDefinitionId(odSetNamedObject(b.db(), L"ACAD_DGNDEFINITIONS", L"plot-Sheet", definition.get()));
  dgn->setPosition({150, 20, 0});
  dgn->setScaleFactors(OdGeScale3d(0.1));
  dgn->setIsAdjustedForBackground(true);
  dgn->setUnderlayLayers({{L"Walls", OdUnderlayLayer::kOn}, {L"Text", OdUnderlayLayer::kOff}});
  return b.append(dgn.get());
}

}  // namespace fxrecipe
