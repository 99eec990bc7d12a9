/*
 * Describes the property rows of text laid along an arc through one table, built once on the first
 * call to Table(). It has three sections: text (contents, height, width factor, char spacing),
 * position (centre, normal, radius, start and end angles) and misc (arc, left and right offsets).
 * Each row binds a getter and an optional setter of OdDbArcAlignedText, so rows given only a
 * getter, such as normal and radius, cannot be edited. Char spacing becomes read-only while the
 * text's alignment is Fit.
 */
#include "providers/text/ArcAlignedTextPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxArcAlignedTextPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxArcAlignedTextPE::s_Names;

namespace {
using Aat = OdDbArcAlignedText;
// QT_TRANSLATE_NOOP only marks the title for extraction in the property_groups context; the
// pointer holds the untranslated string.
const char* const kPosition = QT_TRANSLATE_NOOP("property_groups", "Position");

// Fit spreads the characters over the arc, so their spacing is not the user's.
bool IsCharSpacingReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  constexpr int kFitAlignment = 1;  // of the text's OdArcTextAlignment
  // When Readable yields no text, the check returns false and the row stays editable.
  auto text = fx::Readable<OdDbArcAlignedText>(object);
  return text.get() && int(text->alignment()) == kFitAlignment;
}
}  // namespace

// The number checks differ by row: height must be positive; width factor, char spacing and the
// left and right offsets must be non-negative. Arc offset has no check, so it may take any value,
// negative included.
const fx::Rows& CFxArcAlignedTextPE::Table() {
  using namespace fx;
  // A function-local static, so the rows are built once on the first call and every later call
  // returns the same list.
  static const Rows rows = fx::Table({
      Section(kText,
              {
                  Text<Aat, &Aat::textString, &Aat::setTextString>(QT_TRANSLATE_NOOP("property_types", "Contents"),
                                                                   "Text_Contents")
                      .Declared(kAuto),
                  Number<Aat, &Aat::textSize, &Aat::setTextSize, kPositive>(
                      QT_TRANSLATE_NOOP("property_types", "Height"), "Text_Height")
                      .Declared(kAuto),
                  Ratio<Aat, &Aat::xScale, &Aat::setXScale, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Width Factor"), "Text_WidthFactor")
                      .Declared(kAuto),
                  Number<Aat, &Aat::charSpacing, &Aat::setCharSpacing, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Char Spacing"), "Text_CharSpacing")
                      .Declared(kAuto)
                      .ReadOnlyWhen(&IsCharSpacingReadOnly),
              }),
      Section(kPosition,
              {
                  UcsPoint<Aat, &Aat::center, &Aat::setCenter>(row::kCenter),
                  UcsVector<Aat, &Aat::normal>(row::kNormal),
                  Number<Aat, &Aat::radius>(QT_TRANSLATE_NOOP("property_types", "Radius"), "Geometry_Radius")
                      .Declared(kAuto),
                  // Shown in [0, 2pi), as plain numbers.
                  Field<codec::NormalAngle<>, Aat, &Aat::startAngle, &Aat::setStartAngle>(
                      QT_TRANSLATE_NOOP("property_types", "Start Angle"), "Geometry_StartAngle"),
                  Field<codec::NormalAngle<>, Aat, &Aat::endAngle, &Aat::setEndAngle>(
                      QT_TRANSLATE_NOOP("property_types", "End Angle"), "Geometry_EndAngle"),
              }),
      // The offset icons are named without their folder in front.
      Section(kMisc,
              {
                  Number<Aat, &Aat::offsetFromArc, &Aat::setOffsetFromArc>(
                      QT_TRANSLATE_NOOP("property_types", "Arc Offset"), "Misc/Arc_Offset")
                      .Declared(kAuto),
                  Number<Aat, &Aat::leftOffset, &Aat::setLeftOffset, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Left Offset"), "Misc/Offset_Left")
                      .Declared(kAuto),
                  Number<Aat, &Aat::rightOffset, &Aat::setRightOffset, kNonNegative>(
                      QT_TRANSLATE_NOOP("property_types", "Right Offset"), "Misc/Offset_Right")
                      .Declared(kAuto),
              }),
  });
  return rows;
}
