#include "providers/geometry/SurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxSurfacePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSurfacePE::s_Names;

const fx::Rows& CFxSurfacePE::Table() {
  using namespace fx;
  using S = OdDbSurface;
  static const Rows rows = {
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "U isolines"), kInt32, nullptr, "Geometry_UIsoLines",
       &GetInt<S, &S::uIsolineDensity>, &SetInt<S, &S::setUIsolineDensity>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "V isolines"), kInt32, nullptr, "Geometry_VIsoLines",
       &GetInt<S, &S::vIsolineDensity>, &SetInt<S, &S::setVIsolineDensity>},
  };
  return rows;
}
