/*
 * Builds the sample drawing by running a fixed table of recipes in order against one
 * FxSampleBuilder bound to a new database. Each recipe creates one object and returns its id, and
 * the label and handle of each result are collected for the caller. addTables runs once on the
 * builder before any recipe, and the recipes then run strictly in table order. FxModelSpaceIds is
 * separate from the table: it lists the entities of model space of any drawing, in their stored
 * order.
 */
#include "SampleDrawing.h"

#include "recipes/Recipes.h"

namespace {

using namespace fxrecipe;

// One recipe per sample object. New classes add their recipes here, one per
// state worth seeing; keep the existing order (handles follow it).
typedef OdDbObjectId (*Recipe)(FxSampleBuilder&);

// Each entry pairs the text shown for an object with the function that makes it; the label is
// copied as is into FxSampleObject::label. Order matters beyond handles: later recipes use records
// that earlier ones created, for example "rotated, stretched room tag" inserts the block "Room
// tag" that "room tag with attributes" defines, so moving the later entry above the earlier one
// would leave it referring to a block that does not exist yet. Not every entry yields a
// model-space entity: style, layer and linetype recipes return ids of records or styles, so their
// handles point at those.
const struct {
  const char* label;
  Recipe make;
} kRecipes[] = {
    {"plain line", plainLine},
    {"line along Z", lineAlongZ},
    {"zero-length line", zeroLengthLine},
    {"red line", redLine},
    {"true-colour line", trueColorLine},
    {"dashed line", dashedLine},
    {"0.25 mm line", thinLine},
    {"linetype scale 2 line", scaledLinetypeLine},
    {"50% transparent line", halfTransparentLine},
    {"by-block line", byBlockLine},
    {"hyperlink line", hyperlinkLine},
    {"line on Walls", wallLine},
    {"circle", circle},
    {"arc 0 to 90 degrees", quarterArc},
    {"arc 350 to 10 degrees", arcAcrossZero},
    {"arc 1 to 359 degrees", nearlyFullArc},
    {"open polyline with bulge and widths", openPolyline},
    {"closed polyline with constant width", closedPolyline},
    {"ellipse arc", ellipseArc},
    {"spline through fit points", fitSpline},
    {"spline by control points", controlSpline},
    {"helix", helix},
    {"hatch with a hole", hatchWithHole},
    {"table", table},
    {"OLE frame", oleFrame},
    {"clipped DGN underlay", clippedDgnUnderlay},
    {"PDF underlay", pdfUnderlay},
    {"door block", doorReference},
    {"dynamic door block", dynamicDoorReference},
    {"revision cloud", revisionCloud},
    {"viewport", viewport},
    {"open 2D polyline with varying widths", openPolyline2d},
    {"closed 2D polyline with an arc, width 0.5", closedPolyline2d},
    {"curve-fitted 2D polyline", curveFitPolyline2d},
    {"cubic spline-fitted 2D polyline", splinePolyline2d},
    {"open 3D polyline", openPolyline3d},
    {"closed quadratic 3D polyline", closedSplinePolyline3d},
    {"polyface mesh", polyFaceMesh},
    {"M-closed Bezier polygon mesh", bezierPolygonMesh},
    {"subdivision mesh cube", subDMesh},
    {"empty subdivision mesh", emptySubDMesh},
    {"point", point},
    {"turned thick point", turnedThickPoint},
    {"ray", ray},
    {"construction line", xline},
    {"face with a hidden edge", face},
    {"solid", solid},
    {"trace", trace},
    {"shape", shape},
    {"region", region},
    {"3D solid box", solid3d},
    {"body", body},
    {"proxy entity", proxyEntity},
    {"surface", surface},
    {"extruded surface", extrudedSurface},
    {"planar surface", planeSurface},
    {"lofted surface", loftedSurface},
    {"revolved surface", revolvedSurface},
    {"swept surface", sweptSurface},
    {"multiline", mline},
    {"vertex on its own", looseVertex},
    {"text", plainText},
    {"annotative text", annotativeText},
    {"Middle Left text", middleLeftText},
    {"fit text", fitText},
    {"text with fields", fieldText},
    {"text in style Notes", notesText},
    {"upside-down backward text", mirroredText},
    {"multiline text in columns", columnsMText},
    {"annotative multiline text", annotativeMText},
    {"arc-aligned text", arcText},
    {"fit arc-aligned text", fitArcText},
    {"attribute definition", roomAttributeDefinition},
    {"multiline attribute definition", multilineAttributeDefinition},
    {"attribute", roomAttribute},
    {"aligned dimension on Standard", standardDimension},
    {"aligned dimension on Metric with overrides", overriddenMetricDimension},
    {"annotative aligned dimension", annotativeDimension},
    {"aligned dimension with separate arrowheads and a user arrow", separateArrowsDimension},
    {"associative aligned dimension", associativeDimension},
    {"viewport on the sheet", paperSpaceViewport},
    {"layer Plans with viewport overrides", layerWithViewportOverrides},
    {"frozen locked layer", frozenLockedLayer},
    {"layer that is off", offLayer},
    {"vertical text style with a big font", verticalTextStyle},
    {"table style with backgrounds", tableStyleWithBackgrounds},
    {"table style with a bad alignment and text style", tableStyleWithBadReferences},
    {"linetype CENTER", dashedLinetype},
    {"filled multiline style with three elements", filledMlineStyle},
    {"unfilled multiline style", plainMlineStyle},
    {"active model viewport", activeModelViewport},
    {"model viewport whose UCS was erased", viewportWithErasedUcs},
    {"view 10 by 4 at (5,2)", namedView},
    {"paper-space view", paperSpaceView},
    {"group of two", groupOfTwo},
    {"empty group", emptyGroup},
    {"dimension style Standard", standardDimensionStyle},
    {"dimension style Metric", metricDimensionStyle},
    {"rotated dimension in architectural units with alternate units", rotatedDimension},
    {"annotative rotated dimension at 90 degrees", annotativeRotatedDimension},
    {"arc-length dimension with the symbol above", arcLengthDimension},
    {"ordinate dimension along X", ordinateDimensionX},
    {"ordinate dimension along Y with fixed extension", ordinateDimensionY},
    {"associative radial dimension with extension arc", radialDimension},
    {"diametric dimension without center mark", diametricDimension},
    {"jogged radial dimension", joggedRadialDimension},
    {"2-line angular dimension", twoLineAngularDimension},
    {"3-point angular dimension", threePointAngularDimension},
    {"3-vertex leader", threeVertexLeader},
    {"tolerance frame", toleranceFrame},
    {"dimension style Annotative", annotativeDimensionStyle},
    {"dimension of no kind of its own", dimensionOfNoKind},
    {"predefined hatch BRICK with a rounded corner", predefinedHatch},
    {"user-defined hatch", userDefinedHatch},
    {"custom hatch TILES_eng", customHatch},
    {"gradient hatch in a circle", gradientHatch},
    {"annotative hatch", annotativeHatch},
    {"hatch with an island, outer detection", hatchWithIsland},
    {"overlapping hatch A", overlappingHatchA},
    {"overlapping hatch B", overlappingHatchB},
    {"associative hatch", associativeHatch},
    {"image of 400 by 300 pixels in millimetres", imageInMillimetres},
    {"image without a definition", imageWithoutDefinition},
    {"wipeout", wipeout},
    {"static OLE frame at half size", halfSizeOleFrame},
    {"loaded DGN underlay with a layer off", loadedDgnUnderlayWithLayerOff},
    {"overall viewport of Sheet1", sheetOverallViewport},
    {"viewport clipped by a circle", clippedViewport},
    {"display-locked viewport at 1:50", lockedViewportAt1To50},
    {"viewport at the standard scale 1:100", standardScaleViewport},
    {"viewport that is off at the custom scale 0.021", customScaleViewport},
    {"point light", pointLight},
    {"spot light with soft shadows", spotLight},
    {"distant light that is off", distantLight},
    {"table with differing cells", tableWithDifferingCells},
    {"room tag with attributes", roomTagWithAttributes},
    {"block in metres", metricBlockReference},
    {"uniformly scaled block", uniformlyScaledBlock},
    {"rotated, stretched room tag", rotatedStretchedReference},
    {"external reference", externalReference},
    {"annotative block at 1:2", annotativeBlockReference},
    {"multiple insert of 3 by 2 doors", doorArray},
    {"multileader (General rows only)", multileader},
};

}  // namespace

// The pointer attaches to the new database without adding a reference, so the returned smart
// pointer alone owns it. The builder only keeps a raw pointer to it and is gone when this function
// returns.
CFxDatabasePtr FxCreateSampleDrawing(std::vector<FxSampleObject>& objects) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  FxSampleBuilder builder(db.get());
  addTables(builder);
  // Clearing first means a vector that is reused holds only this run's entries, one per table row,
  // in table order.
  objects.clear();
  // The handle of each returned id is stored, not the id itself, so the list gives callers the
  // handle to look the object up again in this database.
  for (const auto& recipe : kRecipes) objects.push_back({recipe.label, recipe.make(builder).getHandle()});
  return db;
}

// Same drawing, with the list of labels and handles dropped.
CFxDatabasePtr FxCreateSampleDrawing() {
  std::vector<FxSampleObject> objects;
  return FxCreateSampleDrawing(objects);
}

// A null database gives an empty list instead of failing.
std::vector<OdDbObjectId> FxModelSpaceIds(const OdDbDatabase* db) {
  if (!db) return {};
  OdDbObjectPtr space = db->getModelSpaceId().safeOpenObject();
  // Model space is opened for read only, and its entity ids are copied in the order the block
  // record holds them.
  const OdArray<OdDbObjectId>& ids = OdDbBlockTableRecord::cast(space.get())->entityIds();
  return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}
