#include "RegionPE.h"

#include "FxValues.h"

ODRX_DEFINE_MEMBERS(CFxRegionPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRegionPE::s_Names;

namespace {
using R = OdDbRegion;

CFxVariant GetArea(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& context) {
  OdDbRegionPtr region = fx::Readable<R>(object);
  double area = 0.0;
  return region.get() && region->getArea(area) == eOk ? fx::AreaValue(area, context) : CFxVariant();
}
}  // namespace

const fx::Rows& CFxRegionPE::Table() {
  using namespace fx;
  static const Rows rows = {
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Area"), kAuto, nullptr, nullptr, &GetArea},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Perimeter"), kAuto, nullptr, nullptr,
       &GetReportedDouble<R, &R::getPerimeter>},
  };
  return rows;
}
