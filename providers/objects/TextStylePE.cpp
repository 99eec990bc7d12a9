/*
 * Gives a text style's name, font files, height, obliquing angle, width factor and three
 * orientation flags as rows built once on the first call of Table.
 */
#include "providers/objects/TextStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxTextStylePE::s_Names;

const fx::Rows& CFxTextStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using S = OdDbTextStyleTableRecord;
  static const Rows rows = Section(kGeneralAsIs, {
      AsIs<codec::Text, S, &S::getName>("Name"),
      AsIs<codec::Text, S, &S::fileName>("Font"),
      AsIs<codec::Number<>, S, &S::textSize>("Height"),
      AsIs<codec::Text, S, &S::bigFontFileName>("BigFont"),
      // Radians as stored.
      AsIs<codec::Number<>, S, &S::obliquingAngle>("Angle"),
      AsIs<codec::Number<kAnyNumber, false>, S, &S::xScale>("Spacing"),
      AsIs<YesNoChoice, S, &S::isVertical>("Vertical").Declared(kCollectionElement),
      AsIs<YesNoChoice, S, &S::isBackwards>("Backwards").Declared(kCollectionElement),
      AsIs<YesNoChoice, S, &S::isUpsideDown>("Upside down").Declared(kCollectionElement),
  });
  return rows;
}
