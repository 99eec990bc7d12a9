#include "providers/dimension/Dimension2ArrowPE.h"

ODRX_DEFINE_MEMBERS(CFxDimension2ArrowPE, CFxDimensionPE, RXIMPL_CONSTR)

fx::DescriptorList CFxDimension2ArrowPE::s_Names;

const fx::Rows& CFxDimension2ArrowPE::Table() {
  using namespace fx;
  using namespace fx::dimension;
  using T = OdDbDimension;
  static const Rows rows = fx::Table({
      ArrowRow<T, kFirstArrow>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow 1"), "Lines_Arrows_Arrow1"),
      ArrowRow<T, kSecondArrow>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "Arrow 2"), "Lines_Arrows_Arrow2"),
      DimLineweight<T, &T::dimlwd, &T::setDimlwd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LWeight"),
                                                  "Lines_Arrows_DimLineWeight"),
      DimLineweight<T, &T::dimlwe, &T::setDimlwe>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine LWeight"),
                                                  "Lines_Arrows_ExtLineWeight"),
      OffWhenTrue<T, &T::dimsd1, &T::setDimsd1>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine 1"),
                                                "Lines_Arrows_DimLine1"),
      OffWhenTrue<T, &T::dimsd2, &T::setDimsd2>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine 2"),
                                                "Lines_Arrows_DimLine2"),
      DimColor<T, &T::dimclrd, &T::setDimclrd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                               "Lines_Arrows_DimLineColor"),
      LinetypeChoice<T, &T::getDimLinetype, &T::setDimLinetype>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LStyle"), "Lines_Arrows_DimLineStyle"),
      LinetypeChoice<T, &T::getDimExt1Linetype, &T::setDimExt1Linetype>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine 1 LStyle"), "Lines_Arrows_ExtLineStyle1"),
      LinetypeChoice<T, &T::getDimExt2Linetype, &T::setDimExt2Linetype>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine 2 LStyle"), "Lines_Arrows_ExtLineStyle2"),
      OffWhenTrue<T, &T::dimse1, &T::setDimse1>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine 1"),
                                                "Lines_Arrows_ExtLine1"),
      OffWhenTrue<T, &T::dimse2, &T::setDimse2>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine 2"),
                                                "Lines_Arrows_ExtLine2"),
      FixedExtensionRows(),
      DimDouble<T, &T::dimexe, &T::setDimexe, kNotNegative>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine ext"), "Lines_Arrows_ExtLineExt"),
      DimDouble<T, &T::dimexo, &T::setDimexo, kNotNegative>(
          kLinesArrows, QT_TRANSLATE_NOOP("property_types", "ExtLine offset"), "Lines_Arrows_ExtLineOffset"),
      OffWhenTrue<T, &T::dimtoh, &T::setDimtoh>(kText, QT_TRANSLATE_NOOP("property_types", "Text outside align"),
                                                "Text_OutsideAlign"),
      ListChoice<T, &T::dimjust, &T::setDimjust, kTextHorizontal>(
          kText, QT_TRANSLATE_NOOP("property_types", "Text pos hor"), "Text_PosHor"),
      ListChoice<T, &T::dimtad, &T::setDimtad, kTextVertical>(kText, QT_TRANSLATE_NOOP("property_types", "Text pos vert"),
                                                              "Text_PosVert"),
      OffWhenTrue<T, &T::dimtih, &T::setDimtih>(kText, QT_TRANSLATE_NOOP("property_types", "Text inside align"),
                                                "Text_InsideAlign"),
      OnWhenTrue<T, &T::dimtofl, &T::setDimtofl>(kFit, QT_TRANSLATE_NOOP("property_types", "DimLine forced"),
                                                 "Fit_DimLineForced"),
      OffWhenTrue<T, &T::dimsoxd, &T::setDimsoxd>(kFit, QT_TRANSLATE_NOOP("property_types", "DimLine inside"),
                                                  "Fit_DimLineInside"),
      ListChoice<T, &T::dimatfit, &T::setDimatfit, kFits>(kFit, QT_TRANSLATE_NOOP("property_types", "Fit"), "Fit_Fit"),
      OnWhenTrue<T, &T::dimtix, &T::setDimtix>(kFit, QT_TRANSLATE_NOOP("property_types", "Text inside"),
                                               "Fit_TextInside"),
  });
  return rows;
}
