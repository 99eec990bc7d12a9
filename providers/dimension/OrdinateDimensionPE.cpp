/*
 * Builds the ordinate dimension's property table once. The lines-and-arrows section holds the
 * single extension line's lineweight, linetype, fixed-length rows and offset, the text section
 * holds the vertical text position, and the shared unit rows follow. Every accessor is a member of
 * the OdDbDimension base, reached through the alias T.
 */
#include "providers/dimension/OrdinateDimensionPE.h"

#include "providers/dimension/UnitRows.h"

ODRX_DEFINE_MEMBERS(CFxOrdinateDimensionPE, CFxDimensionPE, RXIMPL_CONSTR)

fx::DescriptorList CFxOrdinateDimensionPE::s_Names;

namespace {
using T = OdDbDimension;
}  // namespace

const fx::Rows& CFxOrdinateDimensionPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  // The function-local static is built on the first call only, and every later call returns a
  // reference to the same rows.
  static const Rows rows = fx::Table({
      Section(kLinesArrows,
              {
                  Lineweight<T, &T::dimlwe, &T::setDimlwe>(QT_TRANSLATE_NOOP("property_types", "ExtLine LWeight"),
                                                           "Lines_Arrows_ExtLineWeight"),
                  LinetypeChoice<T, &T::getDimExt1Linetype, &T::setDimExt1Linetype>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine LStyle"), "Lines_Arrows_ExtLineStyle1"),
                  FixedExtensionRows(),
                  DimDouble<T, &T::dimexo, &T::setDimexo, kNotNegative>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine offset"), "Lines_Arrows_ExtLineOffset"),
              }),
      Section(kText, {Choose<T, &T::dimtad, &T::setDimtad, kTextVertical>(
                         QT_TRANSLATE_NOOP("property_types", "Text pos vert"), "Text_PosVert")}),
      UnitRows(),
  });
  return rows;
}
