/*
 * Lists an extruded surface's geometry rows: its surface type, height, taper angle and extrusion
 * direction. The provider registers as a child of the surface provider. The row table is built
 * once, on the first call, and reused.
 */
#include "providers/geometry/ExtrudedSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxExtrudedSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxExtrudedSurfacePE::s_Names;

namespace {
const char kExtruded[] = "Extruded";
}

const fx::Rows& CFxExtrudedSurfacePE::Table() {
  using namespace fx;
  using S = OdDbExtrudedSurface;
  using O = OdDbSweepOptions;
  // Direction rows carry no icon keys.
  static constexpr Axes kDirection = {{{QT_TRANSLATE_NOOP("property_types", "Direction x"), nullptr},
                                       {QT_TRANSLATE_NOOP("property_types", "Direction y"), nullptr},
                                       {QT_TRANSLATE_NOOP("property_types", "Direction z"), nullptr}}};
  // The taper angle is read and written through the surface's sweep options and is typed as an
  // angle.
  static const Rows rows = fx::Table({
      Section(
          kGeometry,
          {
              SurfaceType<S, kExtruded>(QT_TRANSLATE_NOOP("property_types", "Surface type")),
              Number<S, &S::getHeight, &S::setHeight>(QT_TRANSLATE_NOOP("property_types", "Height"), "Geometry_Height"),
              SweepOption<S, &O::draftAngle, &O::setDraftAngle>(QT_TRANSLATE_NOOP("property_types", "Taper angle"),
                                                                &CFxPropertyType::kAngleGUID, "Geometry_TaperAngle"),
              UcsVector<S, &S::getSweepVec>(kDirection),
          }),
  });
  return rows;
}
