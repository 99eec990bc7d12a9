#include "providers/dimension/FcfPE.h"

ODRX_DEFINE_MEMBERS(CFxFcfPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxFcfPE::s_Names;

namespace {
using Fcf = OdDbFcf;
using namespace fx::dimension;
}  // namespace

void CFxFcfPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  fx::Retype(container, fx::kMisc, kDimStyle, fx::kObjectId, CFxPropertyType::kDimStyleGUID);
  fx::Retype(container, fx::kText, fx::row::kTextStyle, fx::kObjectId, CFxPropertyType::kTextStyleGUID);
  if (fx::Readable<Fcf>(object).isNull()) return;
  fx::AddDynamicRows(container, AnnotativeRows<Fcf>(fx::IsAnnotative(object)), "CFxFcfPE");
}

const fx::Rows& CFxFcfPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      UcsPoint<Fcf, &Fcf::location, &Fcf::setLocation>(kGeometry, row::kPosition),
      {kMisc, kDimStyle, kAuto, nullptr, "Misc_DimStyle", &GetObjectId<Fcf, &Fcf::dimensionStyle>, &SetStyleWithScale<Fcf>},
      DimColor<Fcf, &Fcf::dimclrt, &Fcf::setDimclrt>(kText, QT_TRANSLATE_NOOP("property_types", "Text"), "Text_TextColor"),
      {kText, QT_TRANSLATE_NOOP("property_types", "Text height"), kDouble, nullptr, "Text_Height",
       &GetDouble<Fcf, &Fcf::dimtxt>, &SetDouble<Fcf, &Fcf::setDimtxt, kSizeAboveZero>},
      {kText, row::kTextStyle, kAuto, nullptr, "Text_TextStyle", &GetObjectId<Fcf, &Fcf::dimtxsty>,
       &SetRecordId<Fcf, &Fcf::setDimtxsty, OdDbTextStyleTableRecord>},
      DimDouble<Fcf, &Fcf::dimscale, &Fcf::setDimscale, kNotNegative, false>(
          kFit, QT_TRANSLATE_NOOP("property_types", "Dim scale overall"), "Fit_DimScaleOverall",
          &IsAnnotationScaledReadOnly),
      DimColor<Fcf, &Fcf::dimclrd, &Fcf::setDimclrd>(kLinesArrows, QT_TRANSLATE_NOOP("property_types", "DimLine LColor"),
                                               "Lines_Arrows_DimLineColor"),
  });
  return rows;
}
