#include "providers/geometry/LoftedSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxLoftedSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxLoftedSurfacePE::s_Names;

namespace {
using namespace fx;
using S = OdDbLoftedSurface;
using O = OdDbLoftOptions;

const char kLoft[] = QT_TRANSLATE_NOOP("property_values", "Loft with guide curves");

// "Ruled" first, then the normal options one tag above their own value.
const Choice kNormals[] = {
    {QT_TRANSLATE_NOOP("property_values", "Ruled"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Smooth"), O::kNoNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "First normal"), O::kFirstNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Last normal"), O::kLastNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Ends normal"), O::kEndsNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "All normal"), O::kAllNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Use draft angles"), O::kUseDraftAngles + 1},
};

O OptionsOf(const S* s) {
  O options;
  s->getLoftOptions(options);
  return options;
}

long NormalsTag(const S* s) {
  const O options = OptionsOf(s);
  return options.ruled() ? 0 : options.normal() + 1;
}

OdResult SetNormals(S* s, long tag) {
  O options = OptionsOf(s);
  options.setRuled(tag == 0);
  if (tag != 0) options.setNormal(O::NormalOption(tag - 1));
  return s->setLoftOptions(options);
}

bool IsClosed(const S* s) { return OptionsOf(s).closed(); }
}  // namespace

const fx::Rows& CFxLoftedSurfacePE::Table() {
  static const Rows rows = {
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface Type"), kString, nullptr, "Geometry_SurfaceType",
       &GetFixedText<S, kLoft, true>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Number of Cross sections"), kInt32, nullptr, nullptr,
       &GetInt<S, &S::numCrossSections>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Number of Guide curves"), kInt32, nullptr, nullptr,
       &GetInt<S, &S::numGuideCurves>},
      ListChoice<S, &NormalsTag, &SetNormals, kNormals>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface normals"), "Geometry_SurfaceNormals"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Closed"), kString, nullptr, "Misc_Closed",
       &GetYesNoText<S, &IsClosed>},
  };
  return rows;
}
