#include "providers/geometry/EllipsePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxEllipsePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxEllipsePE::s_Names;

namespace {
using E = OdDbEllipse;

double MajorRadius(const E* e) { return e->majorAxis().length(); }
double MinorRadius(const E* e) { return e->minorAxis().length(); }
double StartAngle(const E* e) { return fx::PositiveAngle(e->startAngle()); }
double EndAngle(const E* e) { return fx::PositiveAngle(e->endAngle()); }

// The ellipse written back with new radii, all else as it was.
OdResult SetRadii(E* e, double major, double minor) {
  OdGePoint3d center;
  OdGeVector3d normal, axis;
  double ratio = 0.0, start = 0.0, end = 0.0;
  e->get(center, normal, axis, ratio, start, end);
  return e->set(center, normal, axis * (major / axis.length()), minor / major, start, end);
}

// Neither radius may pass the other; the other one stays.
OdResult SetMajorRadius(E* e, double radius) {
  const double minor = MinorRadius(e);
  return minor > radius ? eInvalidInput : SetRadii(e, radius, minor);
}

OdResult SetMinorRadius(E* e, double radius) {
  const double major = MajorRadius(e);
  return radius > major ? eInvalidInput : SetRadii(e, major, radius);
}

// An angle beyond a full turn brought back into (0, 2pi].
double WithinTurn(double angle) {
  if (angle <= Oda2PI) return angle;
  const double rest = std::fmod(angle, Oda2PI);
  return rest == 0.0 ? Oda2PI : rest;
}

bool ClosesUp(double angle, double other) { return std::fabs(angle - WithinTurn(other)) < 1e-10; }
}  // namespace

const fx::Rows& CFxEllipsePE::Table() {
  using namespace fx;
  static const Rows rows = {
      // The end points show as stored, in world coordinates.
      WorldCoordinate<E, &E::getStartPoint, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start X"),
                                               "Geometry_EllipseStartX"),
      WorldCoordinate<E, &E::getStartPoint, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start Y"),
                                               "Geometry_EllipseStartY"),
      WorldCoordinate<E, &E::getStartPoint, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Start Z"),
                                               "Geometry_EllipseStartZ"),
      UcsCoordinate<E, &E::center, &E::setCenter, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center X"),
                                                     "Geometry_EllipseCenterX"),
      UcsCoordinate<E, &E::center, &E::setCenter, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center Y"),
                                                     "Geometry_EllipseCenterY"),
      UcsCoordinate<E, &E::center, &E::setCenter, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Center Z"),
                                                     "Geometry_EllipseCenterZ"),
      WorldCoordinate<E, &E::getEndPoint, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End X"),
                                             "Geometry_EllipseEndX"),
      WorldCoordinate<E, &E::getEndPoint, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End Y"),
                                             "Geometry_EllipseEndY"),
      WorldCoordinate<E, &E::getEndPoint, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "End Z"),
                                             "Geometry_EllipseEndZ"),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Major radius"), kAuto, nullptr, "Geometry_MajorRadius",
       &GetDouble<E, &MajorRadius>, &SetMagnitude<E, &SetMajorRadius>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Minor radius"), kAuto, nullptr, "Geometry_MinorRadius",
       &GetDouble<E, &MinorRadius>, &SetMagnitude<E, &SetMinorRadius>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Radius ratio"), kAuto, nullptr, "Geometry_RadiusRatio",
       &GetDouble<E, &E::radiusRatio>, &SetMagnitude<E, &E::setRadiusRatio>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Start angle"), kDouble, &CFxPropertyType::kAngleGUID,
       "Geometry_StartAngle", &GetDouble<E, &StartAngle>, &SetStartAngle},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "End angle"), kDouble, &CFxPropertyType::kAngleGUID,
       "Geometry_EndAngle", &GetDouble<E, &EndAngle>, &SetEndAngle},
      UcsDirection<E, &E::majorAxis, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Major axis vector X"),
                                        "Geometry_MajorVectorX", kCoordinateGuid[0]),
      UcsDirection<E, &E::majorAxis, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Major axis vector Y"),
                                        "Geometry_MajorVectorY", kCoordinateGuid[1]),
      UcsDirection<E, &E::majorAxis, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Major axis vector Z"),
                                        "Geometry_MajorVectorZ", kCoordinateGuid[2]),
      UcsDirection<E, &E::minorAxis, 0>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Minor axis vector X"),
                                        "Geometry_MinorVectorX", kCoordinateGuid[0]),
      UcsDirection<E, &E::minorAxis, 1>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Minor axis vector Y"),
                                        "Geometry_MinorVectorY", kCoordinateGuid[1]),
      UcsDirection<E, &E::minorAxis, 2>(kGeometry, QT_TRANSLATE_NOOP("property_types", "Minor axis vector Z"),
                                        "Geometry_MinorVectorZ", kCoordinateGuid[2]),
  };
  return rows;
}

long CFxEllipsePE::SetStartAngle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                 const CFxVariant&) {
  OdDbEllipsePtr ellipse = fx::Writable<E>(object);
  if (ellipse.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  const double start = value.GetDouble();
  if (ClosesUp(start, ellipse->endAngle())) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Degenerate geometry"));
  ellipse->setStartAngle(start);
  return kFxSetApplied;
}

long CFxEllipsePE::SetEndAngle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  OdDbEllipsePtr ellipse = fx::Writable<E>(object);
  if (ellipse.isNull() || !fx::IsFiniteDouble(value)) return kFxSetRefused;
  const double end = value.GetDouble() == 0.0 ? Oda2PI : value.GetDouble();
  if (ClosesUp(end, ellipse->startAngle())) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Degenerate geometry"));
  ellipse->setEndAngle(end);
  return kFxSetApplied;
}
