#include "providers/geometry/LoftedSurfacePE.h"

ODRX_DEFINE_MEMBERS(CFxLoftedSurfacePE, CFxSurfacePE, RXIMPL_CONSTR)

fx::DescriptorList CFxLoftedSurfacePE::s_Names;

namespace {
using namespace fx;
using Lofted = OdDbLoftedSurface;
using LoftOpts = OdDbLoftOptions;

const char kLoft[] = QT_TRANSLATE_NOOP("property_values", "Loft with guide curves");

// "Ruled" first, then the normal options one tag above their own value.
const Choice kNormals[] = {
    {QT_TRANSLATE_NOOP("property_values", "Ruled"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Smooth"), LoftOpts::kNoNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "First normal"), LoftOpts::kFirstNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Last normal"), LoftOpts::kLastNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Ends normal"), LoftOpts::kEndsNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "All normal"), LoftOpts::kAllNormal + 1},
    {QT_TRANSLATE_NOOP("property_values", "Use draft angles"), LoftOpts::kUseDraftAngles + 1},
};

LoftOpts OptionsOf(const Lofted* s) {
  LoftOpts options;
  s->getLoftOptions(options);
  return options;
}

long NormalsTag(const Lofted* s) {
  const LoftOpts options = OptionsOf(s);
  return options.ruled() ? 0 : options.normal() + 1;
}

OdResult SetNormals(Lofted* s, long tag) {
  LoftOpts options = OptionsOf(s);
  options.setRuled(tag == 0);
  if (tag != 0) options.setNormal(LoftOpts::NormalOption(tag - 1));
  return s->setLoftOptions(options);
}

bool IsClosed(const Lofted* s) { return OptionsOf(s).closed(); }
}  // namespace

const fx::Rows& CFxLoftedSurfacePE::Table() {
  static const Rows rows = {
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface Type"), kString, nullptr, "Geometry_SurfaceType",
       &GetFixedText<Lofted, kLoft, true>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Number of Cross sections"), kInt32, nullptr, nullptr,
       &GetInt<Lofted, &Lofted::numCrossSections>},
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Number of Guide curves"), kInt32, nullptr, nullptr,
       &GetInt<Lofted, &Lofted::numGuideCurves>},
      ListChoice<Lofted, &NormalsTag, &SetNormals, kNormals>(
          kGeometry, QT_TRANSLATE_NOOP("property_types", "Surface normals"), "Geometry_SurfaceNormals"),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Closed"), kString, nullptr, "Misc_Closed",
       &GetYesNoText<Lofted, &IsClosed>},
  };
  return rows;
}
