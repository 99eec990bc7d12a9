// Hatch, table, OLE frame, underlays and viewport.
#include "recipes/Recipes.h"

namespace fxrecipe {

// A square with a round hole; the pattern follows the boundary.
OdDbObjectId hatchWithHole(FxSampleBuilder& b) {
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  hatch->setDatabaseDefaults(b.db());
  hatch->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(OdaPI / 4);
  hatch->setAssociative(true);
  hatch->setOriginPoint(OdGePoint2d(20, 0));
  // The outer loop is the 10 by 10 square from (20, 0) to (30, 10), and its first corner is the
  // pattern origin set above.
  hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, {});
  // Two vertices with bulge 1 each make two half circles, so this loop is a circle of radius 1
  // centred at (25, 5), the hole.
  hatch->appendLoop(OdDbHatch::kPolyline, {{24, 5}, {26, 5}}, {1.0, 1.0});
  return b.append(hatch.get());
}

OdDbObjectId table(FxSampleBuilder& b) {
  OdDbTableStylePtr style = OdDbTableStyle::createObject();
  style->setName(L"Schedule");
  // Filed under "Schedule", the same key tableStyleWithBackgrounds uses for its own style.
  OdDbObjectId styleId = odSetNamedObject(b.db(), L"ACAD_TABLESTYLE", L"Schedule", style.get());
  OdDbTablePtr table = OdDbTable::createObject();
  table->setDatabaseDefaults(b.db());
  table->setPosition({20, 20, 0});
  table->setNumRows(3);
  table->setNumColumns(4);
  table->setTableStyle(styleId);
  return b.append(table.get());
}

// Turned by 30 degrees, printing at the host's other high quality.
OdDbObjectId oleFrame(FxSampleBuilder& b) {
  OdDbOle2FramePtr frame = OdDbOle2Frame::createObject();
  frame->setDatabaseDefaults(b.db());
  frame->setType(OdDbOle2Frame::kEmbedded);
  frame->setUserType(L"Paintbrush Picture");
  const OdGePoint3d corner(40, 0, 0);
  // along is the unit vector at 30 degrees, about (0.866, 0.5); up is along turned a quarter turn
  // left, about (-0.5, 0.866).
  const OdGeVector3d along(std::cos(OdaPI / 6), std::sin(OdaPI / 6), 0), up(-along.y, along.x, 0);
  // Corners go upper left, upper right, lower left, lower right, the same order halfSizeOleFrame
  // uses: a frame 4 along by 3 up from (40, 0).
  frame->setPosition({corner + up * 3, corner + along * 4 + up * 3, corner, corner + along * 4});
  frame->setOutputQuality(3);
  return b.append(frame.get());
}

namespace {
// An underlay of an item (page, model) of the file; its definition is filed
// under `key` in the named-objects dictionary's `dictionary`.
template <class Reference, class Definition>
OdSmartPtr<Reference> underlay(FxSampleBuilder& b, const OdString& dictionary, const OdString& key, const OdString& file,
                               const OdString& item, const OdGePoint3d& position) {
  OdSmartPtr<Definition> definition = Definition::createObject();
  definition->setSourceFileName(file);
  definition->setItemName(item);
  OdSmartPtr<Reference> reference = Reference::createObject();
  reference->setDatabaseDefaults(b.db());
  // The definition is filed in the named-objects dictionary first, so the reference can point at
  // its id; the definition itself is never appended as an entity.
  reference->setDefinitionId(odSetNamedObject(b.db(), dictionary, key, definition.get()));
  reference->setPosition(position);
  // Returned without being appended; each caller appends it after any settings of its own.
  return reference;
}
}  // namespace

OdDbObjectId clippedDgnUnderlay(FxSampleBuilder& b) {
  OdDbDgnReferencePtr dgn = underlay<OdDbDgnReference, OdDbDgnDefinition>(
      b, L"ACAD_DGNDEFINITIONS", L"site-Default", L"C:/projects/site.dgn", L"Default", {50, 20, 0});
  dgn->setScaleFactors(OdGeScale3d(2.0));
  dgn->setRotation(OdaPI / 2);
  dgn->setFade(25);
  dgn->setContrast(60);
  dgn->setIsClipped(true);
  // A 5 by 3 rectangle with one corner at (0, 0); setIsClipped above makes it take effect.
  dgn->setClipBoundary({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  return b.append(dgn.get());
}

OdDbObjectId pdfUnderlay(FxSampleBuilder& b) {
  // Item "2" is the page of details.pdf, and the key "details-2" joins file stem and item the way
  // "site-Default" does for the DGN.
  return b.append(underlay<OdDbPdfReference, OdDbPdfDefinition>(b, L"ACAD_PDFDEFINITIONS", L"details-2",
                                                                 L"C:/projects/details.pdf", L"2", {70, 20, 0})
                      .get());
}

OdDbObjectId viewport(FxSampleBuilder& b) {
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(L"1:50");
  // The pair 1 and 50 matches the scale's name "1:50".
  scale->setUnits(1, 50);
  OdDbViewportPtr viewport = OdDbViewport::createObject();
  viewport->setDatabaseDefaults(b.db());
  viewport->setAnnotationScale(scale.get());
  return b.append(viewport.get());
}

}  // namespace fxrecipe
