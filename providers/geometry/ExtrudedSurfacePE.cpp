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
  static constexpr Axes kDirection = {{{QT_TRANSLATE_NOOP("property_types", "Direction x"), nullptr},
                                       {QT_TRANSLATE_NOOP("property_types", "Direction y"), nullptr},
                                       {QT_TRANSLATE_NOOP("property_types", "Direction z"), nullptr}}};
  static const Rows rows = fx::Table({
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface type"), kString, nullptr, "Geometry_SurfaceType",
       &GetFixedText<S, kExtruded>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Height"), kDouble, nullptr, "Geometry_Height",
       &GetDouble<S, &S::getHeight>, &SetDouble<S, &S::setHeight>},
      SweepOption<S, &O::draftAngle, &O::setDraftAngle>(QT_TRANSLATE_NOOP("property_types", "Taper angle"),
                                                        &CFxPropertyType::kAngleGUID, "Geometry_TaperAngle"),
      UcsVector<S, &S::getSweepVec>(kGeometry, kDirection),
  });
  return rows;
}
