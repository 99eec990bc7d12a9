/*
 * Gives surfaces their U and V isoline density rows under Geometry, both as counts that can be
 * set. The revolved and swept providers register with this class as their base.
 */
#include "providers/geometry/SurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxSurfacePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxSurfacePE::s_Names;

const fx::Rows& CFxSurfacePE::Table() {
  using namespace fx;
  using S = OdDbSurface;
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  Count<S, &S::uIsolineDensity, &S::setUIsolineDensity>(
                      QT_TRANSLATE_NOOP("property_types", "U isolines"), "Geometry_UIsoLines"),
                  Count<S, &S::vIsolineDensity, &S::setVIsolineDensity>(
                      QT_TRANSLATE_NOOP("property_types", "V isolines"), "Geometry_VIsoLines"),
              }),
  });
  return rows;
}
