// The General rows: colour, layer, linetype and its scale, plot style,
// lineweight, hyperlink and transparency. Every entity shows them first,
// over its own properties; the palette with nothing selected shows them
// over the drawing's current settings for new objects. One shape, names
// and icons for both; each provider brings what its rows read and write,
// over the colour and lineweight codecs of FxFields.h.
#pragma once

#include "framework/FxRowNames.h"

#include "DbDatabase.h"

#pragma GCC visibility push(default)

namespace fx::general {

// What the palette shows of a General row, in the General category.
struct Shape {
  RowName name;
  int kind;
  const CFxString* customType;
  const char* icon;
};

inline constexpr Shape kColorRow = {{QT_TRANSLATE_NOOP("property_types", "LineColor")}, kColor, nullptr,
                                    "General_Color"};
inline constexpr Shape kLayerRow = {{QT_TRANSLATE_NOOP("property_types", "Layer")}, kObjectId,
                                    &CFxPropertyType::kLayerGUID, "General_Layer"};
inline constexpr Shape kLinetypeRow = {{QT_TRANSLATE_NOOP("property_types", "LineStyle")}, kObjectId,
                                       &CFxPropertyType::kLinetypeGUID, "General_Linetype"};
inline constexpr Shape kLinetypeScaleRow = {row::kLineScale, kDouble, nullptr, "General_LinetypeScale"};
inline constexpr Shape kPlotStyleRow = {{QT_TRANSLATE_NOOP("property_types", "PrintStyle")}, kString,
                                        &CFxPropertyType::kPlotStyleGUID, "General_PlotStyle"};
inline constexpr Shape kLineweightRow = {{QT_TRANSLATE_NOOP("property_types", "LineWeight")}, kInt32,
                                         &CFxPropertyType::kLineweightGUID, "General_Lineweight"};
inline constexpr Shape kHyperlinkRow = {{QT_TRANSLATE_NOOP("property_types", "Hyperlink")}, kString,
                                        &CFxPropertyType::kHyperlinkGUID, "General_Hyperlink"};
// Declared String, read as a Transparency: the custom type picks the editor.
inline constexpr Shape kTransparencyRow = {{QT_TRANSLATE_NOOP("property_types", "Transparency")}, kString,
                                           &CFxPropertyType::kTransparencyGUID, "General_Transparency"};

// What one row reads and writes, and its read-only test (none: editable).
struct Access {
  FxGetMethod get = nullptr;
  FxSetMethod set = nullptr;
  FxIsReadOnlyMethod readOnly = nullptr;
};

// What a provider's General rows read and write. The plot style row is left
// out when it has no getter (the current settings show it under a category
// of its own).
struct Accessors {
  Access colorRow, layerRow, linetypeRow, linetypeScaleRow, plotStyleRow, lineweightRow, hyperlinkRow,
      transparencyRow;
};

// The General rows over these accessors, in the palette's order.
Rows GeneralRows(const Accessors& access);

// Plot styles are named only in drawings that use named plot styles: the
// plot style rows are read-only without a drawing or with colour-dependent
// plot styles.
bool UsesColorPlotStyles(const OdDbDatabase* db);

}  // namespace fx::general

#pragma GCC visibility pop
