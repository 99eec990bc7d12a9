/*
 * Adds revolved-surface rows under Geometry: a fixed surface-type text and the revolution angle.
 * It also shows the axis position as a point in the current UCS that can be set, and the axis
 * direction with only a getter. Its registered base is CFxSurfacePE, not CFxEntityPE.
 */
#include "providers/geometry/RevolvedSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxRevolvedSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxRevolvedSurfacePE::s_Names;

namespace {
// The fixed text shown by the surface-type row. It is passed by reference as a template argument,
// which needs a named array because a string literal cannot be a template argument.
const char kRevolve[] = "Revolve";
}

const fx::Rows& CFxRevolvedSurfacePE::Table() {
  using namespace fx;
  using S = OdDbRevolvedSurface;
  static constexpr Axes kAxisPosition = {
      {{QT_TRANSLATE_NOOP("property_types", "Axis position X"), "Geometry_AxisPositionX"},
       {QT_TRANSLATE_NOOP("property_types", "Axis position Y"), "Geometry_AxisPositionY"},
       {QT_TRANSLATE_NOOP("property_types", "Axis position Z"), "Geometry_AxisPositionZ"}}};
  static constexpr Axes kAxisDirection = {
      {{QT_TRANSLATE_NOOP("property_types", "Axis direction X"), "Geometry_AxisDirectionX"},
       {QT_TRANSLATE_NOOP("property_types", "Axis direction Y"), "Geometry_AxisDirectionY"},
       {QT_TRANSLATE_NOOP("property_types", "Axis direction Z"), "Geometry_AxisDirectionZ"}}};
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  SurfaceType<S, kRevolve>(QT_TRANSLATE_NOOP("property_types", "Surface type")),
                  Angle<S, &S::getRevolveAngle, &S::setRevolveAngle>(
                      QT_TRANSLATE_NOOP("property_types", "Angle of revolution"), nullptr),
                  UcsPoint<S, &S::getAxisPnt, &S::setAxisPnt>(kAxisPosition),
                  UcsVector<S, &S::getAxisVec>(kAxisDirection),
              }),
  });
  return rows;
}
