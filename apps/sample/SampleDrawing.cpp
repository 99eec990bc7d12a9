#include "SampleDrawing.h"

#include "DbClasses.h"
#include "DbField.h"
#include "FxAnnotationContext.h"
#include "FxDynBlocks.h"
#include "FxUtils.h"

namespace {

// Table records and model space of the drawing being built.
class Builder {
 public:
  explicit Builder(CFxDatabase* db) : m_db(db) {}

  OdDbObjectId layerId(const OdString& name) const { return recordId(m_db->getLayerTableId(), name); }
  OdDbObjectId linetypeId(const OdString& name) const { return recordId(m_db->getLinetypeTableId(), name); }
  OdDbObjectId textStyleId(const OdString& name) const { return recordId(m_db->getTextStyleTableId(), name); }

  OdDbObjectId addLayer(const OdString& name, const OdCmColor& color = OdCmColor::fromIndex(7), bool hidden = false) {
    OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    layer->setColor(color);
    layer->setLinetypeObjectId(m_db->getLinetypeContinuousId());
    layer->setIsHidden(hidden);
    return odAddRecord(m_db->getLayerTableId(), layer.get());
  }

  // A style in a TrueType font, or (without a typeface) in a shape font
  // that draws upside down and backwards.
  OdDbObjectId addTextStyle(const OdString& name, const OdString& typeface, const OdString& fileName) {
    OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
    style->setName(name);
    style->setFont(typeface, false, false, 0, 34);
    style->setFileName(fileName);
    if (typeface.isEmpty()) {
      style->setIsUpsideDown(true);
      style->setIsBackwards(true);
      style->setObliquingAngle(OdaPI / 12);
      style->setXScale(0.8);
    }
    return odAddRecord(m_db->getTextStyleTableId(), style.get());
  }

  OdDbObjectId addLinetype(const OdString& name, const OdString& comments, double patternLength) {
    OdDbLinetypeTableRecordPtr linetype = OdDbLinetypeTableRecord::createObject();
    linetype->setName(name);
    linetype->setComments(comments);
    linetype->setPatternLength(patternLength);
    return odAddRecord(m_db->getLinetypeTableId(), linetype.get());
  }

  // A new line with the drawing's defaults, not yet in model space.
  OdDbLinePtr line(const OdGePoint3d& start, const OdGePoint3d& end) const {
    OdDbLinePtr line = OdDbLine::createObject();
    line->setDatabaseDefaults(m_db);
    line->setStartPoint(start);
    line->setEndPoint(end);
    return line;
  }

  // Appends to model space; the entity stays open for write for the caller.
  OdDbObjectId append(OdDbEntity* entity) const {
    OdDbObjectPtr space = m_db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    return OdDbBlockTableRecord::cast(space.get())->appendOdDbEntity(entity);
  }

  // Annotative at the given scale of the drawing's list.
  void makeAnnotative(const OdDbObjectId& id, const CFxString& scale) const {
    const CFxString current = m_db->GetCurrentAnnotationScaleName();
    const double currentFactor = m_db->GetCurrentAnnotationScale();
    for (const CFxAnnotationScale& s : m_db->GetAnnotationScales())
      if (s.name == scale) m_db->SetCurrentAnnotationScale(s.name, s.Factor());
    CFxObjectAnnotationContext::SetAnnotative(id, true);
    m_db->SetCurrentAnnotationScale(current, currentFactor);
  }

  OdDbObjectId appendNew(const OdDbEntityPtr& entity) const {
    entity->setDatabaseDefaults(m_db);
    return append(entity.get());
  }

  OdDbObjectId blockId(const OdString& name) const { return recordId(m_db->getBlockTableId(), name); }

  // A block definition drawn by the given lines.
  OdDbObjectId addBlock(const OdString& name, std::initializer_list<std::pair<OdGePoint3d, OdGePoint3d>> lines) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(name);
    OdDbObjectId id = odAddRecord(m_db->getBlockTableId(), block.get());
    for (const auto& l : lines) block->appendOdDbEntity(line(l.first, l.second).get());
    return id;
  }

  // A reference to the block, not yet in model space.
  OdDbBlockReferencePtr blockReference(const OdString& block, const OdGePoint3d& position) const {
    OdDbBlockReferencePtr reference = OdDbBlockReference::createObject();
    reference->setDatabaseDefaults(m_db);
    reference->setBlockTableRecord(blockId(block));
    reference->setPosition(position);
    return reference;
  }

  CFxDatabase* db() const { return m_db; }

 private:
  static OdDbObjectId recordId(const OdDbObjectId& tableId, const OdString& name) {
    OdDbObjectPtr table = tableId.safeOpenObject();
    return OdDbSymbolTable::cast(table.get())->getAt(name);
  }

  CFxDatabase* m_db;
};

void addTables(Builder& b) {
  b.addLinetype(L"DASHED", L"Dashed __ __ __ __", 0.75);
  b.addLayer(L"Walls", OdCmColor::fromIndex(1));
  b.addLayer(L"Hidden", OdCmColor::fromIndex(7), true);
  b.addLayer(L"XREF|Doors", OdCmColor::fromIndex(3));
  b.addBlock(L"Door", {{{0, 0, 0}, {0.9, 0, 0}}, {{0.9, 0, 0}, {0.9, 2.1, 0}}});
  // An anonymous definition showing the dynamic block Door in a changed state.
  OdDbObjectId representation = b.addBlock(L"*U1", {{{0, 0, 0}, {1.2, 0, 0}}, {{1.2, 0, 0}, {1.2, 2.1, 0}}});
  OdDbObjectPtr anonymous = representation.safeOpenObject(OdDb::kForWrite);
  CFxModuleDynBlocks::SetRepresentedBlock(OdDbBlockTableRecord::cast(anonymous.get()).get(), b.blockId(L"Door"));
  b.addBlock(L"*U2", {{{0, 0, 0}, {4, 0, 0}}, {{4, 0, 0}, {4, 3, 0}}, {{4, 3, 0}, {0, 3, 0}}, {{0, 3, 0}, {0, 0, 0}}});
  b.addTextStyle(L"Notes", L"Arial", L"arial.ttf");
  b.addTextStyle(L"Mirrored", OdString(), L"romans.shx");
}

// One recipe per sample object. New classes add their recipes to kRecipes,
// one per state worth seeing; keep the existing order.
typedef OdDbObjectId (*Recipe)(Builder&);

OdDbObjectId plainLine(Builder& b) { return b.append(b.line({1, 1, 0}, {4, 5, 0}).get()); }
OdDbObjectId lineAlongZ(Builder& b) { return b.append(b.line({2, 2, 0}, {2, 2, 5}).get()); }
OdDbObjectId zeroLengthLine(Builder& b) { return b.append(b.line({3, 3, 0}, {3, 3, 0}).get()); }

OdDbObjectId redLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 10, 0}, {5, 10, 0});
  line->setColor(OdCmColor::fromIndex(1));
  return b.append(line.get());
}

OdDbObjectId trueColorLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 11, 0}, {5, 11, 0});
  line->setColor(OdCmColor::fromRGB(10, 200, 30));
  return b.append(line.get());
}

OdDbObjectId dashedLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 12, 0}, {5, 12, 0});
  line->setLinetype(b.linetypeId(L"DASHED"));
  return b.append(line.get());
}

OdDbObjectId thinLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 13, 0}, {5, 13, 0});
  line->setLineWeight(OdDb::kLnWt025);
  return b.append(line.get());
}

OdDbObjectId scaledLinetypeLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 14, 0}, {5, 14, 0});
  line->setLinetypeScale(2.0);
  return b.append(line.get());
}

OdDbObjectId halfTransparentLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 15, 0}, {5, 15, 0});
  line->setTransparency(OdCmTransparency::fromPercent(50));
  return b.append(line.get());
}

OdDbObjectId byBlockLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 16, 0}, {5, 16, 0});
  line->setColor(OdCmColor(OdCmEntityColor::kByBlock));
  line->setLinetype(b.linetypeId(L"ByBlock"));
  line->setLineWeight(OdDb::kLnWtByBlock);
  line->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
  return b.append(line.get());
}

OdDbObjectId hyperlinkLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 17, 0}, {5, 17, 0});
  OdDbObjectId id = b.append(line.get());
  CFxUtils::SetHyperLink(line.get(), QStringLiteral("https://example.com/doors"));
  return id;
}

OdDbObjectId wallLine(Builder& b) {
  OdDbLinePtr line = b.line({0, 18, 0}, {5, 18, 0});
  line->setLayer(b.layerId(L"Walls"));
  return b.append(line.get());
}

OdDbObjectId circle(Builder& b) {
  OdDbCirclePtr circle = OdDbCircle::createObject();
  circle->setCenter({20, 0, 0});
  circle->setRadius(2.5);
  return b.appendNew(circle);
}

OdDbObjectId arc(Builder& b, const OdGePoint3d& center, double startDegrees, double endDegrees) {
  OdDbArcPtr arc = OdDbArc::createObject();
  arc->setCenter(center);
  arc->setRadius(2.0);
  arc->setStartAngle(startDegrees * OdaPI / 180);
  arc->setEndAngle(endDegrees * OdaPI / 180);
  return b.appendNew(arc);
}
OdDbObjectId quarterArc(Builder& b) { return arc(b, {10, 0, 0}, 0, 90); }
OdDbObjectId arcAcrossZero(Builder& b) { return arc(b, {10, 5, 0}, 350, 10); }
OdDbObjectId nearlyFullArc(Builder& b) { return arc(b, {10, 10, 0}, 1, 359); }

struct Vertex {
  double x, y, bulge, startWidth, endWidth;
};
OdDbPolylinePtr polyline(std::initializer_list<Vertex> vertices) {
  OdDbPolylinePtr polyline = OdDbPolyline::createObject();
  for (const Vertex& v : vertices)
    polyline->addVertexAt(polyline->numVerts(), {v.x, v.y}, v.bulge, v.startWidth, v.endWidth);
  return polyline;
}

OdDbObjectId openPolyline(Builder& b) {
  OdDbPolylinePtr p = polyline({{30, 0, 0, 0, 0.5}, {34, 0, 0.5, 0.5, 0.5}, {36, 3, 0, 0.2, 0.2}, {40, 3, 0, 0, 0}});
  p->setElevation(1.5);
  return b.appendNew(p);
}

OdDbObjectId closedPolyline(Builder& b) {
  OdDbPolylinePtr p = polyline({{30, 10, 0, 0, 0}, {36, 10, 1, 0, 0}, {36, 14, 0, 0, 0}, {30, 14, -0.25, 0, 0}});
  p->setClosed(true);
  p->setConstantWidth(0.25);
  p->setPlinegen(true);
  return b.appendNew(p);
}

OdDbObjectId ellipseArc(Builder& b) {
  OdDbEllipsePtr ellipse = OdDbEllipse::createObject();
  ellipse->set({50, 0, 0}, OdGeVector3d::kZAxis, {4, 0, 0}, 0.5, 0.5, 4.0);
  return b.appendNew(ellipse);
}

OdDbObjectId fitSpline(Builder& b) {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  spline->setFitData({{60, 0, 0}, {62, 3, 0}, {65, 1, 0}, {68, 4, 0}}, 3, 0.01, {1, 1, 0}, {1, 0, 0});
  return b.appendNew(spline);
}

OdDbObjectId controlSpline(Builder& b) {
  OdDbSplinePtr spline = OdDbSpline::createObject();
  spline->setNurbsData(3, false, false, false, {{60, 10, 0}, {61, 13, 0}, {64, 14, 1}, {66, 11, 0}, {69, 12, 0}},
                       {0, 0, 0, 0, 0.5, 1, 1, 1, 1}, {});
  return b.appendNew(spline);
}

OdDbObjectId helix(Builder& b) {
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

// A square with a round hole; the pattern follows the boundary.
OdDbObjectId hatchWithHole(Builder& b) {
  OdDbHatchPtr hatch = OdDbHatch::createObject();
  hatch->setDatabaseDefaults(b.db());
  hatch->setPattern(OdDbHatch::kPreDefined, L"ANSI31");
  hatch->setPatternScale(2.0);
  hatch->setPatternAngle(OdaPI / 4);
  hatch->setAssociative(true);
  hatch->setOriginPoint(OdGePoint2d(20, 0));
  hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}, {});
  hatch->appendLoop(OdDbHatch::kPolyline, {{24, 5}, {26, 5}}, {1.0, 1.0});
  return b.append(hatch.get());
}

OdDbObjectId table(Builder& b) {
  OdDbTableStylePtr style = OdDbTableStyle::createObject();
  style->setName(L"Schedule");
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
OdDbObjectId oleFrame(Builder& b) {
  OdDbOle2FramePtr frame = OdDbOle2Frame::createObject();
  frame->setDatabaseDefaults(b.db());
  frame->setType(OdDbOle2Frame::kEmbedded);
  frame->setUserType(L"Paintbrush Picture");
  const OdGePoint3d corner(40, 0, 0);
  const OdGeVector3d along(std::cos(OdaPI / 6), std::sin(OdaPI / 6), 0), up(-along.y, along.x, 0);
  frame->setPosition({corner + up * 3, corner + along * 4 + up * 3, corner, corner + along * 4});
  frame->setOutputQuality(3);
  return b.append(frame.get());
}

// An underlay of an item (page, model) of the file; its definition is filed
// under `key` in the named-objects dictionary's `dictionary`.
template <class Reference, class Definition>
OdSmartPtr<Reference> underlay(Builder& b, const OdString& dictionary, const OdString& key, const OdString& file,
                               const OdString& item, const OdGePoint3d& position) {
  OdSmartPtr<Definition> definition = Definition::createObject();
  definition->setSourceFileName(file);
  definition->setItemName(item);
  OdSmartPtr<Reference> reference = Reference::createObject();
  reference->setDatabaseDefaults(b.db());
  reference->setDefinitionId(odSetNamedObject(b.db(), dictionary, key, definition.get()));
  reference->setPosition(position);
  return reference;
}

OdDbObjectId clippedDgnUnderlay(Builder& b) {
  OdDbDgnReferencePtr dgn = underlay<OdDbDgnReference, OdDbDgnDefinition>(
      b, L"ACAD_DGNDEFINITIONS", L"site-Default", L"C:/projects/site.dgn", L"Default", {50, 20, 0});
  dgn->setScaleFactors(OdGeScale3d(2.0));
  dgn->setRotation(OdaPI / 2);
  dgn->setFade(25);
  dgn->setContrast(60);
  dgn->setIsClipped(true);
  dgn->setClipBoundary({{0, 0}, {5, 0}, {5, 3}, {0, 3}});
  return b.append(dgn.get());
}

OdDbObjectId pdfUnderlay(Builder& b) {
  return b.append(underlay<OdDbPdfReference, OdDbPdfDefinition>(b, L"ACAD_PDFDEFINITIONS", L"details-2",
                                                                 L"C:/projects/details.pdf", L"2", {70, 20, 0})
                      .get());
}

OdDbObjectId doorReference(Builder& b) {
  OdDbBlockReferencePtr door = b.blockReference(L"Door", {0, 30, 0});
  door->setScaleFactors(OdGeScale3d(2, 2, 1));
  door->setRotation(OdaPI / 2);
  return b.append(door.get());
}

// A dynamic block in a changed state: the reference inserts the anonymous
// representation and carries a property of every kind.
OdDbObjectId dynamicDoorReference(Builder& b) {
  typedef CFxModuleDynBlocks Dyn;
  OdDbBlockReferencePtr door = b.blockReference(L"*U1", {5, 30, 0});
  OdDbObjectId id = b.append(door.get());
  Dyn::DbDynBlockReference_wrapper(door.get())
      .setBlockProperties(door.get(), {
                                          {L"Width", Dyn::kDistance, 1.2, L"Door leaf width"},
                                          {L"Swing", Dyn::kAngle, OdaPI / 2},
                                          {L"Hinge side", Dyn::kFlip, OdInt32(1)},
                                          {L"Visibility", Dyn::kString, OdString(L"Double leaf")},
                                          {L"Panels", Dyn::kInteger, OdInt32(3)},
                                          {L"Handle position", Dyn::kPoint, OdGePoint3d(6.1, 31, 0)},
                                          {L"Glass ratio", Dyn::kReal, 0.25},
                                          {L"Opening", Dyn::kArea, 2.52},
                                      });
  return id;
}

// A revision cloud kept as a block reference with its "PE_CLOUD" data.
OdDbObjectId revisionCloud(Builder& b) {
  OdDbBlockReferencePtr cloud = b.blockReference(L"*U2", {10, 30, 0});
  OdDbObjectId id = b.append(cloud.get());
  b.db()->newRegApp(L"PE_CLOUD");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"PE_CLOUD")));
  data.append(OdResBuf(kDxfXdAsciiString, OdString(L"RECTANGULAR")));
  for (const OdGePoint3d& p : {OdGePoint3d(10, 30, 0), OdGePoint3d(14, 33, 0)})
    data.append(OdResBuf(kDxfXdWorldXCoord, p));
  data.append(OdResBuf(kDxfXdDist, 0.5));
  cloud->setXData(data);
  return id;
}

OdDbObjectId viewport(Builder& b) {
  OdDbAnnotationScalePtr scale = OdDbAnnotationScale::createObject();
  scale->setName(L"1:50");
  scale->setUnits(1, 50);
  OdDbViewportPtr viewport = OdDbViewport::createObject();
  viewport->setDatabaseDefaults(b.db());
  viewport->setAnnotationScale(scale.get());
  return b.append(viewport.get());
}

// Heavy polylines: vertices are appended once the polyline is in the drawing.
struct Vertex2d {
  OdGePoint3d at;
  double startWidth, endWidth, bulge;
};

OdDb2dPolylinePtr polyline2d(Builder& b, std::initializer_list<Vertex2d> vertices, bool closed) {
  OdDb2dPolylinePtr polyline = OdDb2dPolyline::createObject();
  b.appendNew(polyline);
  if (closed) polyline->makeClosed();
  for (const Vertex2d& v : vertices) {
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    vertex->setDatabaseDefaults(polyline->database());
    vertex->setPosition(v.at);
    vertex->setStartWidth(v.startWidth);
    vertex->setEndWidth(v.endWidth);
    vertex->setBulge(v.bulge);
    polyline->appendVertex(vertex.get());
  }
  return polyline;
}

OdDbObjectId openPolyline2d(Builder& b) {
  return polyline2d(b, {{{0, 30, 0}, 0, 1, 0}, {{4, 30, 0}, 1, 0.5, 0}, {{4, 33, 0}, 0.5, 0, 0}, {{8, 33, 0}, 0, 0, 0}},
                    false)
      ->objectId();
}

OdDbObjectId closedPolyline2d(Builder& b) {
  OdDb2dPolylinePtr p = polyline2d(b, {{{10, 30, 0}, 0.5, 0.5, 0}, {{14, 30, 0}, 0.5, 0.5, 1}, {{14, 34, 0}, 0.5, 0.5, 0}},
                                   true);
  p->setElevation(2.0);
  p->setLinetypeGenerationOn();
  return p->objectId();
}

OdDbObjectId curveFitPolyline2d(Builder& b) {
  OdDb2dPolylinePtr p =
      polyline2d(b, {{{20, 30, 0}, 0, 0, 0}, {{23, 34, 0}, 0, 0, 0}, {{26, 30, 0}, 0, 0, 0}, {{29, 34, 0}, 0, 0, 0}},
                 false);
  p->curveFit();
  return p->objectId();
}

OdDbObjectId splinePolyline2d(Builder& b) {
  OdDb2dPolylinePtr p =
      polyline2d(b, {{{30, 30, 0}, 0, 0, 0}, {{33, 34, 0}, 0, 0, 0}, {{36, 30, 0}, 0, 0, 0}, {{39, 34, 0}, 0, 0, 0}},
                 false);
  p->splineFit(OdDb::k2dCubicSplinePoly, 2);
  return p->objectId();
}

OdDb3dPolylinePtr polyline3d(Builder& b, std::initializer_list<OdGePoint3d> points) {
  OdDb3dPolylinePtr polyline = OdDb3dPolyline::createObject();
  b.appendNew(polyline);
  for (const OdGePoint3d& p : points) {
    OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
    vertex->setDatabaseDefaults(polyline->database());
    vertex->setPosition(p);
    polyline->appendVertex(vertex.get());
  }
  return polyline;
}

OdDbObjectId openPolyline3d(Builder& b) {
  return polyline3d(b, {{0, 40, 0}, {3, 40, 2}, {3, 44, 4}})->objectId();
}

OdDbObjectId closedSplinePolyline3d(Builder& b) {
  OdDb3dPolylinePtr p = polyline3d(b, {{10, 40, 0}, {14, 40, 1}, {14, 44, 2}, {10, 44, 1}});
  p->makeClosed();
  p->splineFit(OdDb::k3dQuadSplinePoly, 2);
  return p->objectId();
}

// Two triangles on a square; the edge they share is hidden in the second.
OdDbObjectId polyFaceMesh(Builder& b) {
  OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
  b.appendNew(mesh);
  for (const OdGePoint3d& p : {OdGePoint3d(0, 50, 0), OdGePoint3d(4, 50, 0), OdGePoint3d(4, 54, 1), OdGePoint3d(0, 54, 1)}) {
    OdDbPolyFaceMeshVertexPtr vertex = OdDbPolyFaceMeshVertex::createObject();
    vertex->setDatabaseDefaults(mesh->database());
    vertex->setPosition(p);
    mesh->appendVertex(vertex.get());
  }
  const OdInt16 faces[2][3] = {{1, 2, 3}, {-3, 4, 1}};
  for (const auto& corners : faces) {
    OdDbFaceRecordPtr face = OdDbFaceRecord::createObject();
    face->setDatabaseDefaults(mesh->database());
    for (int i = 0; i < 3; ++i) face->setVertexAt(i, corners[i]);
    mesh->appendFaceRecord(face.get());
  }
  return mesh->objectId();
}

// A 2 x 3 grid, closed in M, smoothed as a Bezier surface.
OdDbObjectId bezierPolygonMesh(Builder& b) {
  OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
  b.appendNew(mesh);
  OdGePoint3dArray grid;
  for (int m = 0; m < 2; ++m)
    for (int n = 0; n < 3; ++n) grid.append(OdGePoint3d(2 * n, 60 + 2 * m, (m + n) % 2));
  mesh->setGrid(2, 3, grid);
  mesh->setPolyMeshType(OdDb::kBezierSurfaceMesh);
  mesh->makeMClosed();
  mesh->setMSurfaceDensity(12);
  return mesh->objectId();
}

// A unit cube: eight corners, six four-sided faces.
OdDbObjectId subDMesh(Builder& b) {
  OdDbSubDMeshPtr mesh = OdDbSubDMesh::createObject();
  OdGePoint3dArray corners;
  for (int i = 0; i < 8; ++i) corners.append(OdGePoint3d(20 + (i & 1), 60 + ((i >> 1) & 1), (i >> 2) & 1));
  mesh->setSubDMesh(corners, {4, 0, 1, 3, 2, 4, 4, 5, 7, 6, 4, 0, 1, 5, 4, 4, 2, 3, 7, 6, 4, 0, 2, 6, 4, 4, 1, 3, 7, 5},
                    1);
  return b.appendNew(mesh);
}

OdDbObjectId emptySubDMesh(Builder& b) { return b.appendNew(OdDbSubDMesh::createObject()); }

OdDbObjectId point(Builder& b) {
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition({5, 70, 1});
  return b.appendNew(point);
}

OdDbObjectId turnedThickPoint(Builder& b) {
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition({7, 70, 0});
  point->setThickness(2);
  point->setEcsRotation(OdaPI / 6);
  return b.appendNew(point);
}

template <class T>
OdDbObjectId unboundedLine(Builder& b, const OdGePoint3d& base, const OdGeVector3d& dir) {
  OdSmartPtr<T> line = T::createObject();
  line->setBasePoint(base);
  line->setUnitDir(dir);
  return b.appendNew(line);
}

OdDbObjectId ray(Builder& b) { return unboundedLine<OdDbRay>(b, {0, 80, 0}, {1, 1, 0}); }
OdDbObjectId xline(Builder& b) { return unboundedLine<OdDbXline>(b, {5, 80, 0}, {0, -1, 1}); }

OdDbObjectId face(Builder& b) {
  OdDbFacePtr face = OdDbFace::createObject();
  const OdGePoint3d corners[] = {{0, 90, 0}, {4, 90, 0}, {4, 94, 2}, {0, 94, 2}};
  for (OdUInt16 i = 0; i < 4; ++i) face->setVertexAt(i, corners[i]);
  face->makeEdgeInvisibleAt(2);
  return b.appendNew(face);
}

template <class T>
OdDbObjectId fourCornered(Builder& b, double x) {
  OdSmartPtr<T> entity = T::createObject();
  const OdGePoint3d corners[] = {{x, 100, 0}, {x + 3, 100, 0}, {x, 102, 0}, {x + 3, 102, 0}};
  for (OdUInt16 i = 0; i < 4; ++i) entity->setPointAt(i, corners[i]);
  entity->setThickness(0.5);
  return b.appendNew(entity);
}

OdDbObjectId solid(Builder& b) { return fourCornered<OdDbSolid>(b, 0); }
OdDbObjectId trace(Builder& b) { return fourCornered<OdDbTrace>(b, 5); }

OdDbObjectId shape(Builder& b) {
  OdDbShapePtr shape = OdDbShape::createObject();
  shape->setName(L"BOX");
  shape->setPosition({10, 100, 0});
  shape->setSize(2);
  shape->setRotation(OdaPI / 4);
  shape->setWidthFactor(0.8);
  shape->setOblique(0.1);
  return b.appendNew(shape);
}

OdGePoint3dArray lShape(double x, double y) {
  return {{x, y, 0}, {x + 4, y, 0}, {x + 4, y + 1, 0}, {x + 1, y + 1, 0}, {x + 1, y + 3, 0}, {x, y + 3, 0}};
}

OdDbObjectId region(Builder& b) {
  OdDbRegionPtr region = OdDbRegion::createObject();
  region->setLoop(lShape(0, 110));
  return b.appendNew(region);
}

OdDbObjectId solid3d(Builder& b) {
  OdDb3dSolidPtr solid = OdDb3dSolid::createObject();
  solid->createBox(2, 3, 4);
  solid->transformBy(OdGeMatrix3d::translation({10, 110, 2}));
  return b.appendNew(solid);
}

OdDbObjectId body(Builder& b) { return b.appendNew(OdDbBody::createObject()); }
OdDbObjectId proxyEntity(Builder& b) { return b.appendNew(OdDbProxyEntity::createObject()); }

OdDbObjectId surface(Builder& b) { return b.appendNew(OdDbSurface::createObject()); }

OdDbObjectId extrudedSurface(Builder& b) {
  OdDbExtrudedSurfacePtr surface = OdDbExtrudedSurface::createObject();
  surface->setSweepVec({0, 1, 3});
  OdDbSweepOptions options;
  options.setDraftAngle(0.2);
  surface->setSweepOptions(options);
  return b.appendNew(surface);
}

OdDbObjectId planeSurface(Builder& b) {
  OdDbRegionPtr outline = OdDbRegion::createObject();
  outline->setLoop(lShape(0, 120));
  OdDbPlaneSurfacePtr surface = OdDbPlaneSurface::createObject();
  surface->createFromRegion(outline.get());
  surface->setUIsolineDensity(6);
  return b.appendNew(surface);
}

OdDbObjectId loftedSurface(Builder& b) {
  OdDbLoftedSurfacePtr surface = OdDbLoftedSurface::createObject();
  surface->setCurveCounts(3, 2);
  OdDbLoftOptions options;
  options.setNormal(OdDbLoftOptions::kFirstNormal);
  options.setClosed(true);
  surface->setLoftOptions(options);
  return b.appendNew(surface);
}

OdDbObjectId revolvedSurface(Builder& b) {
  OdDbRevolvedSurfacePtr surface = OdDbRevolvedSurface::createObject();
  surface->setRevolveAngle(OdaPI);
  surface->setAxisPnt({5, 120, 0});
  surface->setAxisVec({0, 0, 1});
  return b.appendNew(surface);
}

OdDbObjectId sweptSurface(Builder& b) {
  OdDbSweptSurfacePtr surface = OdDbSweptSurface::createObject();
  OdDbSweepOptions options;
  options.setAlignAngle(OdaPI / 2);
  options.setScaleFactor(0.5);
  options.setTwistAngle(OdaPI);
  options.setBank(true);
  surface->setSweepOptions(options);
  return b.appendNew(surface);
}

OdDbObjectId mline(Builder& b) {
  OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
  style->setName(L"WALL");
  for (double offset : {0.5, 0.0, -0.5}) style->addElement(offset);
  OdDbMlinePtr mline = OdDbMline::createObject();
  mline->setStyle(odSetNamedObject(b.db(), L"ACAD_MLINESTYLE", L"WALL", style.get()));
  for (const OdGePoint3d& p : {OdGePoint3d(0, 130, 0), OdGePoint3d(6, 130, 0), OdGePoint3d(6, 135, 0)})
    mline->appendSeg(p);
  return b.appendNew(mline);
}

// A vertex on its own in model space: only the General rows.
OdDbObjectId looseVertex(Builder& b) {
  OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
  vertex->setPosition({0, 140, 0});
  return b.appendNew(vertex);
}

// The data by which an annotative object's orientation follows the sheet.
void SetSheetOrientation(OdDbObject* object) {
  object->database()->newRegApp(L"AcadAnnoPO");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"AcadAnnoPO")));
  data.append(OdResBuf(kDxfXdInteger16, OdInt32(1)));
  object->setXData(data);
}

OdDbTextPtr text(const OdString& contents, const OdGePoint3d& position, double height) {
  OdDbTextPtr text = OdDbText::createObject();
  text->setTextString(contents);
  text->setPosition(position);
  text->setHeight(height);
  return text;
}

OdDbObjectId plainText(Builder& b) { return b.appendNew(text(L"Room 101", {0, 20, 0}, 2.5)); }

// Drawn at 1:2 while the drawing shows 1:1; its orientation follows the sheet.
OdDbObjectId annotativeText(Builder& b) {
  OdDbTextPtr t = text(L"Section A-A", {0, 24, 0}, 5.0);
  t->setRotation(OdaPI / 4);
  OdDbObjectId id = b.appendNew(t);
  b.makeAnnotative(id, QStringLiteral("1:2"));
  SetSheetOrientation(t.get());
  return id;
}

OdDbObjectId middleLeftText(Builder& b) {
  OdDbTextPtr t = text(L"Door", {0, 0, 0}, 1.5);
  t->setHorizontalMode(OdDb::kTextLeft);
  t->setVerticalMode(OdDb::kTextVertMid);
  t->setAlignmentPoint({0, 28, 0});
  t->setRotation(OdaPI / 6);
  OdDbObjectId id = b.appendNew(t);
  t->adjustAlignment();
  return id;
}

OdDbObjectId fitText(Builder& b) {
  OdDbTextPtr t = text(L"Corridor", {0, 31, 0}, 1.0);
  t->setHorizontalMode(OdDb::kTextFit);
  t->setAlignmentPoint({12, 31, 0});
  OdDbObjectId id = b.appendNew(t);
  t->adjustAlignment();
  return id;
}

// "Drawn <date> by <author>", the date and the author from fields.
OdDbObjectId fieldText(Builder& b) {
  OdDbTextPtr t = text(L"", {0, 34, 0}, 1.0);
  OdDbObjectId id = b.appendNew(t);
  OdDbFieldArray children;
  const wchar_t* const sources[][2] = {{L"%<\\AcVar SaveDate>%", L"2024-05-02"}, {L"%<\\AcVar Author>%", L"Ann"}};
  for (const auto& source : sources) {
    OdDbFieldPtr child = OdDbField::createObject();
    child->setFieldCode(source[0]);
    child->setValue(source[1]);
    children.append(child);
  }
  OdDbFieldPtr field = OdDbField::createObject();
  t->setField(L"TEXT", field.get());
  field->setFieldCode(L"Drawn %<\\_FldIdx 0>% by %<\\_FldIdx 1>%", OdDbField::kPreserveFields, &children);
  t->setTextString(field->getFieldCode(OdDbField::kEvaluatedText));
  return id;
}

OdDbObjectId styledText(Builder& b, const OdString& style, const OdString& contents, double y) {
  OdDbTextPtr t = text(contents, {0, y, 0}, 1.0);
  OdDbObjectId id = b.appendNew(t);
  t->setTextStyle(b.textStyleId(style));
  return id;
}
OdDbObjectId notesText(Builder& b) { return styledText(b, L"Notes", L"Arial note", 37); }
OdDbObjectId mirroredText(Builder& b) { return styledText(b, L"Mirrored", L"Reflected", 40); }

OdDbMTextPtr mtext(const OdString& contents, const OdGePoint3d& location, double height) {
  OdDbMTextPtr text = OdDbMText::createObject();
  text->setContents(contents);
  text->setLocation(location);
  text->setTextHeight(height);
  return text;
}

OdDbObjectId columnsMText(Builder& b) {
  OdDbMTextPtr t = mtext(L"General notes\\P1. Walls are 200 mm\\P2. Doors open inwards", {20, 20, 0}, 2.5);
  t->setColumnType(OdDbMText::kStaticColumns);
  t->setColumnCount(2);
  t->setColumnWidth(30.0);
  t->setColumnGutterWidth(5.0);
  t->setHeight(10.0);
  t->setBackgroundFill(true);
  return b.appendNew(t);
}

OdDbObjectId annotativeMText(Builder& b) {
  OdDbMTextPtr t = mtext(L"Keep clear", {20, 35, 0}, 2.0);
  t->setWidth(20.0);
  t->setAttachment(OdDbMText::kMiddleCenter);
  t->setRotation(OdaPI / 2);
  t->setLineSpacingFactor(1.5);
  OdDbObjectId id = b.appendNew(t);
  b.makeAnnotative(id, QStringLiteral("1:4"));
  return id;
}

OdDbObjectId arcText(Builder& b) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::createObject();
  t->setTextString(L"NORTH GATE");
  t->setCenter({40, 20, 0});
  t->setRadius(8.0);
  t->setStartAngle(-OdaPI / 2);
  t->setEndAngle(OdaPI / 2);
  t->setTextSize(1.5);
  t->setCharSpacing(0.2);
  return b.appendNew(t);
}

OdDbObjectId fitArcText(Builder& b) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::createObject();
  t->setTextString(L"FOUNTAIN");
  t->setCenter({40, 40, 0});
  t->setRadius(5.0);
  t->setAlignment(OdDbArcAlignedText::kFit);
  t->setLeftOffset(0.5);
  t->setRightOffset(0.5);
  return b.appendNew(t);
}

OdDbAttributeDefinitionPtr attributeDefinition(const OdString& tag, const OdGePoint3d& position) {
  OdDbAttributeDefinitionPtr def = OdDbAttributeDefinition::createObject();
  def->setTag(tag);
  def->setPrompt(L"Room number?");
  def->setTextString(L"000");
  def->setPosition(position);
  def->setHeight(1.0);
  return def;
}

OdDbObjectId roomAttributeDefinition(Builder& b) {
  OdDbAttributeDefinitionPtr def = attributeDefinition(L"ROOM", {50, 20, 0});
  def->setVerifiable(true);
  def->setPreset(true);
  return b.appendNew(def);
}

OdDbObjectId multilineAttributeDefinition(Builder& b) {
  OdDbAttributeDefinitionPtr def = attributeDefinition(L"REMARKS", {50, 24, 0});
  def->setTextString(L"None\\Pso far");
  def->convertIntoMTextAttributeDefinition(true);
  def->setInvisible(true);
  return b.appendNew(def);
}

OdDbObjectId roomAttribute(Builder& b) {
  OdDbAttributePtr attribute = OdDbAttribute::createObject();
  attribute->setTag(L"ROOM");
  attribute->setTextString(L"101");
  attribute->setPosition({50, 28, 0});
  return b.appendNew(attribute);
}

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
};

}  // namespace

CFxDatabasePtr FxCreateSampleDrawing(std::vector<FxSampleObject>& objects) {
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  Builder builder(db.get());
  addTables(builder);
  objects.clear();
  for (const auto& recipe : kRecipes) objects.push_back({recipe.label, recipe.make(builder).getHandle()});
  return db;
}

CFxDatabasePtr FxCreateSampleDrawing() {
  std::vector<FxSampleObject> objects;
  return FxCreateSampleDrawing(objects);
}

std::vector<OdDbObjectId> FxModelSpaceIds(const OdDbDatabase* db) {
  if (!db) return {};
  OdDbObjectPtr space = db->getModelSpaceId().safeOpenObject();
  const OdArray<OdDbObjectId>& ids = OdDbBlockTableRecord::cast(space.get())->entityIds();
  return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}
