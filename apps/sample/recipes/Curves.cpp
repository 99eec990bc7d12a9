// Curves: circle, arcs, polylines light and heavy, ellipse, splines, helix, unbounded lines, multiline.
#include "recipes/Recipes.h"

namespace fxrecipe {

// appendNew applies the drawing's defaults (layer, colour and the like) before appending, so only
// the geometry is set here.
OdDbObjectId circle(FxSampleBuilder& b) {
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter({20, 0, 0});
  circle->setRadius(2.5);
  return b.appendNew(circle);
}

namespace {
// Angles come in degrees and are turned into radians, e.g. 90 becomes OdaPI/2; the radius is
// always 2.0. An arc runs counterclockwise from start to end, so 350 to 10 draws 20 degrees across
// zero and 1 to 359 draws 358 degrees.
OdDbObjectId arc(FxSampleBuilder& b, const OdGePoint3d& center, double startDegrees, double endDegrees) {
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setCenter(center);
  arc->setRadius(2.0);
  arc->setStartAngle(startDegrees * OdaPI / 180);
  arc->setEndAngle(endDegrees * OdaPI / 180);
  return b.appendNew(arc);
}
}  // namespace

OdDbObjectId quarterArc(FxSampleBuilder& b) { return arc(b, {10, 0, 0}, 0, 90); }
OdDbObjectId arcAcrossZero(FxSampleBuilder& b) { return arc(b, {10, 5, 0}, 350, 10); }
OdDbObjectId nearlyFullArc(FxSampleBuilder& b) { return arc(b, {10, 10, 0}, 1, 359); }

namespace {
// Field order here is x, y, bulge, start width, end width, unlike the builder's Vertex2d, which
// puts both widths before the bulge.
struct Vertex {
  double x, y, bulge, startWidth, endWidth;
};
OdDbPolylinePtr polyline(std::initializer_list<Vertex> vertices) {
  OdDbPolylinePtr polyline = OdDbPolyline::createObject();
  for (const Vertex& v : vertices)
    polyline->addVertexAt(polyline->numVerts(), {v.x, v.y}, v.bulge, v.startWidth, v.endWidth);
  return polyline;
}
}  // namespace

OdDbObjectId openPolyline(FxSampleBuilder& b) {
  // A bulge is the tangent of a quarter of the segment's included angle: 0.5 at (34,0) bends the
  // segment to (36,3) through about 106 degrees.
  OdDbPolylinePtr p = polyline({{30, 0, 0, 0, 0.5}, {34, 0, 0.5, 0.5, 0.5}, {36, 3, 0, 0.2, 0.2}, {40, 3, 0, 0, 0}});
  p->setElevation(1.5);
  return b.appendNew(p);
}

OdDbObjectId closedPolyline(FxSampleBuilder& b) {
  // Bulge 1 makes the segment from (36,10) to (36,14) a half circle; the negative bulge on the
  // last vertex bends the closing segment clockwise. The constant width set below replaces the
  // zero widths given here.
  OdDbPolylinePtr p = polyline({{30, 10, 0, 0, 0}, {36, 10, 1, 0, 0}, {36, 14, 0, 0, 0}, {30, 14, -0.25, 0, 0}});
  p->setClosed(true);
  p->setConstantWidth(0.25);
  p->setPlinegen(true);
  return b.appendNew(p);
}

OdDbObjectId ellipseArc(FxSampleBuilder& b) {
  OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
  // Major axis 4 long along X and radius ratio 0.5, so the minor axis is 2; the arc runs between
  // the parameters 0.5 and 4.0 radians.
  ellipse->set({50, 0, 0}, OdGeVector3d::kZAxis, {4, 0, 0}, 0.5, 0.5, 4.0);
  return b.appendNew(ellipse);
}

OdDbObjectId fitSpline(FxSampleBuilder& b) {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  spline->setFitData({{60, 0, 0}, {62, 3, 0}, {65, 1, 0}, {68, 4, 0}}, 3, 0.01, {1, 1, 0}, {1, 0, 0});
  return b.appendNew(spline);
}

OdDbObjectId controlSpline(FxSampleBuilder& b) {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  // Degree 3 with 5 control points needs 5 + 3 + 1 = 9 knots, which the list has: clamped ends
  // with one interior knot at 0.5. The empty weights make the spline non-rational.
  spline->setNurbsData(3, false, false, false, {{60, 10, 0}, {61, 13, 0}, {64, 14, 1}, {66, 11, 0}, {69, 12, 0}},
                       {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {});
  return b.appendNew(spline);
}

OdDbObjectId helix(FxSampleBuilder& b) {
  OdDbHelixPtr helix = OdDbHelix::createObject();
  helix->setAxisPoint({80, 0, 0}, false);
  helix->setStartPoint({82, 0, 0});
  helix->setTopRadius(1.0);
  helix->setConstrain(OdDbHelix::kTurns);
  helix->setTurnHeight(0.75);
  helix->setConstrain(OdDbHelix::kTurnHeight);
  helix->setTurns(4);
  helix->setConstrain(OdDbHelix::kHeight);
  return b.appendNew(helix);
}

OdDbObjectId openPolyline2d(FxSampleBuilder& b) {
  // Vertex2d fields are point, start width, end width, bulge: the first segment widens from 0 to 1
  // and the second narrows from 1 to 0.5. polyline2d returns a polyline already in model space, so
  // its id is returned directly.
  return b.polyline2d({{{0, 30, 0}, 0, 1, 0}, {{4, 30, 0}, 1, 0.5, 0}, {{4, 33, 0}, 0.5, 0, 0}, {{8, 33, 0}, 0, 0, 0}},
                    false)
      ->objectId();
}

OdDbObjectId closedPolyline2d(FxSampleBuilder& b) {
  // The last field is the bulge: 1 on (14,30) makes the segment to (14,34) a half circle.
  OdDb2dPolylinePtr p = b.polyline2d({{{10, 30, 0}, 0.5, 0.5, 0}, {{14, 30, 0}, 0.5, 0.5, 1}, {{14, 34, 0}, 0.5, 0.5, 0}},
                                   true);
  p->setElevation(2.0);
  p->setLinetypeGenerationOn();
  return p->objectId();
}

OdDbObjectId curveFitPolyline2d(FxSampleBuilder& b) {
  OdDb2dPolylinePtr p =
      b.polyline2d({{{20, 30, 0}, 0, 0, 0}, {{23, 34, 0}, 0, 0, 0}, {{26, 30, 0}, 0, 0, 0}, {{29, 34, 0}, 0, 0, 0}},
                 false);
  // The fit works on vertices that polyline2d has already appended to the polyline in the drawing.
  p->curveFit();
  return p->objectId();
}

OdDbObjectId splinePolyline2d(FxSampleBuilder& b) {
  OdDb2dPolylinePtr p =
      b.polyline2d({{{30, 30, 0}, 0, 0, 0}, {{33, 34, 0}, 0, 0, 0}, {{36, 30, 0}, 0, 0, 0}, {{39, 34, 0}, 0, 0, 0}},
                 false);
  p->splineFit(OdDb::k2dCubicSplinePoly, 2);
  return p->objectId();
}

OdDbObjectId openPolyline3d(FxSampleBuilder& b) {
  return b.polyline3d({{0, 40, 0}, {3, 40, 2}, {3, 44, 4}})->objectId();
}

OdDbObjectId closedSplinePolyline3d(FxSampleBuilder& b) {
  OdDb3dPolylinePtr p = b.polyline3d({{10, 40, 0}, {14, 40, 1}, {14, 44, 2}, {10, 44, 1}});
  p->makeClosed();
  p->splineFit(OdDb::k3dQuadSplinePoly, 2);
  return p->objectId();
}

namespace {
// Rays and construction lines are both set by a base point and a direction, so one template serves
// both.
template <class T>
OdDbObjectId unboundedLine(FxSampleBuilder& b, const OdGePoint3d& base, const OdGeVector3d& dir) {
  OdSmartPtr<T> line = T::createObject();
  line->setBasePoint(base);
  line->setUnitDir(dir);
  return b.appendNew(line);
}
}  // namespace

OdDbObjectId ray(FxSampleBuilder& b) { return unboundedLine<OdDbRay>(b, {0, 80, 0}, {1, 1, 0}); }
OdDbObjectId xline(FxSampleBuilder& b) { return unboundedLine<OdDbXline>(b, {5, 80, 0}, {0, -1, 1}); }

OdDbObjectId mline(FxSampleBuilder& b) {
  OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
  style->setName(L"WALL");
  for (double offset : {0.5, 0.0, -0.5}) style->addElement(offset);
  OdDbMlinePtr mline = OdDbMline::createObject();
  // The style is stored under "WALL" in the ACAD_MLINESTYLE dictionary and the id that call
  // returns becomes the multiline's style; its three elements lie at offsets 0.5, 0 and -0.5.
  mline->setStyle(odSetNamedObject(b.db(), L"ACAD_MLINESTYLE", L"WALL", style.get()));
  for (const OdGePoint3d& p : {OdGePoint3d(0, 130, 0), OdGePoint3d(6, 130, 0), OdGePoint3d(6, 135, 0)})
    mline->appendSeg(p);
  return b.appendNew(mline);
}

}  // namespace fxrecipe
