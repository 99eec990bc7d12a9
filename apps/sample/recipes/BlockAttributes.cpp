// Block references with attributes, units and scaling, an external
// reference and a multiple insert; and a multileader, which shows the
// General rows alone.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {
// A block definition drawn as a box of the given size.
OdDbObjectId boxBlock(FxSampleBuilder& b, const OdString& name, double w, double h) {
  return b.addBlock(name, {{{0, 0, 0}, {w, 0, 0}}, {{w, 0, 0}, {w, h, 0}}, {{w, h, 0}, {0, h, 0}}, {{0, h, 0}, {0, 0, 0}}});
}

// An attribute of the reference (which is in the drawing), below its
// insertion point in the block's own axes.
OdDbAttributePtr addAttribute(OdDbBlockReference* reference, const OdString& tag, const OdString& value,
                              double line) {
  OdDbAttributePtr attribute = OdDbAttribute::createObject();
  attribute->setDatabaseDefaults(reference->database());
  attribute->setTag(tag);
  attribute->setTextString(value);
  attribute->setHeight(0.25);
  attribute->setRotation(reference->rotation());
  const OdGeMatrix3d toWorld = OdGeMatrix3d::rotation(reference->rotation(), reference->normal());
  attribute->setPosition(reference->position() + toWorld * OdGeVector3d(0.1, -0.4 * (line + 1), 0));
  reference->appendAttribute(attribute.get());
  return attribute;
}

// Data of an application of the sample that the reference carries along:
// a world point and a distance.
void addSurveyData(OdDbBlockReference* reference, const OdGePoint3d& mark, double reach) {
  reference->database()->newRegApp(L"KESTRELON_SURVEY");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"KESTRELON_SURVEY")));
  data.append(OdResBuf(kDxfXdWorldXCoord, mark));
  data.append(OdResBuf(kDxfXdDist, reach));
  reference->setXData(data);
}
}  // namespace

// Two attributes share the tag NOTE, one sits on a locked layer, one
// holds fields.
OdDbObjectId roomTagWithAttributes(FxSampleBuilder& b) {
  boxBlock(b, L"Room tag", 3, 2);
  OdDbBlockReferencePtr tag = b.blockReference(L"Room tag", {40, 30, 0});
  const OdDbObjectId id = b.append(tag.get());
  addAttribute(tag.get(), L"NUMBER", L"101", 0);
  addAttribute(tag.get(), L"NOTE", L"Keep clear", 1);
  addAttribute(tag.get(), L"NOTE", L"Fire door", 2);
  const OdDbObjectId locked = b.addLayer(L"Tags locked", OdCmColor::fromIndex(5));
  openForWrite<OdDbLayerTableRecord>(locked)->setIsLocked(true);
  addAttribute(tag.get(), L"AREA", L"24 m2", 3)->setLayer(locked);
  FxSampleBuilder::addDrawnByFields(addAttribute(tag.get(), L"DRAWN", L"", 4).get());
  return id;
}

// A block drawn in metres in this drawing in millimetres: its unit factor is 1000.
OdDbObjectId metricBlockReference(FxSampleBuilder& b) {
  const OdDbObjectId block = boxBlock(b, L"Pillar", 0.4, 0.4);
  openForWrite<OdDbBlockTableRecord>(block)->setBlockInsertUnits(OdDb::kUnitsMeters);
  OdDbBlockReferencePtr pillar = b.blockReference(L"Pillar", {45, 30, 0});
  pillar->setScaleFactors(OdGeScale3d(1000, 1000, 1000));
  return b.append(pillar.get());
}

// A block that only scales the same along every axis.
OdDbObjectId uniformlyScaledBlock(FxSampleBuilder& b) {
  const OdDbObjectId block = boxBlock(b, L"Column", 1, 1);
  openForWrite<OdDbBlockTableRecord>(block)->setBlockScaling(OdDbBlockTableRecord::kUniform);
  OdDbBlockReferencePtr column = b.blockReference(L"Column", {50, 30, 0});
  column->setScaleFactors(OdGeScale3d(2, 2, 2));
  return b.append(column.get());
}

// Turned 30 degrees and stretched along its own X; its attribute and its
// survey data go wherever it goes.
OdDbObjectId rotatedStretchedReference(FxSampleBuilder& b) {
  OdDbBlockReferencePtr tag = b.blockReference(L"Room tag", {55, 30, 0});
  tag->setRotation(OdaPI / 6);
  tag->setScaleFactors(OdGeScale3d(2, 0.5, 1));
  const OdDbObjectId id = b.append(tag.get());
  addAttribute(tag.get(), L"NUMBER", L"102", 0);
  addSurveyData(tag.get(), {56, 31, 0}, 1.5);
  return id;
}

// Inserted from another drawing.
OdDbObjectId externalReference(FxSampleBuilder& b) {
  const OdDbObjectId block = boxBlock(b, L"Site plan", 20, 10);
  openForWrite<OdDbBlockTableRecord>(block)->setPathName(L"C:\\Projects\\Site plan.dwg");
  return b.append(b.blockReference(L"Site plan", {60, 30, 0}).get());
}

// Annotative block drawn at 1:2.
OdDbObjectId annotativeBlockReference(FxSampleBuilder& b) {
  const OdDbObjectId block = boxBlock(b, L"North arrow", 1, 2);
  b.makeAnnotative(block, QStringLiteral("1:2"));
  OdDbBlockReferencePtr arrow = b.blockReference(L"North arrow", {85, 30, 0});
  const OdDbObjectId id = b.append(arrow.get());
  b.makeAnnotative(id, QStringLiteral("1:2"));
  return id;
}

// Three columns and two rows of the door.
OdDbObjectId doorArray(FxSampleBuilder& b) {
  OdDbMInsertBlockPtr doors = OdDbMInsertBlock::createObject();
  doors->setDatabaseDefaults(b.db());
  doors->setBlockTableRecord(b.blockId(L"Door"));
  doors->setPosition({90, 30, 0});
  doors->setColumns(3);
  doors->setRows(2);
  doors->setColumnSpacing(1.5);
  doors->setRowSpacing(-3);
  return b.append(doors.get());
}

// A class the module has no provider of its own for: the General rows.
OdDbObjectId multileader(FxSampleBuilder& b) {
  OdDbMLeaderPtr leader = OdDbMLeader::createObject();
  return b.appendNew(leader);
}

}  // namespace fxrecipe
