/*
 * Measures arcs and lightweight polylines and reads a multiline's style name, beside the
 * justification choices that the palette and the listing share. ArcLength builds on ArcSweep,
 * which relies on NormalizedAngle.
 */
#include "framework/domain/FxCurves.h"

#include "framework/domain/FxGeometry.h"

namespace fx {

double ArcSweep(const OdDbArc* arc) { return NormalizedAngle(arc->endAngle() - arc->startAngle()); }

// Radius times sweep in radians: radius 2 swept from 350 to 10 degrees gives 2 × 0.349 ≈ 0.698.
double ArcLength(const OdDbArc* arc) { return arc->radius() * ArcSweep(arc); }

double PolylineLength(const OdDbPolyline* polyline) {
  double length = 0.0;
  for (unsigned i = 0; i < polyline->numVerts(); ++i) {
    OdGeLineSeg3d line;
    OdGeCircArc3d arc;
    // A segment of another type, or one whose line or arc does not come back eOk, adds nothing to
    // the sum.
    if (polyline->segType(i) == OdDbPolyline::kLine && polyline->getLineSegAt(i, line) == eOk)
      length += line.startPoint().distanceTo(line.endPoint());
    else if (polyline->segType(i) == OdDbPolyline::kArc && polyline->getArcSegAt(i, arc) == eOk)
      length += arc.radius() * (arc.endAng() - arc.startAng());
  }
  return length;
}

const Choice kMlineJustifications[3] = {
    {QT_TRANSLATE_NOOP("property_values", "Top"), Mline::kTop},
    {QT_TRANSLATE_NOOP("property_values", "Zero"), Mline::kZero},
    {QT_TRANSLATE_NOOP("property_values", "Bottom"), Mline::kBottom},
};

OdString MlineStyleName(const OdDbMline& mline) {
  OdDbObjectPtr object = mline.style().openObject();
  OdDbMlineStylePtr style = OdDbMlineStyle::cast(object.get());
  return style.get() ? style->name() : OdString();
}

}  // namespace fx
