/*
 * Exposes an ellipse's geometry as property rows: end points, centre, both radii and their ratio,
 * start and end angles, and the axis vectors. Small helpers adapt OdDbEllipse calls to the row
 * signatures. Radius setters rebuild the whole ellipse through get and set, keeping centre,
 * normal, axis direction and angles. Angle setters refuse a value that would close the arc onto
 * itself. The row table is built on the first call and reused after that.
 */
#include "providers/geometry/EllipsePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxEllipsePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxEllipsePE::s_Names;

namespace {
using E = OdDbEllipse;

// Radii are the lengths of the axis vectors.
double MajorRadius(const E* e) { return e->majorAxis().length(); }
double MinorRadius(const E* e) { return e->minorAxis().length(); }
// Angles are passed through fx::PositiveAngle before they are shown.
double StartAngle(const E* e) { return fx::PositiveAngle(e->startAngle()); }
double EndAngle(const E* e) { return fx::PositiveAngle(e->endAngle()); }

// The ellipse written back with new radii, all else as it was.
OdResult SetRadii(E* e, double major, double minor) {
  OdGePoint3d center;
  OdGeVector3d normal, axis;
  double ratio = 0.0, start = 0.0, end = 0.0;
  // Reads every defining value, so the set call below changes only the radii.
  e->get(center, normal, axis, ratio, start, end);
  // Scales the major axis to the new length and turns the minor radius into the ratio that set
  // takes; e.g. axis length 4, major 6, minor 3 gives axis * 1.5 and ratio 0.5.
  return e->set(center, normal, axis * (major / axis.length()), minor / major, start, end);
}

// Neither radius may pass the other; the other one stays.
OdResult SetMajorRadius(E* e, double radius) {
  const double minor = MinorRadius(e);
  // A major radius below the current minor is refused with eInvalidInput; e.g. a minor of 3
  // refuses a major of 2 but accepts 3, which gives ratio 1.
  return minor > radius ? eInvalidInput : SetRadii(e, radius, minor);
}

OdResult SetMinorRadius(E* e, double radius) {
  const double major = MajorRadius(e);
  // The mirror check: a minor radius above the current major is refused, and equal radii pass.
  return radius > major ? eInvalidInput : SetRadii(e, major, radius);
}

// An angle beyond a full turn brought back into (0, 2pi].
double WithinTurn(double angle) {
  // Angles at or below 2pi pass unchanged, including 0 and negative angles.
  if (angle <= Oda2PI) return angle;
  const double rest = std::fmod(angle, Oda2PI);
  // Exact multiples of a full turn map to 2pi rather than 0; e.g. 4pi gives 2pi, and 7 gives 7 -
  // 2pi, about 0.717.
  return rest == 0.0 ? Oda2PI : rest;
}

// Only the other angle is wrapped; the two match when they lie within 1e-10 of each other.
bool ClosesUp(double angle, double other) { return std::fabs(angle - WithinTurn(other)) < 1e-10; }

// Refuse, with "Degenerate geometry", an angle that would close the arc
// up on itself. An end angle of 0 means a full turn.
long SetStartAngle(E* ellipse, double start) {
  // Checked against the stored end angle; a refusal leaves the ellipse untouched.
  if (ClosesUp(start, ellipse->endAngle())) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Degenerate geometry"));
  ellipse->setStartAngle(start);
  return fx::kApplied;
}

long SetEndAngle(E* ellipse, double end) {
  // An end of 0 becomes 2pi before the check, so it is both compared and stored as a full turn.
  if (end == 0.0) end = Oda2PI;
  if (ClosesUp(end, ellipse->startAngle())) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Degenerate geometry"));
  ellipse->setEndAngle(end);
  return fx::kApplied;
}
}  // namespace

// Built on the first call; later calls return the same static rows.
const fx::Rows& CFxEllipsePE::Table() {
  using namespace fx;
  // Point rows reuse the shared axis names but carry icon keys of their own for the ellipse.
  static constexpr Axes kStart = {{{row::kStart[0].name, "Geometry_EllipseStartX"},
                                   {row::kStart[1].name, "Geometry_EllipseStartY"},
                                   {row::kStart[2].name, "Geometry_EllipseStartZ"}}};
  static constexpr Axes kCenter = {{{row::kCenter[0].name, "Geometry_EllipseCenterX"},
                                    {row::kCenter[1].name, "Geometry_EllipseCenterY"},
                                    {row::kCenter[2].name, "Geometry_EllipseCenterZ"}}};
  static constexpr Axes kEnd = {{{row::kEnd[0].name, "Geometry_EllipseEndX"},
                                 {row::kEnd[1].name, "Geometry_EllipseEndY"},
                                 {row::kEnd[2].name, "Geometry_EllipseEndZ"}}};
  static constexpr Axes kMajorAxis = {
      {{QT_TRANSLATE_NOOP("property_types", "Major axis vector X"), "Geometry_MajorVectorX"},
       {QT_TRANSLATE_NOOP("property_types", "Major axis vector Y"), "Geometry_MajorVectorY"},
       {QT_TRANSLATE_NOOP("property_types", "Major axis vector Z"), "Geometry_MajorVectorZ"}}};
  static constexpr Axes kMinorAxis = {
      {{QT_TRANSLATE_NOOP("property_types", "Minor axis vector X"), "Geometry_MinorVectorX"},
       {QT_TRANSLATE_NOOP("property_types", "Minor axis vector Y"), "Geometry_MinorVectorY"},
       {QT_TRANSLATE_NOOP("property_types", "Minor axis vector Z"), "Geometry_MinorVectorZ"}}};
  static const Rows rows = fx::Table({Section(
      kGeometry,
      {
          // The end points show as stored, in world coordinates.
          WorldPoint<E, &E::getStartPoint>(kStart),
          UcsPoint<E, &E::center, &E::setCenter>(kCenter),
          WorldPoint<E, &E::getEndPoint>(kEnd),
          Magnitude<E, &MajorRadius, &SetMajorRadius>(QT_TRANSLATE_NOOP("property_types", "Major radius"),
                                                      "Geometry_MajorRadius")
              .Declared(kAuto),
          Magnitude<E, &MinorRadius, &SetMinorRadius>(QT_TRANSLATE_NOOP("property_types", "Minor radius"),
                                                      "Geometry_MinorRadius")
              .Declared(kAuto),
          Magnitude<E, &E::radiusRatio, &E::setRadiusRatio>(QT_TRANSLATE_NOOP("property_types", "Radius ratio"),
                                                            "Geometry_RadiusRatio")
              .Declared(kAuto),
          Angle<E, &StartAngle, &SetStartAngle>(QT_TRANSLATE_NOOP("property_types", "Start angle"),
                                                "Geometry_StartAngle"),
          Angle<E, &EndAngle, &SetEndAngle>(QT_TRANSLATE_NOOP("property_types", "End angle"), "Geometry_EndAngle"),
          UcsVector<E, &E::majorAxis>(kMajorAxis, true),
          UcsVector<E, &E::minorAxis>(kMinorAxis, true),
      })});
  return rows;
}
