// Single-line and multiline texts, arc-aligned texts, attribute definitions and attributes.
#include "recipes/Recipes.h"

#include "DbField.h"

namespace fxrecipe {

namespace {
// The data by which an annotative object's orientation follows the sheet.
void SetSheetOrientation(OdDbObject* object) {
  // The object must already be in a database, because its database() is used. The regapp is
  // registered before the xdata, since the data's first group names it. The flag that follows is a
  // 16-bit integer of 1.
  object->database()->newRegApp(L"AcadAnnoPO");
  OdResBufArray data;
  data.append(OdResBuf(kDxfRegAppName, OdString(L"AcadAnnoPO")));
  data.append(OdResBuf(kDxfXdInteger16, OdInt32(1)));
  object->setXData(data);
}
}  // namespace

namespace {
OdDbTextPtr text(const OdString& contents, const OdGePoint3d& position, double height) {
  OdDbTextPtr text = OdDbText::createObject();
  text->setTextString(contents);
  text->setPosition(position);
  text->setHeight(height);
  return text;
}
}  // namespace

// A single line at height 2.5 with default alignment, so its position alone places it.
OdDbObjectId plainText(FxSampleBuilder& b) { return b.appendNew(text(L"Room 101", {0, 20, 0}, 2.5)); }

// Drawn at 1:2 while the drawing shows 1:1; its orientation follows the sheet.
OdDbObjectId annotativeText(FxSampleBuilder& b) {
  OdDbTextPtr t = text(L"Section A-A", {0, 24, 0}, 5.0);
  t->setRotation(OdaPI / 4);
  // The text is appended first, because makeAnnotative works on the id and SetSheetOrientation
  // needs the object's database.
  OdDbObjectId id = b.appendNew(t);
  b.makeAnnotative(id, QStringLiteral("1:2"));
  SetSheetOrientation(t.get());
  return id;
}

OdDbObjectId middleLeftText(FxSampleBuilder& b) {
  // For a middle-left text the alignment point governs. adjustAlignment runs after the append and
  // computes the position from that point, the modes and the rotation, so the position given here
  // does not stay.
  OdDbTextPtr t = text(L"Door", {0, 0, 0}, 1.5);
  t->setHorizontalMode(OdDb::kTextLeft);
  t->setVerticalMode(OdDb::kTextVertMid);
  t->setAlignmentPoint({0, 28, 0});
  t->setRotation(OdaPI / 6);
  OdDbObjectId id = b.appendNew(t);
  t->adjustAlignment();
  return id;
}

OdDbObjectId fitText(FxSampleBuilder& b) {
  // With kTextFit the baseline runs from (0,31) to the alignment point (12,31), 12 units long. The
  // height stays 1.0, and adjustAlignment fits the width of "Corridor" to that span.
  OdDbTextPtr t = text(L"Corridor", {0, 31, 0}, 1.0);
  t->setHorizontalMode(OdDb::kTextFit);
  t->setAlignmentPoint({12, 31, 0});
  OdDbObjectId id = b.appendNew(t);
  t->adjustAlignment();
  return id;
}

// "Drawn <date> by <author>", the date and the author from fields.
OdDbObjectId fieldText(FxSampleBuilder& b) {
  // The contents start empty; addDrawnByFields fills them once the text is in the database.
  OdDbTextPtr t = text(L"", {0, 34, 0}, 1.0);
  OdDbObjectId id = b.appendNew(t);
  FxSampleBuilder::addDrawnByFields(t.get());
  return id;
}

// The style is set after the append and is looked up by name through the builder, so the style
// must already exist.
OdDbObjectId styledText(FxSampleBuilder& b, const OdString& style, const OdString& contents, double y) {
  OdDbTextPtr t = text(contents, {0, y, 0}, 1.0);
  OdDbObjectId id = b.appendNew(t);
  t->setTextStyle(b.textStyleId(style));
  return id;
}
OdDbObjectId notesText(FxSampleBuilder& b) { return styledText(b, L"Notes", L"Arial note", 37); }
OdDbObjectId mirroredText(FxSampleBuilder& b) { return styledText(b, L"Mirrored", L"Reflected", 40); }

namespace {
OdDbMTextPtr mtext(const OdString& contents, const OdGePoint3d& location, double height) {
  OdDbMTextPtr text = OdDbMText::createObject();
  text->setContents(contents);
  text->setLocation(location);
  text->setTextHeight(height);
  return text;
}
}  // namespace

OdDbObjectId columnsMText(FxSampleBuilder& b) {
  // The two \P breaks make three paragraphs. Two static columns 30 wide with a gutter of 5 take 30
  // + 5 + 30 = 65 across, and the height of 10 limits each column.
  OdDbMTextPtr t = mtext(L"General notes\\P1. Walls are 200 mm\\P2. Doors open inwards", {20, 20, 0}, 2.5);
  t->setColumnType(OdDbMText::kStaticColumns);
  t->setColumnCount(2);
  t->setColumnWidth(30.0);
  t->setColumnGutterWidth(5.0);
  t->setHeight(10.0);
  t->setBackgroundFill(true);
  return b.appendNew(t);
}

// Unlike annotativeText, this one gets no sheet-orientation xdata; it is only made annotative at
// 1:4.
OdDbObjectId annotativeMText(FxSampleBuilder& b) {
  OdDbMTextPtr t = mtext(L"Keep clear", {20, 35, 0}, 2.0);
  t->setWidth(20.0);
  t->setAttachment(OdDbMText::kMiddleCenter);
  t->setRotation(OdaPI / 2);
  t->setLineSpacingFactor(1.5);
  OdDbObjectId id = b.appendNew(t);
  b.makeAnnotative(id, QStringLiteral("1:4"));
  return id;
}

// The arc runs from -OdaPI / 2 to OdaPI / 2, the right half of a circle of radius 8 about (40,20).
OdDbObjectId arcText(FxSampleBuilder& b) {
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

// kFit spreads the letters over the arc, and the offsets keep 0.5 clear at each end.
OdDbObjectId fitArcText(FxSampleBuilder& b) {
  OdDbArcAlignedTextPtr t = OdDbArcAlignedText::createObject();
  t->setTextString(L"FOUNTAIN");
  t->setCenter({40, 40, 0});
  t->setRadius(5.0);
  t->setAlignment(OdDbArcAlignedText::kFit);
  t->setLeftOffset(0.5);
  t->setRightOffset(0.5);
  return b.appendNew(t);
}

namespace {
// Both definitions share this prompt and the default "000"; callers change the rest.
OdDbAttributeDefinitionPtr attributeDefinition(const OdString& tag, const OdGePoint3d& position) {
  OdDbAttributeDefinitionPtr def = OdDbAttributeDefinition::createObject();
  def->setTag(tag);
  def->setPrompt(L"Room number?");
  def->setTextString(L"000");
  def->setPosition(position);
  def->setHeight(1.0);
  return def;
}
}  // namespace

OdDbObjectId roomAttributeDefinition(FxSampleBuilder& b) {
  OdDbAttributeDefinitionPtr def = attributeDefinition(L"ROOM", {50, 20, 0});
  def->setVerifiable(true);
  def->setPreset(true);
  return b.appendNew(def);
}

OdDbObjectId multilineAttributeDefinition(FxSampleBuilder& b) {
  OdDbAttributeDefinitionPtr def = attributeDefinition(L"REMARKS", {50, 24, 0});
  def->setTextString(L"None\\Pso far");
  // The \P in the text becomes a line break only once the definition is turned into a multiline
  // one.
  def->convertIntoMTextAttributeDefinition(true);
  def->setInvisible(true);
  return b.appendNew(def);
}

// The tag ROOM matches the definition from roomAttributeDefinition, but the attribute is appended
// on its own with no block reference.
OdDbObjectId roomAttribute(FxSampleBuilder& b) {
  OdDbAttributePtr attribute = OdDbAttribute::createObject();
  attribute->setTag(L"ROOM");
  attribute->setTextString(L"101");
  attribute->setPosition({50, 28, 0});
  return b.appendNew(attribute);
}

}  // namespace fxrecipe
