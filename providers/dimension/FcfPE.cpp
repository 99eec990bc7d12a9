/*
 * Supplies the properties of geometric tolerance frames (OdDbFcf) as a static row table built once
 * by Table(), plus a dynamic pass run for each object. GetPropertyNamesDynamic first retypes the
 * dimension style and text style rows to object ids with their GUID property types. Only for
 * objects readable as OdDbFcf does it then append the annotative rows with the edit-scales action
 * label.
 */
#include "providers/dimension/FcfPE.h"

// Registers the class with the runtime type system as a child of CFxEntityPE.
ODRX_DEFINE_MEMBERS(CFxFcfPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxFcfPE::s_Names;

namespace {
using Fcf = OdDbFcf;
using namespace fx::dimension;
}  // namespace

void CFxFcfPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kDimStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  // The two retypes above run even when this check fails; only the annotative rows are skipped.
  if (fx::Readable<Fcf>(object).isNull()) return;
  // The provider name passed here is the same translation context that kEditAnnotationScales is
  // marked with.
  fx::AddDynamicRows(container, AnnotativeRows<Fcf>(fx::IsAnnotative(object), kEditAnnotationScales), "CFxFcfPE");
}

const fx::Rows& CFxFcfPE::Table() {
  using namespace fx;
  // The dimension style is written through SetStyleWithScale, and text height is limited by
  // kSizeAboveZero. The overall scale row becomes read-only whenever IsAnnotationScaledReadOnly
  // holds for the object.
  static const Rows rows = fx::Table({
      Section(kGeometry, {UcsPoint<Fcf, &Fcf::location, &Fcf::setLocation>(row::kPosition)}),
      Section(kMisc,
              {Id<Fcf, &Fcf::dimensionStyle, &SetStyleWithScale<Fcf>>(kDimStyle, "Misc_DimStyle").Declared(kAuto)}),
      Section(kText,
              {
                  ColorValue<Fcf, &Fcf::dimclrt, &Fcf::setDimclrt>(QT_TRANSLATE_NOOP("property_types", "Text"),
                                                                   "Text_TextColor"),
                  Number<Fcf, &Fcf::dimtxt, &Fcf::setDimtxt, kSizeAboveZero>(
                      QT_TRANSLATE_NOOP("property_types", "Text height"), "Text_Height"),
                  RecordId<Fcf, &Fcf::dimtxsty, &Fcf::setDimtxsty, OdDbTextStyleTableRecord>(row::kTextStyle,
                                                                                             "Text_TextStyle"),
              }),
      Section(kFit, {DimRatio<Fcf, &Fcf::dimscale, &Fcf::setDimscale, kNotNegative>(
                         QT_TRANSLATE_NOOP("property_types", "Dim scale overall"), "Fit_DimScaleOverall")
                         .ReadOnlyWhen(&IsAnnotationScaledReadOnly)}),
      Section(kLinesArrows, {ColorValue<Fcf, &Fcf::dimclrd, &Fcf::setDimclrd>(
                                QT_TRANSLATE_NOOP("property_types", "DimLine LColor"), "Lines_Arrows_DimLineColor")}),
  });
  return rows;
}
