// Row names the module writes in more than one place: in tables, in the
// per-object passes that look rows up, in the shapes that make rows. A
// lookup names its row through the same constant as the table that makes
// it; a name typed again does not compile. Source strings of the context
// "property_types".
#pragma once

#include "framework/FxRows.h"

namespace fx::row {

inline constexpr RowName kThickness = {QT_TRANSLATE_NOOP("property_types", "Thickness")};
inline constexpr RowName kArea = {QT_TRANSLATE_NOOP("property_types", "Area")};
inline constexpr RowName kLength = {QT_TRANSLATE_NOOP("property_types", "Length")};
inline constexpr RowName kVertex = {QT_TRANSLATE_NOOP("property_types", "Vertex")};
// The General linetype scale, whose read-only test the block providers wrap.
inline constexpr RowName kLineScale = {QT_TRANSLATE_NOOP("property_types", "LineScale")};

// Texts: the style rows the per-object pass retypes, and the size rows an
// annotative text shows under their model titles.
inline constexpr RowName kTextStyle = {QT_TRANSLATE_NOOP("property_types", "TextStyle")};
inline constexpr RowName kStyle = {QT_TRANSLATE_NOOP("property_types", "Style")};
inline constexpr RowName kHeight = {QT_TRANSLATE_NOOP("property_types", "Height")};
inline constexpr RowName kTextHeight = {QT_TRANSLATE_NOOP("property_types", "Text Height")};
inline constexpr RowName kWidth = {QT_TRANSLATE_NOOP("property_types", "Width")};
inline constexpr RowName kModelTextHeight = {QT_TRANSLATE_NOOP("property_types", "Model text height")};
inline constexpr RowName kModelDefinedWidth = {QT_TRANSLATE_NOOP("property_types", "Model defined width")};

// The annotative group.
inline constexpr RowName kAnnotative = {QT_TRANSLATE_NOOP("property_types", "Annotative")};
inline constexpr RowName kAnnotativeScale = {QT_TRANSLATE_NOOP("property_types", "Annotative Scale")};
inline constexpr RowName kSheetTextHeight = {QT_TRANSLATE_NOOP("property_types", "Sheet text height")};
inline constexpr RowName kSheetDefinedWidth = {QT_TRANSLATE_NOOP("property_types", "Sheet defined width")};
inline constexpr RowName kMatchOrientation = {QT_TRANSLATE_NOOP("property_types", "Match orientation to sheet")};

// Points and vectors many objects show.
inline constexpr Axes kStart = {{{QT_TRANSLATE_NOOP("property_types", "Start X"), "Geometry_StartX"},
                                 {QT_TRANSLATE_NOOP("property_types", "Start Y"), "Geometry_StartY"},
                                 {QT_TRANSLATE_NOOP("property_types", "Start Z"), "Geometry_StartZ"}}};
inline constexpr Axes kEnd = {{{QT_TRANSLATE_NOOP("property_types", "End X"), "Geometry_EndX"},
                               {QT_TRANSLATE_NOOP("property_types", "End Y"), "Geometry_EndY"},
                               {QT_TRANSLATE_NOOP("property_types", "End Z"), "Geometry_EndZ"}}};
inline constexpr Axes kCenter = {{{QT_TRANSLATE_NOOP("property_types", "Center X"), "Geometry_CenterX"},
                                  {QT_TRANSLATE_NOOP("property_types", "Center Y"), "Geometry_CenterY"},
                                  {QT_TRANSLATE_NOOP("property_types", "Center Z"), "Geometry_CenterZ"}}};
inline constexpr Axes kNormal = {{{QT_TRANSLATE_NOOP("property_types", "Normal X"), "Geometry_NormalX"},
                                  {QT_TRANSLATE_NOOP("property_types", "Normal Y"), "Geometry_NormalY"},
                                  {QT_TRANSLATE_NOOP("property_types", "Normal Z"), "Geometry_NormalZ"}}};
inline constexpr Axes kPosition = {{{QT_TRANSLATE_NOOP("property_types", "Position X"), "Geometry_PositionX"},
                                    {QT_TRANSLATE_NOOP("property_types", "Position Y"), "Geometry_PositionY"},
                                    {QT_TRANSLATE_NOOP("property_types", "Position Z"), "Geometry_PositionZ"}}};
// The position of texts, under the coordinate icons.
inline constexpr Axes kTextPosition = {{{QT_TRANSLATE_NOOP("property_types", "Position X"), "Geometry_CoordinateX"},
                                        {QT_TRANSLATE_NOOP("property_types", "Position Y"), "Geometry_CoordinateY"},
                                        {QT_TRANSLATE_NOOP("property_types", "Position Z"), "Geometry_CoordinateZ"}}};
// The insertion point of multiple inserts.
inline constexpr Axes kInsertionPoint = {
    {{QT_TRANSLATE_NOOP("property_types", "Position X"), "Geometry_InsertionPointX"},
     {QT_TRANSLATE_NOOP("property_types", "Position Y"), "Geometry_InsertionPointY"},
     {QT_TRANSLATE_NOOP("property_types", "Position Z"), "Geometry_InsertionPointZ"}}};
inline constexpr Axes kVertexAxes = {{{QT_TRANSLATE_NOOP("property_types", "Vertex X"), "Geometry_VertexX"},
                                      {QT_TRANSLATE_NOOP("property_types", "Vertex Y"), "Geometry_VertexY"},
                                      {QT_TRANSLATE_NOOP("property_types", "Vertex Z"), "Geometry_VertexZ"}}};

}  // namespace fx::row
