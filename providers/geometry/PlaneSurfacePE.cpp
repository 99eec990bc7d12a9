/*
 * Shows a planar surface's type as its only geometry row. The table is built on the first call and
 * reused.
 */
#include "providers/geometry/PlaneSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxPlaneSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxPlaneSurfacePE::s_Names;

namespace {
const char kPlanar[] = QT_TRANSLATE_NOOP("property_values", "Planar");
}

const fx::Rows& CFxPlaneSurfacePE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {SurfaceType<OdDbPlaneSurface, kPlanar, true>(QT_TRANSLATE_NOOP("property_types", "Surface type"))}),
  });
  return rows;
}
