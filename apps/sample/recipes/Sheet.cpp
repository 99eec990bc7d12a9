// The layout "Sheet1" with its overall viewport and viewports in their
// interesting states, and lights.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {
// A viewport of the sheet: numbered as the host numbers the viewports of
// a shown layout, centred at `center`, 40 by 30, looking at (50, 50).
OdDbViewportPtr sheetViewport(FxSampleBuilder& b, OdInt16 number, const OdGePoint3d& center) {
  OdDbViewportPtr viewport = OdDbViewport::createObject();
  viewport->setDatabaseDefaults(b.db());
  viewport->setNumber(number);
  viewport->setCenterPoint(center);
  viewport->setWidth(40);
  viewport->setHeight(30);
  viewport->setViewCenter(OdGePoint2d(50, 50));
  return viewport;
}

OdDbObjectId appendToSheet(FxSampleBuilder& b, OdDbEntity* entity) {
  OdDbObjectPtr space = b.db()->getPaperSpaceId().safeOpenObject(OdDb::kForWrite);
  return OdDbBlockTableRecord::cast(space.get())->appendOdDbEntity(entity);
}

OdDbAnnotationScalePtr annotationScale(const wchar_t* name, double paperUnits, double drawingUnits) {
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(name);
  scale->setUnits(paperUnits, drawingUnits);
  return scale;
}
}  // namespace

// The layout and the viewport that shows the whole sheet (number 1).
OdDbObjectId sheetOverallViewport(FxSampleBuilder& b) {
  OdDbViewportPtr overall = sheetViewport(b, 1, {148.5, 105, 0});
  overall->setWidth(297);
  overall->setHeight(210);
  const OdDbObjectId id = appendToSheet(b, overall.get());
  OdDbLayoutPtr layout = OdDbLayout::createObject();
  layout->setLayoutName(L"Sheet1");
  layout->setCurrentStyleSheet(L"monochrome.ctb");
  layout->setOverallVportId(id);
  odSetNamedObject(b.db(), L"ACAD_LAYOUT", L"Sheet1", layout.get());
  return id;
}

// Clipped by a circle of the sheet.
OdDbObjectId clippedViewport(FxSampleBuilder& b) {
  OdDbCirclePtr outline = OdDbCircle::createObject();
  outline->setDatabaseDefaults(b.db());
  outline->setCenter({60, 60, 0});
  outline->setRadius(15);
  const OdDbObjectId outlineId = appendToSheet(b, outline.get());
  OdDbViewportPtr viewport = sheetViewport(b, 2, {60, 60, 0});
  viewport->setNonRectClipEntityId(outlineId);
  viewport->setNonRectClipOn();
  return appendToSheet(b, viewport.get());
}

// Locked at 1:50, the scale of its annotation too.
OdDbObjectId lockedViewportAt1To50(FxSampleBuilder& b) {
  b.db()->AddAnnotationScale(QStringLiteral("1:50"), 1, 50);
  OdDbViewportPtr viewport = sheetViewport(b, 3, {120, 60, 0});
  viewport->setCustomScale(0.02);
  viewport->setAnnotationScale(annotationScale(L"1:50", 1, 50).get());
  viewport->setLocked();
  return appendToSheet(b, viewport.get());
}

// On the standard scale 1:100, printed hidden, under its own named UCS.
OdDbObjectId standardScaleViewport(FxSampleBuilder& b) {
  OdDbViewportPtr viewport = sheetViewport(b, 4, {180, 60, 0});
  viewport->setCustomScale(0.01);
  viewport->setAnnotationScale(annotationScale(L"1:100", 1, 100).get());
  viewport->setShadePlot(OdDbViewport::kHidden);
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::createObject();
  ucs->setName(L"Facade");
  viewport->setUcsName(odAddRecord(b.db()->getUCSTableId(), ucs.get()));
  return appendToSheet(b, viewport.get());
}

// 0.021 is on no scale of the list; the icon is off and the UCS not saved.
OdDbObjectId customScaleViewport(FxSampleBuilder& b) {
  OdDbViewportPtr viewport = sheetViewport(b, 5, {240, 60, 0});
  viewport->setCustomScale(0.021);
  viewport->setUcsIconVisible(false);
  viewport->setUcsPerViewport(false);
  viewport->setOff();
  return appendToSheet(b, viewport.get());
}

OdDbObjectId pointLight(FxSampleBuilder& b) {
  OdDbLightPtr light = OdDbLight::createObject();
  light->setDatabaseDefaults(b.db());
  light->setName(L"Desk lamp");
  light->setPosition({10, 10, 3});
  light->setIntensity(0.8);
  light->setLightColor(OdCmColor::fromIndex(2));
  return b.append(light.get());
}

// Soft shadows from a map of 512 with softness 3; fading with the square
// of the distance between its limits.
OdDbObjectId spotLight(FxSampleBuilder& b) {
  OdDbLightPtr light = OdDbLight::createObject();
  light->setDatabaseDefaults(b.db());
  light->setName(L"Spot over the table");
  light->setLightType(OdDbLight::kSpotLight);
  light->setPosition({20, 10, 4});
  light->setTargetLocation({20, 12, 0});
  light->setIsPlottable(true);
  OdGiShadowParameters shadows;
  shadows.setShadowType(OdGiShadowParameters::kShadowMaps);
  shadows.setShadowMapSize(512);
  shadows.setShadowMapSoftness(3);
  light->setShadowParameters(shadows);
  OdGiLightAttenuation attenuation;
  attenuation.setAttenuationType(OdGiLightAttenuation::kInverseSquare);
  attenuation.setUseLimits(true);
  attenuation.setLimits(2, 30);
  light->setLightAttenuation(attenuation);
  return b.append(light.get());
}

// Switched off, with sharp shadows.
OdDbObjectId distantLight(FxSampleBuilder& b) {
  OdDbLightPtr light = OdDbLight::createObject();
  light->setDatabaseDefaults(b.db());
  light->setName(L"Sun");
  light->setLightType(OdDbLight::kDistantLight);
  light->setPosition({0, 0, 100});
  light->setTargetLocation({10, 20, 0});
  light->setOn(false);
  return b.append(light.get());
}

}  // namespace fxrecipe
