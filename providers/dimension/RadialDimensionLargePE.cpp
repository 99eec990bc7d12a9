/*
 * Builds the jogged radial dimension's own rows: one lines-and-arrows section with the
 * dimension-line toggle, X and Y rows for the override centre and the jog point, and the jog
 * angle. The rows read and write OdDbRadialDimensionLarge directly, except the dimension-line
 * toggle, which uses the OdDbDimension base. The provider registers under the one-arrow dimension
 * provider.
 */
#include "providers/dimension/RadialDimensionLargePE.h"

ODRX_DEFINE_MEMBERS(CFxRadialDimensionLargePE, CFxDimension1ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRadialDimensionLargePE::s_Names;

namespace {
using Rl = OdDbRadialDimensionLarge;

// A coordinate the palette edits as it finds it (no coordinate editor).
template <int Axis, auto Get, auto Set>
fx::Row PlainCoordinate(const char* name, const char* icon) {
  // Get and Set handle the whole point, and the UcsAxis codec exposes only component Axis. So the
  // X and Y rows of one point share one getter and setter pair, for example overrideCenter with
  // Axis 0 for X and Axis 1 for Y.
  return fx::Field<fx::codec::UcsAxis<Axis>, Rl, Get, Set>(name, icon).Declared(fx::kAuto);
}
}  // namespace

const fx::Rows& CFxRadialDimensionLargePE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  using T = OdDbDimension;
  // The static is built on the first call and then shared, so the helper rows are created once per
  // process.
  static const Rows rows = fx::Table({
      Section(
          kLinesArrows,
          {
              OffWhenTrue<T, &T::dimsd2, &T::setDimsd2>(QT_TRANSLATE_NOOP("property_types", "DimLine"),
                                                        "Lines_Arrows_DimLine1"),
              PlainCoordinate<0, &Rl::overrideCenter, &Rl::setOverrideCenter>(
                  QT_TRANSLATE_NOOP("property_types", "Center location override X"), "Lines_Arrows_CenterLocationX"),
              PlainCoordinate<1, &Rl::overrideCenter, &Rl::setOverrideCenter>(
                  QT_TRANSLATE_NOOP("property_types", "Center location override Y"), "Lines_Arrows_CenterLocationY"),
              PlainCoordinate<0, &Rl::jogPoint, &Rl::setJogPoint>(QT_TRANSLATE_NOOP("property_types", "Jog location X"),
                                                                  "Lines_Arrows_JogLocationX"),
              PlainCoordinate<1, &Rl::jogPoint, &Rl::setJogPoint>(QT_TRANSLATE_NOOP("property_types", "Jog location Y"),
                                                                  "Lines_Arrows_JogLocationY"),
              Angle<Rl, &Rl::jogAngle, &Rl::setJogAngle>(QT_TRANSLATE_NOOP("property_types", "Jog angle"),
                                                         "Lines_Arrows_JogAngle"),
          }),
  });
  return rows;
}
