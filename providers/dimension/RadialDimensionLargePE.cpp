#include "providers/dimension/RadialDimensionLargePE.h"

ODRX_DEFINE_MEMBERS(CFxRadialDimensionLargePE, CFxDimension1ArrowPE, RXIMPL_CONSTR)

fx::DescriptorList CFxRadialDimensionLargePE::s_Names;

namespace {
using Rl = OdDbRadialDimensionLarge;

// Coordinates the palette edits as it finds them (no coordinate editor).
fx::Row PlainCoordinate(fx::Row row) {
  row.kind = fx::kAuto;
  row.customType = nullptr;
  return row;
}
}  // namespace

const fx::Rows& CFxRadialDimensionLargePE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  static const Rows rows = fx::Table({
      OffWhenTrue<OdDbDimension, &OdDbDimension::dimsd2, &OdDbDimension::setDimsd2>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine"), "Lines_Arrows_DimLine1"),
      PlainCoordinate(UcsCoordinate<Rl, &Rl::overrideCenter, &Rl::setOverrideCenter, 0>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Center location override X"),
          "Lines_Arrows_CenterLocationX")),
      PlainCoordinate(UcsCoordinate<Rl, &Rl::overrideCenter, &Rl::setOverrideCenter, 1>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Center location override Y"),
          "Lines_Arrows_CenterLocationY")),
      PlainCoordinate(UcsCoordinate<Rl, &Rl::jogPoint, &Rl::setJogPoint, 0>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Jog location X"), "Lines_Arrows_JogLocationX")),
      PlainCoordinate(UcsCoordinate<Rl, &Rl::jogPoint, &Rl::setJogPoint, 1>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Jog location Y"), "Lines_Arrows_JogLocationY")),
      {kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Jog angle"), kDouble, &CFxPropertyType::kAngleGUID,
       "Lines_Arrows_JogAngle", &GetDouble<Rl, &Rl::jogAngle>, &SetDouble<Rl, &Rl::setJogAngle>},
  });
  return rows;
}
