#include "providers/text/ArcAlignedTextPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxArcAlignedTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcAlignedTextPE::s_Names;

namespace {
using Aat = OdDbArcAlignedText;
const char* const kPosition = QT_TRANSLATE_NOOP("property_groups", "Position");

// Fit text spaces its characters to fill the arc.
// Fit spreads the characters over the arc, so their spacing is not the user's.
bool IsCharSpacingReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  constexpr int kFitAlignment = 1;  // of the text's OdArcTextAlignment
  auto text = fx::Readable<OdDbArcAlignedText>(object);
  return text.get() && int(text->alignment()) == kFitAlignment;
}
}  // namespace

const fx::Rows& CFxArcAlignedTextPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kText, QT_TRANSLATE_NOOP("property_types", "Contents"), kAuto, nullptr, "Text_Contents",
       &GetText<Aat, &Aat::textString>, &SetText<Aat, &Aat::setTextString>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Height"), kAuto, nullptr, "Text_Height",
       &GetDouble<Aat, &Aat::textSize>, &SetDouble<Aat, &Aat::setTextSize, kPositive>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Width Factor"), kAuto, nullptr, "Text_WidthFactor",
       &GetDouble<Aat, &Aat::xScale, false>, &SetDouble<Aat, &Aat::setXScale, kNonNegative>},
      {kText, QT_TRANSLATE_NOOP("property_types", "Char Spacing"), kAuto, nullptr, "Text_CharSpacing",
       &GetDouble<Aat, &Aat::charSpacing>, &SetDouble<Aat, &Aat::setCharSpacing, kNonNegative>,
       &IsCharSpacingReadOnly},
      UcsPoint<Aat, &Aat::center, &Aat::setCenter>(kPosition, row::kCenter),
      UcsVector<Aat, &Aat::normal>(kPosition, row::kNormal),
      {kPosition, QT_TRANSLATE_NOOP("property_types", "Radius"), kAuto, nullptr, "Geometry_Radius",
       &GetDouble<Aat, &Aat::radius>},
      {kPosition, QT_TRANSLATE_NOOP("property_types", "Start Angle"), kDouble, nullptr, "Geometry_StartAngle",
       &GetAngle<Aat, &Aat::startAngle>, &SetDouble<Aat, &Aat::setStartAngle>},
      {kPosition, QT_TRANSLATE_NOOP("property_types", "End Angle"), kDouble, nullptr, "Geometry_EndAngle",
       &GetAngle<Aat, &Aat::endAngle>, &SetDouble<Aat, &Aat::setEndAngle>},
      // The offset icons are named without their folder in front.
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Arc Offset"), kAuto, nullptr, "Misc/Arc_Offset",
       &GetDouble<Aat, &Aat::offsetFromArc>, &SetDouble<Aat, &Aat::setOffsetFromArc>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Left Offset"), kAuto, nullptr, "Misc/Offset_Left",
       &GetDouble<Aat, &Aat::leftOffset>, &SetDouble<Aat, &Aat::setLeftOffset, kNonNegative>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Right Offset"), kAuto, nullptr, "Misc/Offset_Right",
       &GetDouble<Aat, &Aat::rightOffset>, &SetDouble<Aat, &Aat::setRightOffset, kNonNegative>},
  });
  return rows;
}
