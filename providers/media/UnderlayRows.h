// The rows PDF and DGN underlays share: adjustment, placement, size and
// scale, the definition's file and item, display and clipping, and the
// layer override. Only the item row's name and the definition class differ.
#pragma once

#include "framework/domain/FxUnderlays.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

namespace fx::media {

using Underlay = OdDbUnderlayReference;

inline const char* const kUnderlayAdjust = QT_TRANSLATE_NOOP("property_groups", "Underlay Adjust");

// The underlay's definition when it is one of Definition; null otherwise.
template <class Definition>
OdSmartPtr<Definition> DefinitionOf(const Underlay* underlay) {
  OdDbObjectPtr object = underlay->definitionId().openObject();
  return Definition::cast(object.get());
}

// The size of the loaded item along X (0) or Y (1) times the scale factor
// on that axis; false while the file is not loaded.
template <class Definition>
bool ItemSize(const Underlay* underlay, int axis, double& size) {
  OdSmartPtr<Definition> definition = DefinitionOf<Definition>(underlay);
  OdDbUnderlayItemPtr item = definition.get() ? definition->getUnderlayItem() : OdDbUnderlayItemPtr();
  OdGePoint2d min, max;
  if (item.isNull() || item->getExtents(min, max) != eOk) return false;
  const OdGeScale3d scale = underlay->scaleFactors();
  size = axis == 0 ? std::fabs(max.x - min.x) * scale.sx : std::fabs(max.y - min.y) * scale.sy;
  return std::isfinite(size);
}

template <class Definition, int Axis>
CFxVariant GetSize(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto underlay = Readable<Underlay>(object);
  double size = 0.0;
  return underlay.get() && ItemSize<Definition>(underlay.get(), Axis, size) ? CFxVariant(size, true) : CFxVariant();
}

inline constexpr Check kUnderlayWidth = {&IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid value for property Width")};
inline constexpr Check kUnderlayHeight = {&IsPositive,
                                          QT_TRANSLATE_NOOP("errors", "Invalid value for property Height")};
inline constexpr Check kUnderlayScale = {
    &IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid argument scaleFactor in ScaleFactor property?")};

// Every scale factor in proportion, so that the size shown becomes the
// value; a size of 0 cannot be scaled to another.
template <class Definition, int Axis>
long SetSize(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto underlay = Writable<Underlay>(object);
  if (underlay.isNull() || value.GetType() != CFxVariant::kDouble) return fx::kRefused;
  return Checked(Axis == 0 ? kUnderlayWidth : kUnderlayHeight, value.GetDouble(), [&underlay](double size) -> long {
    double current = 0.0;
    if (!ItemSize<Definition>(underlay.get(), Axis, current) || !(current > 0.0)) return fx::kRefused;
    const double ratio = size / current;
    const OdGeScale3d s = underlay->scaleFactors();
    const OdGeScale3d scaled(s.sx * ratio, s.sy * ratio, s.sz * ratio);
    if (!std::isfinite(scaled.sx) || !std::isfinite(scaled.sy) || !std::isfinite(scaled.sz)) return fx::kRefused;
    underlay->setScaleFactors(scaled);
    return fx::kApplied;
  });
}

template <class Definition>
bool IsSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto underlay = Readable<Underlay>(object);
  double size = 0.0;
  return underlay.isNull() || !ItemSize<Definition>(underlay.get(), 0, size);
}

inline double ScaleX(const Underlay* underlay) { return underlay->scaleFactors().sx; }

inline long SetScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto underlay = Writable<Underlay>(object);
  if (underlay.isNull() || value.GetType() != CFxVariant::kDouble) return fx::kRefused;
  return Checked(kUnderlayScale, value.GetDouble(), [&underlay](double scale) -> long {
    underlay->setScaleFactors(OdGeScale3d(scale));
    return fx::kApplied;
  });
}

// Name, item and file of a definition of the class; empty for another.
template <class Definition>
CFxVariant GetDefinitionName(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto underlay = Readable<Underlay>(object);
  if (underlay.isNull()) return CFxVariant();
  if (DefinitionOf<Definition>(underlay.get()).isNull()) return CFxVariant(CFxString());
  return CFxVariant(UnderlayDefinitionKey(underlay->definitionId()));
}

template <class Definition, auto Get>
CFxVariant GetDefinitionText(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto underlay = Readable<Underlay>(object);
  if (underlay.isNull()) return CFxVariant();
  OdSmartPtr<Definition> definition = DefinitionOf<Definition>(underlay.get());
  return CFxVariant(definition.get() ? fx::ToQString(std::invoke(Get, definition.get())) : CFxString());
}

// "Applied" when a layer of the file is switched off in this underlay.
inline CFxVariant GetLayerOverride(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto underlay = Readable<Underlay>(object);
  if (underlay.isNull()) return CFxVariant();
  bool off = false;
  for (int i = 0; i < underlay->underlayLayerCount() && !off; ++i) {
    OdUnderlayLayer layer;
    off = underlay->getUnderlayLayer(i, layer) == eOk && layer.state() == OdUnderlayLayer::kOff;
  }
  return CFxVariant(off ? QCoreApplication::translate("property_values", "Applied")
                        : QCoreApplication::translate("property_values", "None"));
}
// The rows of an underlay whose definition is a Definition; `itemName` is
// the name of the item row ("Page Number", "Model Name").
template <class Definition>
Rows UnderlayRows(const char* itemName) {
  using U = Underlay;
  using Ty = CFxPropertyType;
  return fx::Table({
      {kUnderlayAdjust, QT_TRANSLATE_NOOP("property_types", "Contrast"), kAuto, nullptr, "Image_Adjust_Contrast",
       &GetInt<U, &U::contrast>, &SetIntInRange<U, &U::setContrast, 0, 100>},
      {kUnderlayAdjust, QT_TRANSLATE_NOOP("property_types", "Fade"), kAuto, nullptr, "Image_Adjust_Fade",
       &GetInt<U, &U::fade>, &SetIntInRange<U, &U::setFade, 0, 100>},
      YesNo<U, &U::isMonochrome, &U::setIsMonochrome>(kUnderlayAdjust, QT_TRANSLATE_NOOP("property_types", "Monochrome"),
                                                      "Image_Adjust_Monochrome"),
      YesNo<U, &U::isAdjustedForBackground, &U::setIsAdjustedForBackground>(
          kUnderlayAdjust, QT_TRANSLATE_NOOP("property_types", "Adjusted for background"), nullptr),
      UcsPoint<U, &U::position, &U::setPosition>(kGeometry, row::kPosition),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Geometry_Rotation",
       &GetDouble<U, &U::rotation>, &SetDouble<U, &U::setRotation>},
      {kGeometry, row::kWidth, kAuto, nullptr, "Geometry_Width", &GetSize<Definition, 0>, &SetSize<Definition, 0>,
       &IsSizeReadOnly<Definition>},
      {kGeometry, row::kHeight, kAuto, nullptr, "Geometry_Height", &GetSize<Definition, 1>, &SetSize<Definition, 1>,
       &IsSizeReadOnly<Definition>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Scale"), kAuto, nullptr, "Geometry_ScaleMask",
       &GetDouble<U, &ScaleX, false>, &SetScale},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Name"), kAuto, nullptr, "Misc_Name",
       &GetDefinitionName<Definition>},
      {kMisc, itemName, kAuto, nullptr, "Misc_Name",
       &GetDefinitionText<Definition, &OdDbUnderlayDefinition::getItemName>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Path"), kAuto, nullptr, "Misc_Name",
       &GetDefinitionText<Definition, &OdDbUnderlayDefinition::getSourceFileName>},
      YesNo<U, &U::isOn, &U::setIsOn>(kMisc, QT_TRANSLATE_NOOP("property_types", "Show underlay"), "Misc_ShowImage"),
      YesNo<U, &U::isClipped, &U::setIsClipped>(kMisc, QT_TRANSLATE_NOOP("property_types", "Show clipped"),
                                                "Misc_ShowClipped"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Layer display override"), kAuto, nullptr, nullptr,
       &GetLayerOverride},
  });
}

}  // namespace fx::media
