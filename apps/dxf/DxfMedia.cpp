// Media and sheets: images and their definitions, wipeouts, viewports of a
// sheet, PDF and DGN underlays with their definitions.
#include "FxDxfReader.h"

#include <QString>

#include <algorithm>

using namespace fxdxf;

OdDbObjectId FxDxfReader::placeImage(OdDbRasterImage* e, const FxDxfGroups& r) {
  setCommon(e, r);
  // The file gives the vectors of one pixel; the image spans them all.
  const double w = std::max(1.0, r.real(13)), h = std::max(1.0, r.real(23));
  if (e->setOrientation(r.point(10), r.point(11).asVector() * w, r.point(12).asVector() * h) != eOk)
    drop(r.name + " whose vectors make no plane");
  const auto percent = [&r](int code, int otherwise) {
    return OdInt8(std::max(0, std::min(100, r.integer(code, otherwise))));
  };
  e->setBrightness(percent(281, 50));
  e->setContrast(percent(282, 50));
  e->setFade(percent(283, 0));
  const int display = r.integer(70, 1);
  e->setDisplayOpt(OdDbRasterImage::kShow, (display & 1) != 0);
  e->setDisplayOpt(OdDbRasterImage::kClip, r.integer(280) == 1);
  e->setDisplayOpt(OdDbRasterImage::kTransparent, (display & 8) != 0);
  return place(e, r);
}

void FxDxfReader::addImage(const DL_ImageData& data) {
  OdDbRasterImagePtr e = OdDbRasterImage::createObject();
  m_imagesByDefinition[upper(data.ref)].push_back(placeImage(e.get(), closing()));
}

// A wipeout is an image of no picture: its frame and display settings.
void FxDxfReader::addWipeout(const FxDxfGroups& r) {
  OdDbWipeoutPtr e = OdDbWipeout::createObject();
  placeImage(e.get(), r);
}

void FxDxfReader::linkImage(const DL_ImageDefData& data) {
  const FxDxfGroups& r = closing();
  auto images = m_imagesByDefinition.find(upper(data.ref));
  if (images == m_imagesByDefinition.end()) return;
  OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
  definition->setSourceFileName(od(data.file));
  definition->setSize(OdGeVector2d(r.real(10), r.real(20)));
  const int units = r.integer(281);
  definition->setResolutionUnits(units == 2 ? OdDbRasterImageDef::kMillimeter
                                 : units == 5 ? OdDbRasterImageDef::kInch
                                              : OdDbRasterImageDef::kNone);
  if (r.real(11) > 0 && r.real(21) > 0) definition->setPixelSize(OdGeVector2d(r.real(11), r.real(21)));
  QString key = QString::fromStdWString(od(data.file).c_str());
  key = key.mid(std::max(key.lastIndexOf(QLatin1Char('/')), key.lastIndexOf(QLatin1Char('\\'))) + 1);
  key = key.left(key.lastIndexOf(QLatin1Char('.')) > 0 ? key.lastIndexOf(QLatin1Char('.')) : key.size());
  if (key.isEmpty()) key = QString::fromStdString(data.ref);
  const OdDbObjectId id =
      odSetNamedObject(m_db, OdString(L"ACAD_IMAGE_DICT"), OdString(key.toStdWString()), definition.get());
  for (const OdDbObjectId& image : images->second) {
    OdDbObjectPtr object = image.safeOpenObject(OdDb::kForWrite);
    OdDbRasterImage::cast(object.get())->setImageDefId(id);
  }
  m_imagesByDefinition.erase(images);
}

// A VIEWPORT of a sheet: its centre and size there (10, 40, 41), the model
// it shows (view centre 12, target 17, the scale from the view height 45),
// its number (69), the switches of its flags (90: 0x20 UCS icon, 0x40 icon
// at the origin, 0x4000 locked, 0x20000 off), UCS per viewport (71), shade
// plot (170) and the layers frozen in it (331). A sheet's overall viewport
// (number 1) is the sheet itself, not an object to pick: it stays skipped.
void FxDxfReader::addViewport(const FxDxfGroups& r) {
  if (r.integer(69) == 1) return;
  OdDbViewportPtr e = OdDbViewport::createObject();
  setCommon(e.get(), r);
  if (e->setCenterPoint(r.point(10)) != eOk || e->setWidth(r.real(40)) != eOk || e->setHeight(r.real(41)) != eOk) {
    drop("VIEWPORT of no size");
    return;  // counted as skipped
  }
  e->setViewCenter(OdGePoint2d(r.real(12), r.real(22)));
  e->setViewTarget(r.point(17));
  if (r.real(45) > 0 && e->setCustomScale(r.real(41) / r.real(45)) != eOk) drop("VIEWPORT scale");
  e->setNumber(OdInt16(std::max(0, std::min(32767, r.integer(69)))));
  const int flags = r.integer(90);
  if (flags & 0x20000)
    e->setOff();
  else
    e->setOn();
  if (flags & 0x4000) e->setLocked();
  e->setUcsIconVisible((flags & 0x20) != 0);
  e->setUcsIconAtOrigin((flags & 0x40) != 0);
  e->setUcsPerViewport(r.integer(71, 1) != 0);
  const int shade = r.integer(170);
  if (shade >= 0 && shade <= 3) e->setShadePlot(OdDbViewport::ShadePlotType(shade));
  if ((flags & 0x10000) && FxDxfHandleValue(r.text(340))) drop("VIEWPORT clip boundary");
  if (!r.point(16, OdGePoint3d(0, 0, 1)).asVector().isCodirectionalTo(OdGeVector3d::kZAxis) || r.real(51) != 0)
    drop("VIEWPORT view direction and twist");
  OdArray<OdDbObjectId> frozen;
  for (const std::pair<int, std::string_view>& g : r.groups) {
    if (g.first != 331) continue;
    const auto layer = m_layersByHandle.find(FxDxfHandleValue(g.second));
    if (layer != m_layersByHandle.end())
      frozen.append(layer->second);
    else
      drop("VIEWPORT frozen layer not in the file");
  }
  if (!frozen.isEmpty()) e->freezeLayersInViewport(frozen);
  place(e.get(), r);
}

// A PDF or DGN underlay: its position (10), scale (41-43), rotation (50),
// normal, contrast (281), fade (282) and its switches (280: 2 on,
// 4 monochrome, 8 adjusted for the background); its definition by the
// handle 340, made once the OBJECTS section is read. Clip boundaries are
// not kept.
void FxDxfReader::addUnderlay(const FxDxfGroups& r) {
  OdDbUnderlayReferencePtr e;
  if (r.name == "PDFUNDERLAY")
    e = OdDbPdfReference::createObject();
  else
    e = OdDbDgnReference::createObject();
  setCommon(e.get(), r);
  e->setPosition(r.point(10));
  const double x = r.real(41, 1.0);
  e->setScaleFactors(OdGeScale3d(x, r.real(42, x), r.real(43, x)));
  e->setRotation(r.real(50) * kDegree);
  e->setNormal(r.normal());
  const int flags = r.integer(280, 2);
  e->setIsOn((flags & 2) != 0);
  e->setIsMonochrome((flags & 4) != 0);
  e->setIsAdjustedForBackground((flags & 8) != 0);
  if (e->setContrast(OdUInt8(std::max(0, std::min(255, r.integer(281, 50))))) != eOk) drop(r.name + " contrast");
  if (e->setFade(OdUInt8(std::max(0, std::min(255, r.integer(282, 0))))) != eOk) drop(r.name + " fade");
  if (r.find(11)) drop(r.name + " clip boundary");
  const OdDbObjectId id = place(e.get(), r);
  m_underlays.emplace_back(id, FxDxfHandleValue(r.text(340)));
}

// An underlay's definition: its file (1) and item (2), filed under the key
// the file gives it; not loaded, as the reader opens no other file.
void FxDxfReader::linkUnderlays() {
  for (const std::pair<OdDbObjectId, OdUInt64>& link : m_underlays) {
    const auto record = m_objects.find(link.second);
    bool pdf = false;
    {
      OdDbObjectPtr object = link.first.safeOpenObject();
      pdf = !OdDbPdfReference::cast(object.get()).isNull();
    }
    if (record == m_objects.end() || record->second.name != (pdf ? "PDFDEFINITION" : "DGNDEFINITION")) {
      drop(pdf ? "PDFUNDERLAY without its definition" : "DGNUNDERLAY without its definition");
      continue;
    }
    OdDbUnderlayDefinitionPtr definition;
    if (pdf)
      definition = OdDbPdfDefinition::createObject();
    else
      definition = OdDbDgnDefinition::createObject();
    definition->setSourceFileName(od(record->second.text(1)));
    definition->setItemName(od(record->second.text(2)));
    const auto key = m_dictionaryKeys.find(link.second);
    const std::string name = key != m_dictionaryKeys.end() ? key->second : record->second.text(5);
    const OdDbObjectId id = odSetNamedObject(
        m_db, OdString(pdf ? L"ACAD_PDFDEFINITIONS" : L"ACAD_DGNDEFINITIONS"), od(name), definition.get());
    OdDbObjectPtr object = link.first.safeOpenObject(OdDb::kForWrite);
    OdDbUnderlayReference::cast(object.get())->setDefinitionId(id);
  }
  m_underlays.clear();
}
