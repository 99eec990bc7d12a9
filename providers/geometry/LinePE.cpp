/*
 * Lists a line's rows: thickness, start and end points in the current UCS, the deltas per axis,
 * the length and the angle. Only the end points can be written. Deltas, length and angle are
 * computed from them on each read.
 */
#include "providers/geometry/LinePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxLinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxLinePE::s_Names;

namespace {
using L = OdDbLine;

// End minus start in the UCS, one axis.
template <int Axis>
double LineDelta(const L* line) {
  // Both ends are converted to UCS first; e.g. start (1,2,0) and end (4,6,0) in UCS give deltas 3,
  // 4 and 0.
  return fx::ToUcs(line, line->endPoint())[Axis] - fx::ToUcs(line, line->startPoint())[Axis];
}

// Length in WCS, in three dimensions.
double LineLength(const L* line) { return line->startPoint().distanceTo(line->endPoint()); }

// Direction of the line's projection on the UCS XY plane, in [0, 2pi); a
// projection shorter than 1e-10 has angle 0.
double LineAngle(const L* line) {
  // Uses only the UCS X and Y; e.g. the ends above give PlanarAngle(3, 4), about 0.927 rad.
  const OdGePoint3d s = fx::ToUcs(line, line->startPoint()), e = fx::ToUcs(line, line->endPoint());
  return fx::PlanarAngle(e.x - s.x, e.y - s.y);
}
}  // namespace

// Built on the first call and reused.
const fx::Rows& CFxLinePE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<L, kAuto>(),
      Section(kGeometry,
              {
                  UcsPoint<L, &L::startPoint, &L::setStartPoint>(row::kStart),
                  UcsPoint<L, &L::endPoint, &L::setEndPoint>(row::kEnd),
                  Number<L, &LineDelta<0>>(QT_TRANSLATE_NOOP("property_types", "Delta X"), "Geometry_DeltaX",
                                           &T::kCoordinateXGUID),
                  Number<L, &LineDelta<1>>(QT_TRANSLATE_NOOP("property_types", "Delta Y"), "Geometry_DeltaY",
                                           &T::kCoordinateYGUID),
                  Number<L, &LineDelta<2>>(QT_TRANSLATE_NOOP("property_types", "Delta Z"), "Geometry_DeltaZ",
                                           &T::kCoordinateZGUID),
                  Number<L, &LineLength>(row::kLength, "Geometry_Length").Declared(kAuto),
                  Orientation<L, &LineAngle>(QT_TRANSLATE_NOOP("property_types", "Angle"), "Geometry_Angle"),
              }),
  });
  return rows;
}
