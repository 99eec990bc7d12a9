/*
 * Lists a lofted surface's rows: its type, how many cross sections and guide curves it has, how
 * its normals are set, and whether it is closed. The normals row folds two loft options into one
 * tag: 0 means ruled, and any other tag is the normal option plus one. Reading and writing both go
 * through a copy of the loft options fetched from the surface.
 */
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

// Returns a copy; changes to it reach the surface only through setLoftOptions.
LoftOpts OptionsOf(const Lofted* s) {
  LoftOpts options;
  s->getLoftOptions(options);
  return options;
}

long NormalsTag(const Lofted* s) {
  const LoftOpts options = OptionsOf(s);
  // A ruled surface shows 0 whatever its normal option; otherwise, e.g., kFirstNormal shows as
  // kFirstNormal + 1.
  return options.ruled() ? 0 : options.normal() + 1;
}

OdResult SetNormals(Lofted* s, long tag) {
  LoftOpts options = OptionsOf(s);
  // Tag 0 turns ruled on and leaves the stored normal option as it was. Any other tag turns ruled
  // off and stores tag - 1.
  options.setRuled(tag == 0);
  if (tag != 0) options.setNormal(LoftOpts::NormalOption(tag - 1));
  return s->setLoftOptions(options);
}

// Closed is read from the loft options and shown as text with no setter.
bool IsClosed(const Lofted* s) { return OptionsOf(s).closed(); }
}  // namespace

const fx::Rows& CFxLoftedSurfacePE::Table() {
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  SurfaceType<Lofted, kLoft, true>(QT_TRANSLATE_NOOP("property_types", "Surface Type")),
                  Count<Lofted, &Lofted::numCrossSections>(
                      QT_TRANSLATE_NOOP("property_types", "Number of Cross sections"), nullptr),
                  Count<Lofted, &Lofted::numGuideCurves>(QT_TRANSLATE_NOOP("property_types", "Number of Guide curves"),
                                                         nullptr),
                  Choose<Lofted, &NormalsTag, &SetNormals, kNormals>(
                      QT_TRANSLATE_NOOP("property_types", "Surface normals"), "Geometry_SurfaceNormals"),
              }),
      Section(kMisc, {YesNoText<Lofted, &IsClosed>(QT_TRANSLATE_NOOP("property_types", "Closed"), "Misc_Closed")}),
  });
  return rows;
}
