/*
 * Rows for two-arrow dimensions, in the Lines & arrows, Text and Fit sections: each arrow, the
 * weights, colour and linetypes of the dimension and extension lines, whether each line is drawn,
 * the fixed extension rows, the extension and offset distances, text placement and the fit
 * options. Unlike the one-arrow table, every text placement row here has a setter, so the
 * horizontal and vertical position and both align flags can be edited. Table builds the list once,
 * in a function-local static, and returns the same reference on each call.
 */
#include "providers/dimension/Dimension2ArrowPE.h"

// Registers the class in the runtime class tree under CFxDimensionPE, the same parent named in its
// Provider template.
ODRX_DEFINE_MEMBERS(CFxDimension2ArrowPE, CFxDimensionPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimension2ArrowPE::s_Names;

// A single ArrowRow template serves both arrows and is told which one through kFirstArrow or
// kSecondArrow. The extension extension and the extension offset both refuse values that
// kNotNegative rejects. The extension-line linetypes are kept apart, one row for each line.
const fx::Rows& CFxDimension2ArrowPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  using T = OdDbDimension;
  // The line rows over dimsd1, dimsd2, dimse1 and dimse2, and the Fit row over dimsoxd, go through
  // OffWhenTrue, while dimtofl and dimtix go through OnWhenTrue. FixedExtensionRows() is placed
  // between the line toggles and the distances. The Fit choice writes dimatfit directly through
  // kFits.
  static const Rows rows = fx::Table({
      Section(kLinesArrows,
              {
                  ArrowRow<T, kFirstArrow>(QT_TRANSLATE_NOOP("property_types", "Arrow 1"), "Lines_Arrows_Arrow1"),
                  ArrowRow<T, kSecondArrow>(QT_TRANSLATE_NOOP("property_types", "Arrow 2"), "Lines_Arrows_Arrow2"),
                  Lineweight<T, &T::dimlwd, &T::setDimlwd>(QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                           "Lines_Arrows_DimLineWeight"),
                  Lineweight<T, &T::dimlwe, &T::setDimlwe>(QT_TRANSLATE_NOOP("property_types", "ExtLine LWeight"),
                                                           "Lines_Arrows_ExtLineWeight"),
                  OffWhenTrue<T, &T::dimsd1, &T::setDimsd1>(QT_TRANSLATE_NOOP("property_types", "DimLine 1"),
                                                            "Lines_Arrows_DimLine1"),
                  OffWhenTrue<T, &T::dimsd2, &T::setDimsd2>(QT_TRANSLATE_NOOP("property_types", "DimLine 2"),
                                                            "Lines_Arrows_DimLine2"),
                  ColorValue<T, &T::dimclrd, &T::setDimclrd>(QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                                             "Lines_Arrows_DimLineColor"),
                  LinetypeChoice<T, &T::getDimLinetype, &T::setDimLinetype>(
                      QT_TRANSLATE_NOOP("property_types", "DimLine LStyle"), "Lines_Arrows_DimLineStyle"),
                  LinetypeChoice<T, &T::getDimExt1Linetype, &T::setDimExt1Linetype>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine 1 LStyle"), "Lines_Arrows_ExtLineStyle1"),
                  LinetypeChoice<T, &T::getDimExt2Linetype, &T::setDimExt2Linetype>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine 2 LStyle"), "Lines_Arrows_ExtLineStyle2"),
                  OffWhenTrue<T, &T::dimse1, &T::setDimse1>(QT_TRANSLATE_NOOP("property_types", "ExtLine 1"),
                                                            "Lines_Arrows_ExtLine1"),
                  OffWhenTrue<T, &T::dimse2, &T::setDimse2>(QT_TRANSLATE_NOOP("property_types", "ExtLine 2"),
                                                            "Lines_Arrows_ExtLine2"),
                  FixedExtensionRows(),
                  DimDouble<T, &T::dimexe, &T::setDimexe, kNotNegative>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine ext"), "Lines_Arrows_ExtLineExt"),
                  DimDouble<T, &T::dimexo, &T::setDimexo, kNotNegative>(
                      QT_TRANSLATE_NOOP("property_types", "ExtLine offset"), "Lines_Arrows_ExtLineOffset"),
              }),
      Section(kText,
              {
                  OffWhenTrue<T, &T::dimtoh, &T::setDimtoh>(QT_TRANSLATE_NOOP("property_types", "Text outside align"),
                                                            "Text_OutsideAlign"),
                  Choose<T, &T::dimjust, &T::setDimjust, kTextHorizontal>(
                      QT_TRANSLATE_NOOP("property_types", "Text pos hor"), "Text_PosHor"),
                  Choose<T, &T::dimtad, &T::setDimtad, kTextVertical>(
                      QT_TRANSLATE_NOOP("property_types", "Text pos vert"), "Text_PosVert"),
                  OffWhenTrue<T, &T::dimtih, &T::setDimtih>(QT_TRANSLATE_NOOP("property_types", "Text inside align"),
                                                            "Text_InsideAlign"),
              }),
      Section(
          kFit,
          {
              OnWhenTrue<T, &T::dimtofl, &T::setDimtofl>(QT_TRANSLATE_NOOP("property_types", "DimLine forced"),
                                                         "Fit_DimLineForced"),
              OffWhenTrue<T, &T::dimsoxd, &T::setDimsoxd>(QT_TRANSLATE_NOOP("property_types", "DimLine inside"),
                                                          "Fit_DimLineInside"),
              Choose<T, &T::dimatfit, &T::setDimatfit, kFits>(QT_TRANSLATE_NOOP("property_types", "Fit"), "Fit_Fit"),
              OnWhenTrue<T, &T::dimtix, &T::setDimtix>(QT_TRANSLATE_NOOP("property_types", "Text inside"),
                                                       "Fit_TextInside"),
          }),
  });
  return rows;
}
