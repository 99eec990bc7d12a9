// Points, planar entities, shapes, regions, solids, bodies, surfaces and a vertex on its own.
#include "recipes/Recipes.h"

namespace fxrecipe {

// Each recipe builds one entity, sets only the properties it means to show, and returns the id
// that appendNew gives it; the recipes in this file keep to their own y bands (70, 90, 100, 110,
// 120, 140) of model space.
OdDbObjectId point(FxSampleBuilder& b) {
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition({5, 70, 1});
  return b.appendNew(point);
}

// Both values differ from a new point's: a thickness of 2 and an ECS rotation of OdaPI / 6, which
// is 30 degrees.
OdDbObjectId turnedThickPoint(FxSampleBuilder& b) {
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition({7, 70, 0});
  point->setThickness(2);
  point->setEcsRotation(OdaPI / 6);
  return b.appendNew(point);
}

// The four corners lie on one tilted plane, z = (y - 90) / 2, so the face rises 2 over its 4 in y;
// the edge at index 2 is hidden.
OdDbObjectId face(FxSampleBuilder& b) {
  OdDbFacePtr face = OdDbFace::createObject();
  const OdGePoint3d corners[] = {{0, 90, 0}, {4, 90, 0}, {4, 94, 2}, {0, 94, 2}};
  for (OdUInt16 i = 0; i < 4; ++i) face->setVertexAt(i, corners[i]);
  face->makeEdgeInvisibleAt(2);
  return b.appendNew(face);
}

namespace {
// OdDbSolid and OdDbTrace share setPointAt and setThickness, so one template serves both. The
// corners come in the crossed order these entities use: 0 and 1 along y = 100, then 2 and 3 along
// y = 102. This gives a 3 by 2 rectangle rather than a bow tie.
template <class T>
OdDbObjectId fourCornered(FxSampleBuilder& b, double x) {
  OdSmartPtr<T> entity = T::createObject();
  const OdGePoint3d corners[] = {{x, 100, 0}, {x + 3, 100, 0}, {x, 102, 0}, {x + 3, 102, 0}};
  for (OdUInt16 i = 0; i < 4; ++i) entity->setPointAt(i, corners[i]);
  entity->setThickness(0.5);
  return b.appendNew(entity);
}
}  // namespace

// The offsets 0 and 5 leave a gap of 2 between the two quads, each 3 wide.
OdDbObjectId solid(FxSampleBuilder& b) { return fourCornered<OdDbSolid>(b, 0); }
OdDbObjectId trace(FxSampleBuilder& b) { return fourCornered<OdDbTrace>(b, 5); }

// The rotation is OdaPI / 4, or 45 degrees; the width factor is 0.8 and the obliquing is 0.1.
OdDbObjectId shape(FxSampleBuilder& b) {
  OdDbShapePtr shape = OdDbShape::createObject();
  shape->setName(L"BOX");
  shape->setPosition({10, 100, 0});
  shape->setSize(2);
  shape->setRotation(OdaPI / 4);
  shape->setWidthFactor(0.8);
  shape->setOblique(0.1);
  return b.appendNew(shape);
}

namespace {
// The six corners trace a closed L counterclockwise: a foot 4 long and 1 high, and an upright 1
// wide and 3 tall. For example, lShape(0, 110) gives (0,110) (4,110) (4,111) (1,111) (1,113)
// (0,113).
OdGePoint3dArray lShape(double x, double y) {
  return {{x, y, 0}, {x + 4, y, 0}, {x + 4, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y + 3, 0}, {x, y + 3, 0}};
}
}  // namespace

OdDbObjectId region(FxSampleBuilder& b) {
  OdDbRegionPtr region = OdDbRegion::createObject();
  region->setLoop(lShape(0, 110));
  return b.appendNew(region);
}

// The box is 2 by 3 by 4, and the translation by (10, 110, 2) moves it beside the region.
OdDbObjectId solid3d(FxSampleBuilder& b) {
  OdDb3dSolidPtr solid = OdDb3dSolid::createObject();
  solid->createBox(2, 3, 4);
  solid->transformBy(OdGeMatrix3d::translation({10, 110, 2}));
  return b.appendNew(solid);
}

// These three recipes append bare objects with no geometry of their own.
OdDbObjectId body(FxSampleBuilder& b) { return b.appendNew(OdDbBody::createObject()); }
OdDbObjectId proxyEntity(FxSampleBuilder& b) { return b.appendNew(OdDbProxyEntity::createObject()); }

OdDbObjectId surface(FxSampleBuilder& b) { return b.appendNew(OdDbSurface::createObject()); }

// The draft angle only takes effect through the copy that setSweepOptions stores, so it is set on
// the options first.
OdDbObjectId extrudedSurface(FxSampleBuilder& b) {
  OdDbExtrudedSurfacePtr surface = OdDbExtrudedSurface::createObject();
  surface->setSweepVec({0, 1, 3});
  OdDbSweepOptions options;
  options.setDraftAngle(0.2);
  surface->setSweepOptions(options);
  return b.appendNew(surface);
}

// The outline region is only a source for the surface and is never appended. The surface takes the
// same L shape as the region recipe, moved up to y = 120.
OdDbObjectId planeSurface(FxSampleBuilder& b) {
  OdDbRegionPtr outline = OdDbRegion::createObject();
  outline->setLoop(lShape(0, 120));
  OdDbPlaneSurfacePtr surface = OdDbPlaneSurface::createObject();
  surface->createFromRegion(outline.get());
  surface->setUIsolineDensity(6);
  return b.appendNew(surface);
}

OdDbObjectId loftedSurface(FxSampleBuilder& b) {
  OdDbLoftedSurfacePtr surface = OdDbLoftedSurface::createObject();
  surface->setCurveCounts(3, 2);
  OdDbLoftOptions options;
  options.setNormal(OdDbLoftOptions::kFirstNormal);
  options.setClosed(true);
  surface->setLoftOptions(options);
  return b.appendNew(surface);
}

// This makes a half turn (OdaPI) about the vertical axis through (5, 120, 0).
OdDbObjectId revolvedSurface(FxSampleBuilder& b) {
  OdDbRevolvedSurfacePtr surface = OdDbRevolvedSurface::createObject();
  surface->setRevolveAngle(OdaPI);
  surface->setAxisPnt({5, 120, 0});
  surface->setAxisVec({0, 0, 1});
  return b.appendNew(surface);
}

// The options give a quarter-turn alignment, half scale, a half-turn twist and banking along the
// path.
OdDbObjectId sweptSurface(FxSampleBuilder& b) {
  OdDbSweptSurfacePtr surface = OdDbSweptSurface::createObject();
  OdDbSweepOptions options;
  options.setAlignAngle(OdaPI / 2);
  options.setScaleFactor(0.5);
  options.setTwistAngle(OdaPI);
  options.setBank(true);
  surface->setSweepOptions(options);
  return b.appendNew(surface);
}

// A vertex on its own in model space: only the General rows.
OdDbObjectId looseVertex(FxSampleBuilder& b) {
  // The vertex has no polyline; only its position is set.
  OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
  vertex->setPosition({0, 140, 0});
  return b.appendNew(vertex);
}

}  // namespace fxrecipe
