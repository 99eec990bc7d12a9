/*
 * Gives regions two Geometry rows with no setters and no icon names: the area through the area
 * text codec, and the perimeter as a plain number. The table is built once and reused.
 */
#include "providers/geometry/RegionPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxRegionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRegionPE::s_Names;

const fx::Rows& CFxRegionPE::Table() {
  using namespace fx;
  using R = OdDbRegion;
  static const Rows rows = fx::Table({
      Section(
          kGeometry,
          {
              Field<codec::AreaText, R, &R::getArea>(row::kArea, nullptr).Declared(kAuto),
              Number<R, &R::getPerimeter>(QT_TRANSLATE_NOOP("property_types", "Perimeter"), nullptr).Declared(kAuto),
          }),
  });
  return rows;
}
