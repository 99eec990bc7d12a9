#include "providers/geometry/ShapePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxShapePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxShapePE::s_Names;

const fx::Rows& CFxShapePE::Table() {
  using namespace fx;
  using S = OdDbShape;
  using T = CFxPropertyType;
  static const Rows rows = fx::Table({
      ThicknessRow<S>(),
      UcsPoint<S, &S::position, &S::setPosition>(kGeometry, row::kPosition),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Name"), kString, nullptr, "Misc_Name", &GetText<S, &S::name>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Size"), kDouble, nullptr, "Misc_Size", &GetDouble<S, &S::size>,
       &SetDouble<S, &S::setSize>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &T::kAngleGUID, "Misc_Rotation",
       &GetDouble<S, &S::rotation>, &SetDouble<S, &S::setRotation>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Width factor"), kDouble, nullptr, "Misc_WidthFactor",
       &GetDouble<S, &S::widthFactor, false>, &SetDouble<S, &S::setWidthFactor>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Obliquing"), kDouble, &T::kAngleGUID, "Misc_Obliquing",
       &GetDouble<S, &S::oblique>, &SetDouble<S, &S::setOblique>},
  });
  return rows;
}
