// Texts: single-line and multiline texts, attribute definitions and
// attributes, shapes.
#include "FxDxfReader.h"

#include <cmath>

using namespace fxdxf;

namespace {
// TEXT, ATTRIB and ATTDEF share their text groups.
void setText(OdDbText* e, const FxDxfGroups& r, const OdDbObjectId& style) {
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setTextStyle(style);
  e->setTextString(od(r.text(1)));
  e->setHeight(r.real(40, 1) > 0 ? r.real(40, 1) : 1);
  if (r.real(41, 1) > 0) e->setWidthFactor(r.real(41, 1));
  e->setRotation(r.real(50) * kDegree);
  e->setOblique(r.real(51) * kDegree);
  e->setThickness(r.real(39));
  const int generation = r.integer(71);
  e->mirrorInX((generation & 2) != 0);
  e->mirrorInY((generation & 4) != 0);
  const int h = r.integer(72), v = r.integer(r.name == "TEXT" ? 73 : 74);
  e->setHorizontalMode(OdDb::TextHorzMode(h >= 0 && h <= 5 ? h : 0));
  e->setVerticalMode(OdDb::TextVertMode(v >= 0 && v <= 3 ? v : 0));
  e->setPosition(wcs(r.point(10), n));
  if (h != 0 || v != 0) e->setAlignmentPoint(wcs(r.point(11, r.point(10)), n));
}
}  // namespace

void FxDxfReader::addText(const DL_TextData&) {
  const FxDxfGroups& r = closing();
  if (r.name != "TEXT") return;  // attributes come here too: the reference cannot hold them
  OdDbTextPtr e = OdDbText::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  place(e.get(), r);
}

void FxDxfReader::addAttributeDefinition(const FxDxfGroups& r) {
  OdDbAttributeDefinitionPtr e = OdDbAttributeDefinition::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  e->setTag(od(r.text(2, "TAG")));
  e->setPrompt(od(r.text(3)));
  const int flags = r.integer(70);
  e->setInvisible((flags & 1) != 0);
  e->setConstant((flags & 2) != 0);
  e->setVerifiable((flags & 4) != 0);
  e->setPreset((flags & 8) != 0);
  e->setLockPositionInBlock(r.integer(280) == 1);
  place(e.get(), r);
}

void FxDxfReader::addAttribute(const FxDxfGroups& r) {
  // Only right after its INSERT (or the INSERT's previous attribute);
  // elsewhere it stays counted as skipped.
  if (m_insert.isNull() || r.index != m_nextAttributeIndex || r.inEntities != m_insertInEntities) return;
  OdDbAttributePtr e = OdDbAttribute::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  e->setTag(od(r.text(2, "TAG")));
  const int flags = r.integer(70);
  e->setInvisible((flags & 1) != 0);
  e->setConstant((flags & 2) != 0);
  OdDbObjectPtr owner = m_insert.openObject(OdDb::kForWrite);
  OdDbBlockReference* insert = OdDbBlockReference::cast(owner.get()).get();
  if (!insert) return;
  requestHandle(r);
  const OdDbObjectId id = insert->appendAttribute(e.get());
  setExtendedData(e.get(), r);
  ++m_nextAttributeIndex;
  markShown(r, id);
}

// An MTEXT: its groups up to an embedded object (101, R2018 on: column
// data that repeats codes of the text's own), its extended data after.
// The rotation is the direction (11) where the file has one, else 50 in
// degrees.
void FxDxfReader::addMText(const DL_MTextData&) {
  const FxDxfGroups& whole = closing();
  FxDxfGroups r;
  r.name = whole.name;
  bool embedded = false;
  for (const auto& g : whole.groups) {
    if (g.first == 101) embedded = true;
    else if (g.first >= 1000) embedded = false;
    if (!embedded) r.groups.push_back(g);
  }
  OdDbMTextPtr e = OdDbMText::createObject();
  setCommon(e.get(), r);
  std::string contents;
  for (const auto& g : r.groups)
    if (g.first == 3) contents += g.second;
  contents += r.text(1);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setLocation(r.point(10));
  e->setTextStyle(textStyle(r.text(7)));
  e->setContents(od(contents));
  if (r.real(40) > 0) e->setTextHeight(r.real(40));
  if (r.real(41) >= 0) e->setWidth(r.real(41));
  const int attach = r.integer(71, 1);
  e->setAttachment(OdDbMText::AttachmentPoint(attach >= 1 && attach <= 9 ? attach : 1));
  const int flow = r.integer(72, 1);
  e->setFlowDirection(OdDbMText::FlowDirection(flow >= 1 && flow <= 5 ? flow : 1));
  e->setLineSpacingStyle(r.integer(73, 1) == 2 ? OdDb::kExactly : OdDb::kAtLeast);
  if (r.real(44) > 0) e->setLineSpacingFactor(r.real(44));
  const OdGeVector3d x = r.point(11).asVector().transformBy(OdGeMatrix3d::planeToWorld(n).inverse());
  if (r.find(11) && std::hypot(x.x, x.y) > 1e-12)
    e->setRotation(inTurn(std::atan2(x.y, x.x)));
  else
    e->setRotation(inTurn(r.real(50) * kDegree));
  if (r.integer(90) & 1) e->setBackgroundFill(true);
  place(e.get(), whole);
}

// A SHAPE: the shape's name (2), its insertion point in the plane of its
// normal (10), size (40), rotation (50), width factor (41), obliquing
// angle (51) and thickness (39). Values the shape refuses are counted.
void FxDxfReader::addShape(const FxDxfGroups& r) {
  OdDbShapePtr e = OdDbShape::createObject();
  setCommon(e.get(), r);
  e->setPosition(wcs(r.point(10), r.normal()));
  if (e->setName(od(r.text(2))) != eOk) drop("SHAPE name");
  if (e->setSize(r.real(40, 1.0)) != eOk) drop("SHAPE size");
  if (e->setRotation(r.real(50) * kDegree) != eOk) drop("SHAPE rotation");
  if (e->setWidthFactor(r.real(41, 1.0)) != eOk) drop("SHAPE width factor");
  if (e->setOblique(r.real(51) * kDegree) != eOk) drop("SHAPE obliquing angle");
  e->setThickness(r.real(39));
  if (!r.normal().isEqualTo(OdGeVector3d::kZAxis)) drop("SHAPE normal");
  place(e.get(), r);
}
