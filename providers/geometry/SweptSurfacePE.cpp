/*
 * Shows swept surface options under Geometry: a fixed surface type, profile rotation, scale along
 * path, twist along path, and whether the profile banks. Each option row reads the whole sweep
 * options, changes one value and writes them back through the helpers in SurfacePE.h.
 */
#include "providers/geometry/SweptSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxSweptSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxSweptSurfacePE::s_Names;

namespace {
const char kSweep[] = "Sweep";
}

const fx::Rows& CFxSweptSurfacePE::Table() {
  using namespace fx;
  using S = OdDbSweptSurface;
  using O = OdDbSweepOptions;
  // Marks the profile rotation and twist rows as angles. The pointer is only read while the static
  // table is first built.
  const CFxString* angle = &CFxPropertyType::kAngleGUID;
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  SurfaceType<S, kSweep>(QT_TRANSLATE_NOOP("property_types", "Surface type")),
                  SweepOption<S, &O::alignAngle, &O::setAlignAngle>(
                      QT_TRANSLATE_NOOP("property_types", "Profile rotation"), angle, "Geometry_ProfileRotation"),
                  SweepOption<S, &O::scaleFactor, &O::setScaleFactor, false>(
                      QT_TRANSLATE_NOOP("property_types", "Scale along path"), nullptr, "Geometry_ScaleAlongPath"),
                  SweepOption<S, &O::twistAngle, &O::setTwistAngle>(
                      QT_TRANSLATE_NOOP("property_types", "Twist along path"), angle, "Geometry_TwistAlongPath"),
                  YesNoText<S, &Banks<S>>(QT_TRANSLATE_NOOP("property_types", "Bank"), "Geometry_Bank"),
              }),
  });
  return rows;
}
