// The recipes of the sample drawing, one per object, by subsystem; the
// order in which they run (which fixes the handles) is kept in
// SampleDrawing.cpp.
#pragma once

#include "SampleBuilder.h"

namespace fxrecipe {

// The object of `id` open for write, as a T (null when it is none).
template <class T>
OdSmartPtr<T> openForWrite(const OdDbObjectId& id) {
  // Opened for write; the object stays open while a smart pointer to it lives, so callers that set
  // several properties hold the result in a local, and T::cast leaves a wrong T to show up only as
  // a null at the caller.
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  return T::cast(object.get());
}

// Linetypes, layers, blocks and text styles the objects refer to.
void addTables(FxSampleBuilder& b);

// recipes/Entity.cpp
OdDbObjectId plainLine(FxSampleBuilder& b);
OdDbObjectId lineAlongZ(FxSampleBuilder& b);
OdDbObjectId zeroLengthLine(FxSampleBuilder& b);
OdDbObjectId redLine(FxSampleBuilder& b);
OdDbObjectId trueColorLine(FxSampleBuilder& b);
// Looks up linetype "DASHED", which layerWithViewportOverrides and filledMlineStyle also use.
OdDbObjectId dashedLine(FxSampleBuilder& b);
OdDbObjectId thinLine(FxSampleBuilder& b);
OdDbObjectId scaledLinetypeLine(FxSampleBuilder& b);
OdDbObjectId halfTransparentLine(FxSampleBuilder& b);
OdDbObjectId byBlockLine(FxSampleBuilder& b);
OdDbObjectId hyperlinkLine(FxSampleBuilder& b);
// Uses layer "Walls", which tableStyleWithBadReferences also passes as a text style.
OdDbObjectId wallLine(FxSampleBuilder& b);

// recipes/Curves.cpp
OdDbObjectId circle(FxSampleBuilder& b);
OdDbObjectId quarterArc(FxSampleBuilder& b);
OdDbObjectId arcAcrossZero(FxSampleBuilder& b);
OdDbObjectId nearlyFullArc(FxSampleBuilder& b);
OdDbObjectId openPolyline(FxSampleBuilder& b);
OdDbObjectId closedPolyline(FxSampleBuilder& b);
OdDbObjectId ellipseArc(FxSampleBuilder& b);
OdDbObjectId fitSpline(FxSampleBuilder& b);
OdDbObjectId controlSpline(FxSampleBuilder& b);
OdDbObjectId helix(FxSampleBuilder& b);
OdDbObjectId openPolyline2d(FxSampleBuilder& b);
OdDbObjectId closedPolyline2d(FxSampleBuilder& b);
OdDbObjectId curveFitPolyline2d(FxSampleBuilder& b);
OdDbObjectId splinePolyline2d(FxSampleBuilder& b);
OdDbObjectId openPolyline3d(FxSampleBuilder& b);
OdDbObjectId closedSplinePolyline3d(FxSampleBuilder& b);
OdDbObjectId ray(FxSampleBuilder& b);
OdDbObjectId xline(FxSampleBuilder& b);
OdDbObjectId mline(FxSampleBuilder& b);

// recipes/Meshes.cpp
OdDbObjectId polyFaceMesh(FxSampleBuilder& b);
// The 2 by 3 grid has 6 points with z alternating 0 and 1 by (m + n) % 2, closed in M and smoothed
// as a Bezier surface at density 12.
OdDbObjectId bezierPolygonMesh(FxSampleBuilder& b);
// A unit cube: corner i takes x from bit 0, y from bit 1 and z from bit 2, and its face list holds
// six faces of a count 4 plus four indices, 30 numbers in all.
OdDbObjectId subDMesh(FxSampleBuilder& b);
// A mesh with no vertices or faces, appended as created.
OdDbObjectId emptySubDMesh(FxSampleBuilder& b);

// recipes/Solids.cpp
OdDbObjectId point(FxSampleBuilder& b);
OdDbObjectId turnedThickPoint(FxSampleBuilder& b);
OdDbObjectId face(FxSampleBuilder& b);
OdDbObjectId solid(FxSampleBuilder& b);
OdDbObjectId trace(FxSampleBuilder& b);
OdDbObjectId shape(FxSampleBuilder& b);
OdDbObjectId region(FxSampleBuilder& b);
OdDbObjectId solid3d(FxSampleBuilder& b);
OdDbObjectId body(FxSampleBuilder& b);
OdDbObjectId proxyEntity(FxSampleBuilder& b);
OdDbObjectId surface(FxSampleBuilder& b);
OdDbObjectId extrudedSurface(FxSampleBuilder& b);
OdDbObjectId planeSurface(FxSampleBuilder& b);
OdDbObjectId loftedSurface(FxSampleBuilder& b);
OdDbObjectId revolvedSurface(FxSampleBuilder& b);
OdDbObjectId sweptSurface(FxSampleBuilder& b);
OdDbObjectId looseVertex(FxSampleBuilder& b);

// recipes/Text.cpp
OdDbObjectId plainText(FxSampleBuilder& b);
OdDbObjectId annotativeText(FxSampleBuilder& b);
OdDbObjectId middleLeftText(FxSampleBuilder& b);
OdDbObjectId fitText(FxSampleBuilder& b);
OdDbObjectId fieldText(FxSampleBuilder& b);
OdDbObjectId notesText(FxSampleBuilder& b);
OdDbObjectId mirroredText(FxSampleBuilder& b);
OdDbObjectId columnsMText(FxSampleBuilder& b);
OdDbObjectId annotativeMText(FxSampleBuilder& b);
OdDbObjectId arcText(FxSampleBuilder& b);
OdDbObjectId fitArcText(FxSampleBuilder& b);
OdDbObjectId roomAttributeDefinition(FxSampleBuilder& b);
OdDbObjectId multilineAttributeDefinition(FxSampleBuilder& b);
OdDbObjectId roomAttribute(FxSampleBuilder& b);

// recipes/Blocks.cpp
OdDbObjectId doorReference(FxSampleBuilder& b);
OdDbObjectId dynamicDoorReference(FxSampleBuilder& b);
OdDbObjectId revisionCloud(FxSampleBuilder& b);

// recipes/Media.cpp
OdDbObjectId hatchWithHole(FxSampleBuilder& b);
OdDbObjectId table(FxSampleBuilder& b);
OdDbObjectId oleFrame(FxSampleBuilder& b);
OdDbObjectId clippedDgnUnderlay(FxSampleBuilder& b);
OdDbObjectId pdfUnderlay(FxSampleBuilder& b);
// A viewport carrying an annotation scale "1:50" made on the spot.
OdDbObjectId viewport(FxSampleBuilder& b);

// recipes/Dimensions.cpp
OdDbObjectId standardDimension(FxSampleBuilder& b);
// Creates "Metric" if no earlier recipe did, and measures 50 units with a tolerance of 0.1 either
// way.
OdDbObjectId overriddenMetricDimension(FxSampleBuilder& b);
// Annotative at "1:2", the same scale annotativeHatch uses.
OdDbObjectId annotativeDimension(FxSampleBuilder& b);
// Calls addBlock for "Pointer" each time it runs.
OdDbObjectId separateArrowsDimension(FxSampleBuilder& b);
OdDbObjectId associativeDimension(FxSampleBuilder& b);
// Creates nothing and returns the database's standard dimension style id.
OdDbObjectId standardDimensionStyle(FxSampleBuilder& b);
// The same "Metric" record the metric dimensions use, created here only if none exists yet.
OdDbObjectId metricDimensionStyle(FxSampleBuilder& b);
// recipes/DimensionKinds.cpp
OdDbObjectId rotatedDimension(FxSampleBuilder& b);
OdDbObjectId annotativeRotatedDimension(FxSampleBuilder& b);
OdDbObjectId arcLengthDimension(FxSampleBuilder& b);
OdDbObjectId ordinateDimensionX(FxSampleBuilder& b);
OdDbObjectId ordinateDimensionY(FxSampleBuilder& b);
OdDbObjectId radialDimension(FxSampleBuilder& b);
OdDbObjectId diametricDimension(FxSampleBuilder& b);
OdDbObjectId joggedRadialDimension(FxSampleBuilder& b);
OdDbObjectId twoLineAngularDimension(FxSampleBuilder& b);
OdDbObjectId threePointAngularDimension(FxSampleBuilder& b);
OdDbObjectId threeVertexLeader(FxSampleBuilder& b);
OdDbObjectId toleranceFrame(FxSampleBuilder& b);
OdDbObjectId annotativeDimensionStyle(FxSampleBuilder& b);
OdDbObjectId dimensionOfNoKind(FxSampleBuilder& b);
// recipes/Objects.cpp
OdDbObjectId paperSpaceViewport(FxSampleBuilder& b);
// Runs after paperSpaceViewport or another recipe that puts a viewport on the sheet, since it
// overrides and freezes the layer in that viewport.
OdDbObjectId layerWithViewportOverrides(FxSampleBuilder& b);
OdDbObjectId frozenLockedLayer(FxSampleBuilder& b);
OdDbObjectId offLayer(FxSampleBuilder& b);
OdDbObjectId verticalTextStyle(FxSampleBuilder& b);
OdDbObjectId tableStyleWithBackgrounds(FxSampleBuilder& b);
OdDbObjectId tableStyleWithBadReferences(FxSampleBuilder& b);
// Adds the linetype "CENTER".
OdDbObjectId dashedLinetype(FxSampleBuilder& b);
OdDbObjectId filledMlineStyle(FxSampleBuilder& b);
OdDbObjectId plainMlineStyle(FxSampleBuilder& b);
OdDbObjectId activeModelViewport(FxSampleBuilder& b);
// Its UCS record is added and erased within the recipe.
OdDbObjectId viewportWithErasedUcs(FxSampleBuilder& b);
OdDbObjectId namedView(FxSampleBuilder& b);
OdDbObjectId paperSpaceView(FxSampleBuilder& b);
// Groups the first two model space entities, so moving recipes ahead of it in the run order
// changes its members.
OdDbObjectId groupOfTwo(FxSampleBuilder& b);
OdDbObjectId emptyGroup(FxSampleBuilder& b);
// recipes/Hatches.cpp
OdDbObjectId predefinedHatch(FxSampleBuilder& b);
// Lines at spacing 0.5 and -30 degrees, in a 10 by 10 square at (72, 0).
OdDbObjectId userDefinedHatch(FxSampleBuilder& b);
// The library's lines are set first, then replaced by one line offset (0, 0.3), at 45 degrees and
// scale 1.5.
OdDbObjectId customHatch(FxSampleBuilder& b);
// A full circle of radius 5 about (101, 5) made from one arc edge, with two colours shifted by
// 0.25.
OdDbObjectId gradientHatch(FxSampleBuilder& b);
OdDbObjectId annotativeHatch(FxSampleBuilder& b);
// Three loops: a 12 by 12 square, a 6 by 6 square inside it, and a circle of radius 1 centred at
// (66, 18) from two bulge-1 vertices at (65, 18) and (67, 18).
OdDbObjectId hatchWithIsland(FxSampleBuilder& b);
// Squares of side 10 at (76, 12) and (81, 17) overlap in 5 by 5, a quarter of each square's area
// of 100.
OdDbObjectId overlappingHatchA(FxSampleBuilder& b);
OdDbObjectId overlappingHatchB(FxSampleBuilder& b);
// Draws its boundary polyline first; the hatch loop repeats its corners and the bulge of 0.5 on
// the second vertex.
OdDbObjectId associativeHatch(FxSampleBuilder& b);

// recipes/Images.cpp
OdDbObjectId imageInMillimetres(FxSampleBuilder& b);
// Gets no image definition id at all.
OdDbObjectId imageWithoutDefinition(FxSampleBuilder& b);
// Built through the raster image helper, so it takes position and size the way an image does.
OdDbObjectId wipeout(FxSampleBuilder& b);
OdDbObjectId halfSizeOleFrame(FxSampleBuilder& b);
// The definition is loaded with extents 100 by 60 and shown at scale 0.1, with underlay layer
// "Walls" on and "Text" off.
OdDbObjectId loadedDgnUnderlayWithLayerOff(FxSampleBuilder& b);

// recipes/Sheet.cpp
OdDbObjectId sheetOverallViewport(FxSampleBuilder& b);
OdDbObjectId clippedViewport(FxSampleBuilder& b);
OdDbObjectId lockedViewportAt1To50(FxSampleBuilder& b);
OdDbObjectId standardScaleViewport(FxSampleBuilder& b);
OdDbObjectId customScaleViewport(FxSampleBuilder& b);
OdDbObjectId pointLight(FxSampleBuilder& b);
OdDbObjectId spotLight(FxSampleBuilder& b);
OdDbObjectId distantLight(FxSampleBuilder& b);

// recipes/TableCells.cpp
OdDbObjectId tableWithDifferingCells(FxSampleBuilder& b);
// recipes/BlockAttributes.cpp
OdDbObjectId roomTagWithAttributes(FxSampleBuilder& b);
OdDbObjectId metricBlockReference(FxSampleBuilder& b);
OdDbObjectId uniformlyScaledBlock(FxSampleBuilder& b);
OdDbObjectId rotatedStretchedReference(FxSampleBuilder& b);
OdDbObjectId externalReference(FxSampleBuilder& b);
OdDbObjectId annotativeBlockReference(FxSampleBuilder& b);
OdDbObjectId doorArray(FxSampleBuilder& b);
OdDbObjectId multileader(FxSampleBuilder& b);

}  // namespace fxrecipe
