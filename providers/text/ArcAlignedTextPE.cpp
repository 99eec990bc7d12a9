#include "providers/text/ArcAlignedTextPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxArcAlignedTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcAlignedTextPE::s_Names;

namespace {
using T = OdDbArcAlignedText;
const char* const kPosition = QT_TRANSLATE_NOOP("property_groups", "Position");
}  // namespace

const fx::Rows& CFxArcAlignedTextPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_Contents",
       &GetText<T, &T::textString>, &SetText<T, &T::setTextString>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Height"), kAuto, nullptr, "Text_Height",
       &GetDouble<T, &T::textSize>, &SetDouble<T, &T::setTextSize, kPositive>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Width Factor"), kAuto, nullptr, "Text_WidthFactor",
       &GetDouble<T, &T::xScale, false>, &SetDouble<T, &T::setXScale, kNonNegative>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Char Spacing"), kAuto, nullptr, "Text_CharSpacing",
       &GetDouble<T, &T::charSpacing>, &SetDouble<T, &T::setCharSpacing, kNonNegative>,
       &IsCharSpacingReadOnly},
      UcsPoint<T, &T::center, &T::setCenter>(kPosition, row::kCenter),
      UcsVector<T, &T::normal>(kPosition, row::kNormal),
      {kPosition, QT_TRANSLATE_NOOP("property_types", "Radius"), kAuto, nullptr, "Geometry_Radius",
       &GetDouble<T, &T::radius>},
      {kPosition, QT_TRANSLATE_NOOP("property_types", "Start Angle"), kDouble, nullptr, "Geometry_StartAngle",
       &GetAngle<T, &T::startAngle>, &SetDouble<T, &T::setStartAngle>},
      {kPosition, QT_TRANSLATE_NOOP("property_types", "End Angle"), kDouble, nullptr, "Geometry_EndAngle",
       &GetAngle<T, &T::endAngle>, &SetDouble<T, &T::setEndAngle>},
      // The offset icons are named without their folder in front.
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Arc Offset"), kAuto, nullptr, "Misc/Arc_Offset",
       &GetDouble<T, &T::offsetFromArc>, &SetDouble<T, &T::setOffsetFromArc>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Left Offset"), kAuto, nullptr, "Misc/Offset_Left",
       &GetDouble<T, &T::leftOffset>, &SetDouble<T, &T::setLeftOffset, kNonNegative>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Right Offset"), kAuto, nullptr, "Misc/Offset_Right",
       &GetDouble<T, &T::rightOffset>, &SetDouble<T, &T::setRightOffset, kNonNegative>},
  });
  return rows;
}

bool CFxArcAlignedTextPE::IsCharSpacingReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  OdDbArcAlignedTextPtr text = fx::Readable<OdDbArcAlignedText>(object);
  return text.get() && text->alignment() == OdDbArcAlignedText::kFit;
}
