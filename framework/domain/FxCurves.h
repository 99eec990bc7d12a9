// What the palette and the listing both say of curves and multilines: an
// arc's sweep and length, a polyline's length, a multiline's style name and
// the words for its justification, and the spacing of multiline text.
#pragma once

#include "framework/domain/FxChoice.h"

#include <QCoreApplication>

#include "DbCurves.h"
#include "DbMline.h"
#include "DbText.h"

#pragma GCC visibility push(default)

namespace fx {

// The angle swept from start to end, in [0, 2pi): 350 to 10 degrees sweep 20.
double ArcSweep(const OdDbArc* arc);
double ArcLength(const OdDbArc* arc);

// Sum of the line and arc segments of a lightweight polyline.
double PolylineLength(const OdDbPolyline* polyline);

// Display class names the listing shares with the palette ("entity_types").
inline constexpr const char* kMlineDisplayName = QT_TRANSLATE_NOOP("entity_types", "RichLine");
inline constexpr const char* kXlineDisplayName = QT_TRANSLATE_NOOP("entity_types", "ILine");

// "Top", "Zero", "Bottom" (context "property_values").
extern const Choice kMlineJustifications[3];
// The name of the multiline's style; empty when it does not open.
OdString MlineStyleName(const OdDbMline& mline);

// One line of multiline text is 5/3 of the text height from the next at a
// spacing factor of 1.
inline constexpr double kMTextLineSpacing = 5.0 / 3.0;

}  // namespace fx

#pragma GCC visibility pop
