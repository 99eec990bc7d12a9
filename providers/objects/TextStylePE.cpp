#include "providers/objects/TextStylePE.h"

#include "providers/objects/ObjectRows.h"

fx::DescriptorList CFxTextStylePE::s_Names;

const fx::Rows& CFxTextStylePE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using S = OdDbTextStyleTableRecord;
  static const Rows rows = {
      {kGeneralAsIs, "Name", kString, nullptr, nullptr, &GetText<S, &S::getName>},
      {kGeneralAsIs, "Font", kString, nullptr, nullptr, &GetText<S, &S::fileName>},
      {kGeneralAsIs, "Height", kDouble, nullptr, nullptr, &GetDouble<S, &S::textSize>},
      {kGeneralAsIs, "BigFont", kString, nullptr, nullptr, &GetText<S, &S::bigFontFileName>},
      // Radians as stored.
      {kGeneralAsIs, "Angle", kDouble, nullptr, nullptr, &GetDouble<S, &S::obliquingAngle>},
      {kGeneralAsIs, "Spacing", kDouble, nullptr, nullptr, &GetDouble<S, &S::xScale, false>},
      {kGeneralAsIs, "Vertical", kCollectionElement, nullptr, nullptr, &GetYesNoList<S, &S::isVertical>},
      {kGeneralAsIs, "Backwards", kCollectionElement, nullptr, nullptr, &GetYesNoList<S, &S::isBackwards>},
      {kGeneralAsIs, "Upside down", kCollectionElement, nullptr, nullptr, &GetYesNoList<S, &S::isUpsideDown>},
  };
  return rows;
}
