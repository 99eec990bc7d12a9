/*
 * Lists shape properties. There is a thickness row, the position in the UCS under Geometry, and
 * under Misc the name, size, rotation, width factor and obliquing. The name row has only a getter,
 * so it is shown without being editable. Rotation and obliquing use the angle format and the width
 * factor uses the ratio format. The rows are built once and reused.
 */
#include "providers/geometry/ShapePE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxShapePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxShapePE::s_Names;

const fx::Rows& CFxShapePE::Table() {
  using namespace fx;
  using S = OdDbShape;
  static const Rows rows = fx::Table({
      ThicknessRow<S>(),
      Section(kGeometry, {UcsPoint<S, &S::position, &S::setPosition>(row::kPosition)}),
      Section(
          kMisc,
          {
              Text<S, &S::name>(QT_TRANSLATE_NOOP("property_types", "Name"), "Misc_Name"),
              Number<S, &S::size, &S::setSize>(QT_TRANSLATE_NOOP("property_types", "Size"), "Misc_Size"),
              Angle<S, &S::rotation, &S::setRotation>(QT_TRANSLATE_NOOP("property_types", "Rotation"), "Misc_Rotation"),
              Ratio<S, &S::widthFactor, &S::setWidthFactor>(QT_TRANSLATE_NOOP("property_types", "Width factor"),
                                                            "Misc_WidthFactor"),
              Angle<S, &S::oblique, &S::setOblique>(QT_TRANSLATE_NOOP("property_types", "Obliquing"), "Misc_Obliquing"),
          }),
  });
  return rows;
}
