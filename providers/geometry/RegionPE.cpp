#include "providers/geometry/RegionPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxRegionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRegionPE::s_Names;

const fx::Rows& CFxRegionPE::Table() {
  using namespace fx;
  using R = OdDbRegion;
  static const Rows rows = {
      {kGeometry, row::kArea, kAuto, nullptr, nullptr, &GetAreaText<R>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Perimeter"), kAuto, nullptr, nullptr,
       &GetReportedDouble<R, &R::getPerimeter>},
  };
  return rows;
}
