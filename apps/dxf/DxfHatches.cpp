// Hatches: pattern, style and the boundary loops.
#include "FxDxfReader.h"

#include <algorithm>
#include <cmath>

using namespace fxdxf;

void FxDxfReader::addHatch(const DL_HatchData&) {
  const FxDxfGroups& r = closing();
  OdDbHatchPtr e = OdDbHatch::createObject();
  setCommon(e.get(), r);
  e->setNormal(r.normal());
  e->setElevation(r.real(30));
  // With no group 2 the pattern name is SOLID, so a hatch without pattern data is filled solid.
  const std::string pattern = r.text(2, "SOLID");
  const int patternType = r.integer(76, 1);
  // Either the solid-fill flag (70 = 1) or the name SOLID gives the predefined SOLID pattern. The
  // pattern angle and scale are then left unset.
  if (r.integer(70) == 1 || upper(pattern) == "SOLID") {
    e->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
  } else {
    // A pattern type outside 0..2 becomes 1, and a scale of 0 or less becomes 1.
    e->setPattern(OdDbHatch::HatchPatternType(patternType >= 0 && patternType <= 2 ? patternType : 1), od(pattern));
    e->setPatternAngle(r.real(52) * kDegree);
    e->setPatternScale(r.real(41, 1) > 0 ? r.real(41, 1) : 1.0);
  }
  const int style = r.integer(75);
  // A style outside 0..2 becomes 0.
  e->setHatchStyle(OdDbHatch::HatchStyle(style >= 0 && style <= 2 ? style : 0));
  e->setAssociative(r.integer(71) == 1);
  if (r.integer(450) == 1) e->setHatchObjectType(OdDbHatch::kGradientObject);

  // The boundary: 91 loops, each a polyline or a list of edges.
  GroupCursor at(r);
  // Every read passes 75 as its stop code, so no read goes past the first group 75. A group not
  // found before it reads as 0, and with no group 91 there are no loops.
  const int loops = at.integer(91);
  for (int loop = 0; loop < loops; ++loop) {
    const int type = at.integer(92, 75);
    // Bit 2 of the loop type marks a polyline loop; the other loops are lists of edges.
    if (type & 2) {
      const bool bulges = at.integer(72, 75) != 0;
      // Group 73 is read only to move the cursor past it.
      at.integer(73, 75);
      const int count = at.integer(93, 75);
      OdGePoint2dArray points;
      OdGeDoubleArray bulgeValues;
      for (int i = 0; i < count; ++i) {
        const double x = at.real(10, 75), y = at.real(20, 75);
        points.append(OdGePoint2d(x, y));
        // A bulge is taken only when group 42 comes right after the point. Otherwise it is 0, so
        // each point gets exactly one bulge and the two arrays stay the same length.
        bulgeValues.append(bulges && at.peek(42) ? at.real(42, 75) : 0.0);
      }
      e->appendLoop(type, points, bulgeValues);
    } else {
      const int count = at.integer(93, 75);
      OdDbHatchEdgeArray edges;
      for (int i = 0; i < count; ++i) {
        const int edge = at.integer(72, 75);
        if (edge == 1) {
          const double x1 = at.real(10, 75), y1 = at.real(20, 75), x2 = at.real(11, 75), y2 = at.real(21, 75);
          edges.append(OdDbHatchEdge::line(OdGePoint2d(x1, y1), OdGePoint2d(x2, y2)));
        } else if (edge == 2) {
          const double x = at.real(10, 75), y = at.real(20, 75), radius = at.real(40, 75);
          const double a1 = at.real(50, 75), a2 = at.real(51, 75);
          // Clockwise arcs get their angles negated. For example, 30 to 120 degrees clockwise
          // becomes -30 to -120 degrees with ccw false.
          const bool ccw = at.integer(73, 75) != 0;
          edges.append(OdDbHatchEdge::arc(OdGePoint2d(x, y), radius, (ccw ? a1 : -a1) * kDegree,
                                          (ccw ? a2 : -a2) * kDegree, ccw));
        } else if (edge == 3) {
          // An elliptic edge: its chord from start to end.
          const double x = at.real(10, 75), y = at.real(20, 75), mx = at.real(11, 75), my = at.real(21, 75);
          const double ratio = at.real(40, 75), a1 = at.real(50, 75) * kDegree, a2 = at.real(51, 75) * kDegree;
          at.integer(73, 75);
          // The minor axis is the major axis turned a quarter turn and scaled by the ratio. With
          // major (2, 0), ratio 0.5 and angles 0 and 90, the chord runs from c + (2, 0) to c + (0,
          // 1).
          const OdGeVector2d major(mx, my), minor = OdGeVector2d(-my, mx) * ratio;
          const OdGePoint2d c(x, y);
          edges.append(OdDbHatchEdge::line(c + major * std::cos(a1) + minor * std::sin(a1),
                                           c + major * std::cos(a2) + minor * std::sin(a2)));
          drop("HATCH elliptic edge (kept as its chord)");
        } else if (edge == 4) {
          // A spline edge: from its first to its last control point.
          at.integer(94, 75);
          at.integer(73, 75);
          at.integer(74, 75);
          const int knots = at.integer(95, 75), controls = at.integer(96, 75);
          // The knots are skipped, so the control points read next begin after them.
          for (int k = 0; k < knots; ++k) at.real(40, 75);
          OdGePoint2d first, last;
          for (int k = 0; k < controls; ++k) {
            const OdGePoint2d p(at.real(10, 75), at.real(20, 75));
            if (k == 0) first = p;
            last = p;
          }
          // With no control points, both ends of the line stay at the origin.
          edges.append(OdDbHatchEdge::line(first, last));
          drop("HATCH spline edge (kept as its chord)");
        } else {
          // An unknown edge type ends this loop's edges, and the loop keeps the edges read so far.
          break;
        }
      }
      e->appendLoop(type, edges);
    }
    // Source objects of an associative boundary.
    const int sources = at.integer(97, 75);
    for (int k = 0; k < sources; ++k) {
      std::string_view ignored;
      at.next(330, &ignored, 75);
    }
  }
  // The hatch is placed even when no loops were read.
  place(e.get(), r);
}
