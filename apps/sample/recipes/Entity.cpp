// Lines in the states the General rows show: colours, linetypes, lineweights, transparency, by-block values, hyperlinks, layers.
#include "recipes/Recipes.h"

#include "FxUtils.h"

namespace fxrecipe {

// From (1, 1) to (4, 5) is a 3-4-5 triangle, so the length is exactly 5.
OdDbObjectId plainLine(FxSampleBuilder& b) { return b.append(b.line({1, 1, 0}, {4, 5, 0}).get()); }
// Only z changes, so the line is 5 long but seen in plan it falls on the single point (2, 2).
OdDbObjectId lineAlongZ(FxSampleBuilder& b) { return b.append(b.line({2, 2, 0}, {2, 2, 5}).get()); }
// Start and end are the same point, giving length 0.
OdDbObjectId zeroLengthLine(FxSampleBuilder& b) { return b.append(b.line({3, 3, 0}, {3, 3, 0}).get()); }

// Each line from here on sits one unit higher than the last, y = 10 to 18, and all run 5 units
// from x = 0, so none overlap.
OdDbObjectId redLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 10, 0}, {5, 10, 0});
  line->setColor(OdCmColor::fromIndex(1));
  return b.append(line.get());
}

OdDbObjectId trueColorLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 11, 0}, {5, 11, 0});
  // An RGB colour rather than a colour index, unlike redLine.
  line->setColor(OdCmColor::fromRGB(10, 200, 30));
  return b.append(line.get());
}

OdDbObjectId dashedLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 12, 0}, {5, 12, 0});
  line->setLinetype(b.linetypeId(L"DASHED"));
  return b.append(line.get());
}

OdDbObjectId thinLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 13, 0}, {5, 13, 0});
  line->setLineWeight(OdDb::kLnWt025);
  return b.append(line.get());
}

OdDbObjectId scaledLinetypeLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 14, 0}, {5, 14, 0});
  line->setLinetypeScale(2.0);
  return b.append(line.get());
}

OdDbObjectId halfTransparentLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 15, 0}, {5, 15, 0});
  line->setTransparency(OdCmTransparency::fromPercent(50));
  return b.append(line.get());
}

// All four properties are by-block at once: colour, linetype, lineweight and transparency.
OdDbObjectId byBlockLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 16, 0}, {5, 16, 0});
  line->setColor(OdCmColor(OdCmEntityColor::kByBlock));
  line->setLinetype(b.linetypeId(L"ByBlock"));
  line->setLineWeight(OdDb::kLnWtByBlock);
  line->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
  return b.append(line.get());
}

OdDbObjectId hyperlinkLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 17, 0}, {5, 17, 0});
  // The hyperlink is attached after append, through the pointer the line was built with.
  OdDbObjectId id = b.append(line.get());
  CFxUtils::SetHyperLink(line.get(), QStringLiteral("https://example.com/doors"));
  return id;
}

OdDbObjectId wallLine(FxSampleBuilder& b) {
  OdDbLinePtr line = b.line({0, 18, 0}, {5, 18, 0});
  line->setLayer(b.layerId(L"Walls"));
  return b.append(line.get());
}

}  // namespace fxrecipe
