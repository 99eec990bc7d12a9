#include "providers/geometry/LinePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxLinePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxLinePE::s_Names;

namespace {
using L = OdDbLine;

// End minus start in the UCS, one axis.
template <int Axis>
CFxVariant GetDelta(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto line = fx::Readable<OdDbLine>(object);
  if (line.isNull()) return CFxVariant();
  return CFxVariant(fx::ToUcs(object, line->endPoint())[Axis] - fx::ToUcs(object, line->startPoint())[Axis], true);
}

// Length in WCS, in three dimensions.
CFxVariant GetLength(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto line = fx::Readable<OdDbLine>(object);
  return line.get() ? CFxVariant(line->startPoint().distanceTo(line->endPoint()), true) : CFxVariant();
}

// Direction of the line's projection on the UCS XY plane, in [0, 2pi); a
// projection shorter than 1e-10 has angle 0.
CFxVariant GetAngle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto line = fx::Readable<OdDbLine>(object);
  if (line.isNull()) return CFxVariant();
  OdGePoint3d s = fx::ToUcs(object, line->startPoint()), e = fx::ToUcs(object, line->endPoint());
  return CFxVariant(fx::PlanarAngle(e.x - s.x, e.y - s.y), true);
}
}  // namespace

const fx::Rows& CFxLinePE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<L, kAuto>(),
      UcsPoint<L, &L::startPoint, &L::setStartPoint>(kGeometry, row::kStart),
      UcsPoint<L, &L::endPoint, &L::setEndPoint>(kGeometry, row::kEnd),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Delta X"), kDouble, &T::kCoordinateXGUID, "Geometry_DeltaX",
       &GetDelta<0>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Delta Y"), kDouble, &T::kCoordinateYGUID, "Geometry_DeltaY",
       &GetDelta<1>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Delta Z"), kDouble, &T::kCoordinateZGUID, "Geometry_DeltaZ",
       &GetDelta<2>},
      {kGeometry, row::kLength, kAuto, nullptr, "Geometry_Length", &GetLength},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Angle"), kDouble, &T::kOrientGUID, "Geometry_Angle",
       &GetAngle},
  });
  return rows;
}
