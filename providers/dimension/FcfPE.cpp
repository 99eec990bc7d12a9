#include "providers/dimension/FcfPE.h"

ODRX_DEFINE_MEMBERS(CFxFcfPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxFcfPE::s_Names;

namespace {
using T = OdDbFcf;
using namespace fx::dimension;

const fx::Rows& AnnotativeRows(bool annotative) {
  using namespace fx;
  static const AnnotativeGroup group(AnnotativeRow<T>(kMisc, &CFxFcfPE::SetAnnotative),
                                     {AnnotationScaleRow<T>(kMisc)});
  return group.For(annotative);
}
}  // namespace

const fx::Rows& CFxFcfPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      UcsPoint<T, &T::location, &T::setLocation>(kGeometry, row::kPosition),
      {kMisc, kDimStyle, kAuto, nullptr, "Misc_DimStyle", &GetObjectId<T, &T::dimensionStyle>, &SetStyleWithScale<T>},
      DimColor<T, &T::dimclrt, &T::setDimclrt>(kText, QT_TRANSLATE_NOOP("property_types", "Text"), "Text_TextColor"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Text height"), kDouble, nullptr, "Text_Height",
       &GetDouble<T, &T::dimtxt>, &SetDouble<T, &T::setDimtxt, kSizeAboveZero>},
      {kText, row::kTextStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<T, &T::dimtxsty>,
       &SetRecordId<T, &T::setDimtxsty, OdDbTextStyleTableRecord>},
      DimDouble<T, &T::dimscale, &T::setDimscale, kNotNegative, false>(
          kFit, QT_TRANSLATE_NOOP("property_types", "Dim scale overall"), "Fit_DimScaleOverall",
          &IsAnnotationScaledReadOnly),
      DimColor<T, &T::dimclrd, &T::setDimclrd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                               "Lines_Arrows_DimLineColor"),
  });
  return rows;
}

void CFxFcfPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kDimStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  if (fx::Readable<T>(object).isNull()) return;
  fx::AddDynamicRows(container, AnnotativeRows(fx::IsAnnotative(object)), "CFxFcfPE");
}

long CFxFcfPE::SetAnnotative(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                             const CFxVariant&) {
  long tag = 0;
  if (fx::Writable<T>(object).isNull() || !fx::ChosenTag(value, tag)) return kFxSetRefused;
  CFxObjectAnnotationContext::UpdateDimensionsOverrides(object->objectId(), tag == fx::kYes.tag);
  return kFxSetApplied;
}
