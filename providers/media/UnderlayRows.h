// The rows PDF and DGN underlays share: adjustment, placement, size and
// scale, the definition's file and item, display and clipping, and the
// layer override. Only the item row's name and the definition class differ.
#pragma once

#include "framework/domain/FxUnderlays.h"
#include "framework/FxValues.h"
#include "providers/media/MediaRows.h"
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
std::optional<double> Size(const Underlay* underlay) {
  double size = 0.0;
  return ItemSize<Definition>(underlay, Axis, size) ? std::optional<double>(size) : std::nullopt;
}

inline constexpr Check kUnderlayWidth = {&IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid value for property Width")};
inline constexpr Check kUnderlayHeight = {&IsPositive,
                                          QT_TRANSLATE_NOOP("errors", "Invalid value for property Height")};
inline constexpr Check kUnderlayScale = {
    &IsPositive, QT_TRANSLATE_NOOP("errors", "Invalid argument scaleFactor in ScaleFactor property?")};

// Every scale factor in proportion, so that the size shown becomes the
// value; a size of 0 cannot be scaled to another.
template <class Definition, int Axis>
long SetSize(Underlay* underlay, double size) {
  double current = 0.0;
  if (!ItemSize<Definition>(underlay, Axis, current) || !(current > 0.0)) return fx::kRefused;
  const double ratio = size / current;
  const OdGeScale3d s = underlay->scaleFactors();
  const OdGeScale3d scaled(s.sx * ratio, s.sy * ratio, s.sz * ratio);
  if (!std::isfinite(scaled.sx) || !std::isfinite(scaled.sy) || !std::isfinite(scaled.sz)) return fx::kRefused;
  underlay->setScaleFactors(scaled);
  return fx::kApplied;
}

template <class Definition>
bool IsSizeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto underlay = Readable<Underlay>(object);
  double size = 0.0;
  return underlay.isNull() || !ItemSize<Definition>(underlay.get(), 0, size);
}

inline double ScaleX(const Underlay* underlay) { return underlay->scaleFactors().sx; }

inline void SetScale(Underlay* underlay, double scale) { underlay->setScaleFactors(OdGeScale3d(scale)); }

// Name, item and file of a definition of the class; empty for another.
template <class Definition>
CFxString DefinitionName(const Underlay* underlay) {
  if (DefinitionOf<Definition>(underlay).isNull()) return CFxString();
  return UnderlayDefinitionKey(underlay->definitionId());
}

template <class Definition, auto Get>
CFxString DefinitionText(const Underlay* underlay) {
  OdSmartPtr<Definition> definition = DefinitionOf<Definition>(underlay);
  return definition.get() ? fx::ToQString(std::invoke(Get, definition.get())) : CFxString();
}

// "Applied" when a layer of the file is switched off in this underlay.
inline CFxString LayerOverride(const Underlay* underlay) {
  bool off = false;
  for (int i = 0; i < underlay->underlayLayerCount() && !off; ++i) {
    OdUnderlayLayer layer;
    off = underlay->getUnderlayLayer(i, layer) == eOk && layer.state() == OdUnderlayLayer::kOff;
  }
  return off ? QCoreApplication::translate("property_values", "Applied")
             : QCoreApplication::translate("property_values", "None");
}

// The rows of an underlay whose definition is a Definition; `itemName` is
// the name of the item row ("Page Number", "Model Name").
template <class Definition>
Rows UnderlayRows(const char* itemName) {
  using U = Underlay;
  using D = OdDbUnderlayDefinition;
  using codec::CheckedNumber;
  return fx::Table({
      Section(
          kUnderlayAdjust,
          {
              Count<U, &U::contrast, &U::setContrast, 0, 100>(QT_TRANSLATE_NOOP("property_types", "Contrast"),
                                                              "Image_Adjust_Contrast")
                  .Declared(kAuto),
              Count<U, &U::fade, &U::setFade, 0, 100>(QT_TRANSLATE_NOOP("property_types", "Fade"), "Image_Adjust_Fade")
                  .Declared(kAuto),
              YesNo<U, &U::isMonochrome, &U::setIsMonochrome>(QT_TRANSLATE_NOOP("property_types", "Monochrome"),
                                                              "Image_Adjust_Monochrome"),
              YesNo<U, &U::isAdjustedForBackground, &U::setIsAdjustedForBackground>(
                  QT_TRANSLATE_NOOP("property_types", "Adjusted for background"), nullptr),
          }),
      Section(kGeometry,
              {
                  UcsPoint<U, &U::position, &U::setPosition>(row::kPosition),
                  Angle<U, &U::rotation, &U::setRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                          "Geometry_Rotation"),
                  Field<CheckedNumber<kUnderlayWidth>, U, &Size<Definition, 0>, &SetSize<Definition, 0>>(
                      row::kWidth, "Geometry_Width")
                      .Declared(kAuto)
                      .ReadOnlyWhen(&IsSizeReadOnly<Definition>),
                  Field<CheckedNumber<kUnderlayHeight>, U, &Size<Definition, 1>, &SetSize<Definition, 1>>(
                      row::kHeight, "Geometry_Height")
                      .Declared(kAuto)
                      .ReadOnlyWhen(&IsSizeReadOnly<Definition>),
                  Field<CheckedNumber<kUnderlayScale, false>, U, &ScaleX, &SetScale>(
                      QT_TRANSLATE_NOOP("property_types", "Scale"), "Geometry_ScaleMask")
                      .Declared(kAuto),
              }),
      Section(
          kMisc,
          {
              Text<U, &DefinitionName<Definition>>(QT_TRANSLATE_NOOP("property_types", "Name"), "Misc_Name")
                  .Declared(kAuto),
              Text<U, &DefinitionText<Definition, &D::getItemName>>(itemName, "Misc_Name").Declared(kAuto),
              Text<U, &DefinitionText<Definition, &D::getSourceFileName>>(
                  QT_TRANSLATE_NOOP("property_types", "Path"), "Misc_Name")
                  .Declared(kAuto),
              YesNo<U, &U::isOn, &U::setIsOn>(QT_TRANSLATE_NOOP("property_types", "Show underlay"), "Misc_ShowImage"),
              YesNo<U, &U::isClipped, &U::setIsClipped>(QT_TRANSLATE_NOOP("property_types", "Show clipped"),
                                                        "Misc_ShowClipped"),
              Text<U, &LayerOverride>(QT_TRANSLATE_NOOP("property_types", "Layer display override"),
                                                  nullptr)
                  .Declared(kAuto),
          }),
  });
}

}  // namespace fx::media
