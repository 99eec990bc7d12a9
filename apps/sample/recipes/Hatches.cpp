// Hatches: library, user-defined and custom patterns, a gradient, an
// annotative hatch, islands, two that overlap and one tied to its boundary.
#include "recipes/Recipes.h"

#include "FxHatchPatterns.h"

namespace fxrecipe {

namespace {

OdGePoint2dArray Square(double x, double y, double size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

OdDbHatchPtr NewHatch(FxSampleBuilder& b, OdDbHatch::HatchPatternType type, const wchar_t* name) {
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  hatch->setDatabaseDefaults(b.db());
  OdHatchPattern lines;
  GetFxHatchPatternLibrary()->GetPatternDefinition(type, b.db()->GetMeasurement(),
                                                    QString::fromWCharArray(name), lines);
  hatch->setPattern(type, name, 0.0, 1.0, lines);
  return hatch;
}

}  // namespace

// Bricks in a frame of line and arc edges: a square with a rounded corner.
OdDbObjectId predefinedHatch(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"BRICK");
  hatch->setPatternScale(2.0);
  hatch->appendLoop(OdDbHatch::kExternal, OdDbHatchEdgeArray{
                                              OdDbHatchEdge::line({60, 0}, {68, 0}),
                                              OdDbHatchEdge::arc({68, 2}, 2, -OdaPI / 2, 0, true),
                                              OdDbHatchEdge::line({70, 2}, {70, 10}),
                                              OdDbHatchEdge::line({70, 10}, {60, 10}),
                                              OdDbHatchEdge::line({60, 10}, {60, 0}),
                                          });
  return b.append(hatch.get());
}

OdDbObjectId userDefinedHatch(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  hatch->setDatabaseDefaults(b.db());
  hatch->setPatternSpace(0.5);
  hatch->setPatternAngle(-OdaPI / 6);
  hatch->setPattern(OdDbHatch::kUserDefined, L"_U");
  hatch->appendLoop(OdDbHatch::kExternal, Square(72, 0, 10), {});
  return b.append(hatch.get());
}

// A custom pattern of a file the library does not list here.
OdDbObjectId customHatch(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kCustomDefined, L"TILES_eng");
  OdHatchPatternLine line;
  line.m_patternOffset = OdGeVector2d(0, 0.3);
  hatch->setPattern(OdDbHatch::kCustomDefined, L"TILES_eng", OdaPI / 4, 1.5, OdHatchPattern{line});
  hatch->appendLoop(OdDbHatch::kExternal, Square(84, 0, 10), {});
  return b.append(hatch.get());
}

// Two colours, not centred, in a circle of one edge.
OdDbObjectId gradientHatch(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  hatch->setDatabaseDefaults(b.db());
  hatch->setHatchObjectType(OdDbHatch::kGradientObject);
  hatch->setGradient(OdDbHatch::kPreDefinedGradient, L"LINEAR");
  const OdCmColor colors[] = {OdCmColor::fromIndex(5), OdCmColor::fromRGB(255, 200, 0)};
  const double values[] = {0.0, 1.0};
  hatch->setGradientColors(2, colors, values);
  hatch->setGradientAngle(OdaPI / 3);
  hatch->setGradientShift(0.25);
  hatch->appendLoop(OdDbHatch::kExternal, OdDbHatchEdgeArray{OdDbHatchEdge::arc({101, 5}, 5, 0, Oda2PI, true)});
  return b.append(hatch.get());
}

OdDbObjectId annotativeHatch(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"ANSI37");
  hatch->appendLoop(OdDbHatch::kExternal, Square(108, 0, 10), {});
  OdDbObjectId id = b.append(hatch.get());
  b.makeAnnotative(id, QStringLiteral("1:2"));
  return id;
}

// A ring with an island in its hole, detected as outer: the island stays empty.
OdDbObjectId hatchWithIsland(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"ANSI31");
  hatch->setHatchStyle(OdDbHatch::kOuter);
  hatch->setOriginPoint({60, 12});
  hatch->appendLoop(OdDbHatch::kExternal, Square(60, 12, 12), {});
  hatch->appendLoop(OdDbHatch::kDefault, Square(63, 15, 6), {});
  hatch->appendLoop(OdDbHatch::kDefault, {{65, 18}, {67, 18}}, {1.0, 1.0});
  return b.append(hatch.get());
}

// Two squares of which a quarter of each overlaps the other.
OdDbObjectId overlappingHatchA(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"NET");
  hatch->appendLoop(OdDbHatch::kExternal, Square(76, 12, 10), {});
  return b.append(hatch.get());
}

OdDbObjectId overlappingHatchB(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"ACAD_ISO02W100");
  hatch->setElevation(0.0);
  hatch->appendLoop(OdDbHatch::kExternal, Square(81, 17, 10), {});
  return b.append(hatch.get());
}

// Follows the closed polyline drawn around it.
OdDbObjectId associativeHatch(FxSampleBuilder& b) {
  OdDbPolylinePtr boundary = OdDbPolyline::createObject();
  boundary->setDatabaseDefaults(b.db());
  const OdGePoint2dArray corners = Square(96, 12, 8);
  for (const OdGePoint2d& p : corners) boundary->addVertexAt(boundary->numVerts(), p, 0.0);
  boundary->setBulgeAt(1, 0.5);
  boundary->setClosed(true);
  b.append(boundary.get());
  OdDbHatchPtr hatch = NewHatch(b, OdDbHatch::kPreDefined, L"SOLID");
  hatch->setAssociative(true);
  hatch->appendLoop(OdDbHatch::kExternal, corners, {0.0, 0.5, 0.0, 0.0});
  return b.append(hatch.get());
}

}  // namespace fxrecipe
