#include "DbDatabase.h"
#include "DbFields.h"
#include "DbText.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbText, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbMText, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbAttributeDefinition, OdDbText, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbAttribute, OdDbText, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbArcAlignedText, OdDbEntity, NEWOBJ_CONSTR)

namespace {
// A normal of length 1; Z for a zero vector.
OdGeVector3d unitNormal(const OdGeVector3d& n) { return n.isZeroLength() ? OdGeVector3d::kZAxis : n.normal(); }

// Unit vectors of an angle in the plane of a normal, in WCS.
void planeAxes(const OdGeVector3d& normal, double angle, OdGeVector3d& along, OdGeVector3d& up) {
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
  along = toWorld * OdGeVector3d(std::cos(angle), std::sin(angle), 0.0);
  up = toWorld * OdGeVector3d(-std::sin(angle), std::cos(angle), 0.0);
}

// The corners of a box of width w and height h given its top-left corner.
void boxCorners(const OdGePoint3d& topLeft, const OdGeVector3d& along, const OdGeVector3d& up, double w, double h,
                OdGePoint3dArray& points) {
  points.clear();
  points.append(topLeft);
  points.append(topLeft + along * w);
  points.append(topLeft - up * h);
  points.append(topLeft - up * h + along * w);
}
}  // namespace

// ---------------------------------------------------------------- OdDbText

OdGePoint3d OdDbText::position() const { return odReadField(this, m_position); }
OdGePoint3d OdDbText::alignmentPoint() const { return odReadField(this, m_alignment); }
OdGeVector3d OdDbText::normal() const { return odReadField(this, m_normal); }
OdString OdDbText::textString() const { return odReadField(this, m_string); }
OdDbObjectId OdDbText::textStyle() const { return odReadField(this, m_style); }
double OdDbText::thickness() const { return odReadField(this, m_thickness); }
void OdDbText::setThickness(double value) { odWriteField(this, m_thickness, value); }
double OdDbText::rotation() const { return odReadField(this, m_rotation); }
void OdDbText::setRotation(double value) { odWriteField(this, m_rotation, value); }
double OdDbText::oblique() const { return odReadField(this, m_oblique); }
void OdDbText::setOblique(double value) { odWriteField(this, m_oblique, value); }
OdDb::TextHorzMode OdDbText::horizontalMode() const { return odReadField(this, m_horz); }
void OdDbText::setHorizontalMode(OdDb::TextHorzMode value) { odWriteField(this, m_horz, value); }
OdDb::TextVertMode OdDbText::verticalMode() const { return odReadField(this, m_vert); }
void OdDbText::setVerticalMode(OdDb::TextVertMode value) { odWriteField(this, m_vert, value); }
bool OdDbText::isMirroredInX() const { return odReadField(this, m_mirrorX); }
void OdDbText::mirrorInX(bool value) { odWriteField(this, m_mirrorX, value); }
bool OdDbText::isMirroredInY() const { return odReadField(this, m_mirrorY); }
void OdDbText::mirrorInY(bool value) { odWriteField(this, m_mirrorY, value); }
double OdDbText::height() const { return odReadField(this, m_height); }
double OdDbText::widthFactor() const { return odReadField(this, m_widthFactor); }
OdResult OdDbText::setHeight(double value) { return odWriteFieldIf(this, m_height, value, odIsPositive(value)); }
OdResult OdDbText::setWidthFactor(double value) {
  return odWriteFieldIf(this, m_widthFactor, value, odIsPositive(value));
}
void OdDbText::setPosition(const OdGePoint3d& value) { odWriteField(this, m_position, value); }
void OdDbText::setAlignmentPoint(const OdGePoint3d& value) { odWriteField(this, m_alignment, value); }

void OdDbText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbText::setTextString(const OdString& value) { odWriteField(this, m_string, value); }
void OdDbText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

bool OdDbText::isDefaultAlignment() const {
  assertReadEnabled();
  return m_horz == OdDb::kTextLeft && m_vert == OdDb::kTextBase;
}

void OdDbText::subSetDatabaseDefaults(OdDbDatabase* db) { m_style = db->getTEXTSTYLE(); }

void OdDbText::baselineAxes(OdGeVector3d& along, OdGeVector3d& up) const { planeAxes(m_normal, m_rotation, along, up); }

double OdDbText::boxWidth() const { return double(m_string.getLength()) * m_height * m_widthFactor; }

void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const {
  assertReadEnabled();
  OdGeVector3d along, up;
  baselineAxes(along, up);
  boxCorners(m_position + up * m_height, along, up, boxWidth(), m_height, points);
}

void OdDbText::adjustAlignment(OdDbDatabase*) {
  assertWriteEnabled();
  if (isDefaultAlignment()) return;
  const int characters = m_string.getLength();
  if (m_horz == OdDb::kTextAlign || m_horz == OdDb::kTextFit) {
    // The baseline runs from the position to the alignment point.
    const OdGeVector3d inPlane = OdGeMatrix3d::worldToPlane(m_normal) * (m_alignment - m_position);
    const double length = std::hypot(inPlane.x, inPlane.y);
    if (characters == 0 || length <= 1e-10) return;
    m_rotation = std::atan2(inPlane.y, inPlane.x);
    if (m_horz == OdDb::kTextAlign)
      m_height = length / (characters * m_widthFactor);
    else
      m_widthFactor = length / (characters * m_height);
    return;
  }
  const double w = boxWidth(), h = m_height;
  double dx = 0.0, dy = 0.0;
  switch (m_horz) {
    case OdDb::kTextCenter: dx = w / 2; break;
    case OdDb::kTextRight: dx = w; break;
    case OdDb::kTextMid:
      dx = w / 2;
      dy = h / 2;
      break;
    default: break;
  }
  if (m_vert == OdDb::kTextVertMid) dy = h / 2;
  if (m_vert == OdDb::kTextTop) dy = h;
  OdGeVector3d along, up;
  baselineAxes(along, up);
  m_position = m_alignment - along * dx - up * dy;
}

void OdDbText::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrPoint3d(m_position);
  f->wrPoint3d(m_alignment);
  f->wrVector3d(m_normal);
  f->wrDouble(m_thickness);
  f->wrDouble(m_height);
  f->wrDouble(m_widthFactor);
  f->wrDouble(m_rotation);
  f->wrDouble(m_oblique);
  f->wrString(m_string);
  f->wrId(m_style);
  f->wrInt(m_horz);
  f->wrInt(m_vert);
  f->wrBool(m_mirrorX);
  f->wrBool(m_mirrorY);
}

// --------------------------------------------------------------- OdDbMText

OdGePoint3d OdDbMText::location() const { return odReadField(this, m_location); }
OdGeVector3d OdDbMText::normal() const { return odReadField(this, m_normal); }
OdString OdDbMText::contents() const { return odReadField(this, m_contents); }
OdDbObjectId OdDbMText::textStyle() const { return odReadField(this, m_style); }
double OdDbMText::rotation() const { return odReadField(this, m_rotation); }
void OdDbMText::setRotation(double value) { odWriteField(this, m_rotation, value); }
OdDbMText::AttachmentPoint OdDbMText::attachment() const { return odReadField(this, m_attachment); }
void OdDbMText::setAttachment(OdDbMText::AttachmentPoint value) { odWriteField(this, m_attachment, value); }
OdDbMText::FlowDirection OdDbMText::flowDirection() const { return odReadField(this, m_flow); }
void OdDbMText::setFlowDirection(OdDbMText::FlowDirection value) { odWriteField(this, m_flow, value); }
OdDb::LineSpacingStyle OdDbMText::lineSpacingStyle() const { return odReadField(this, m_lineSpacingStyle); }
void OdDbMText::setLineSpacingStyle(OdDb::LineSpacingStyle value) { odWriteField(this, m_lineSpacingStyle, value); }
bool OdDbMText::backgroundFillOn() const { return odReadField(this, m_backgroundFill); }
void OdDbMText::setBackgroundFill(bool value) { odWriteField(this, m_backgroundFill, value); }
OdDbMText::ColumnType OdDbMText::columnType() const { return odReadField(this, m_columnType); }
void OdDbMText::setColumnType(OdDbMText::ColumnType value) { odWriteField(this, m_columnType, value); }
double OdDbMText::width() const { return odReadField(this, m_width); }
double OdDbMText::height() const { return odReadField(this, m_height); }
double OdDbMText::textHeight() const { return odReadField(this, m_textHeight); }
double OdDbMText::lineSpacingFactor() const { return odReadField(this, m_lineSpacingFactor); }
int OdDbMText::columnCount() const { return odReadField(this, m_columnCount); }
double OdDbMText::columnWidth() const { return odReadField(this, m_columnWidth); }
double OdDbMText::columnGutterWidth() const { return odReadField(this, m_columnGutterWidth); }
OdResult OdDbMText::setWidth(double value) { return odWriteFieldIf(this, m_width, value, odIsNonNegative(value)); }
OdResult OdDbMText::setHeight(double value) { return odWriteFieldIf(this, m_height, value, odIsNonNegative(value)); }
OdResult OdDbMText::setTextHeight(double value) {
  return odWriteFieldIf(this, m_textHeight, value, odIsPositive(value));
}
OdResult OdDbMText::setColumnWidth(double value) {
  return odWriteFieldIf(this, m_columnWidth, value, odIsPositive(value));
}
OdResult OdDbMText::setColumnGutterWidth(double value) {
  return odWriteFieldIf(this, m_columnGutterWidth, value, odIsNonNegative(value));
}
void OdDbMText::setLocation(const OdGePoint3d& value) { odWriteField(this, m_location, value); }

void OdDbMText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbMText::setContents(const OdString& value) { odWriteField(this, m_contents, value); }
void OdDbMText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

OdResult OdDbMText::setLineSpacingFactor(double f) {
  assertWriteEnabled();
  if (!(f >= 0.25 && f <= 4.0)) return eInvalidInput;
  m_lineSpacingFactor = f;
  return eOk;
}

OdResult OdDbMText::setColumnCount(int n) {
  assertWriteEnabled();
  if (n < 1) return eInvalidInput;
  m_columnCount = n;
  return eOk;
}

void OdDbMText::subSetDatabaseDefaults(OdDbDatabase* db) { m_style = db->getTEXTSTYLE(); }

namespace {
// Paragraphs are separated by "\P"; each character is a cell of the text height.
std::vector<int> paragraphLengths(const std::wstring& contents) {
  std::vector<int> lengths;
  size_t at = 0;
  for (size_t found; (found = contents.find(L"\\P", at)) != std::wstring::npos; at = found + 2)
    lengths.push_back(int(found - at));
  lengths.push_back(int(contents.size() - at));
  return lengths;
}
}  // namespace

double OdDbMText::actualWidth() const {
  assertReadEnabled();
  if (m_columnType != kNoColumns) return m_columnCount * m_columnWidth + (m_columnCount - 1) * m_columnGutterWidth;
  if (m_width > 0.0) return m_width;
  const std::vector<int> lengths = paragraphLengths(m_contents.str());
  return *std::max_element(lengths.begin(), lengths.end()) * m_textHeight;
}

double OdDbMText::actualHeight() const {
  assertReadEnabled();
  if (m_columnType != kNoColumns && m_height > 0.0) return m_height;
  const double lines = double(paragraphLengths(m_contents.str()).size());
  return m_textHeight + (lines - 1) * m_textHeight * m_lineSpacingFactor * 5.0 / 3.0;
}

void OdDbMText::getBoundingPoints(OdGePoint3dArray& points) const {
  assertReadEnabled();
  const double w = actualWidth(), h = actualHeight();
  // Column 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom.
  const int column = (int(m_attachment) - 1) % 3, row = (int(m_attachment) - 1) / 3;
  OdGeVector3d along, up;
  planeAxes(m_normal, m_rotation, along, up);
  const OdGePoint3d topLeft = m_location - along * (w * column / 2.0) + up * (h * row / 2.0);
  boxCorners(topLeft, along, up, w, h, points);
}

void OdDbMText::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrPoint3d(m_location);
  f->wrVector3d(m_normal);
  f->wrDouble(m_rotation);
  f->wrDouble(m_width);
  f->wrDouble(m_height);
  f->wrDouble(m_textHeight);
  f->wrInt(m_attachment);
  f->wrInt(m_flow);
  f->wrString(m_contents);
  f->wrId(m_style);
  f->wrDouble(m_lineSpacingFactor);
  f->wrInt(m_lineSpacingStyle);
  f->wrBool(m_backgroundFill);
  f->wrInt(m_columnType);
  f->wrInt(m_columnCount);
  f->wrDouble(m_columnWidth);
  f->wrDouble(m_columnGutterWidth);
}

// ------------------------------------------------- attribute definitions

namespace {
// Tags are one word.
bool isTag(const OdString& tag) { return !tag.isEmpty() && tag.str().find_first_of(L" \t\r\n") == std::wstring::npos; }

// A copy of a multiline text's own data (not its entity properties).
OdDbMTextPtr copyOf(const OdDbMText& from) {
  OdDbMTextPtr to(new OdDbMText, kOdRxObjAttach);
  to->setLocation(from.location());
  to->setNormal(from.normal());
  to->setRotation(from.rotation());
  to->setWidth(from.width());
  to->setHeight(from.height());
  to->setTextHeight(from.textHeight());
  to->setAttachment(from.attachment());
  to->setFlowDirection(from.flowDirection());
  to->setContents(from.contents());
  to->setTextStyle(from.textStyle());
  to->setLineSpacingFactor(from.lineSpacingFactor());
  to->setLineSpacingStyle(from.lineSpacingStyle());
  to->setBackgroundFill(from.backgroundFillOn());
  to->setColumnType(from.columnType());
  to->setColumnCount(from.columnCount());
  if (from.columnType() != OdDbMText::kNoColumns) {
    to->setColumnWidth(from.columnWidth());
    to->setColumnGutterWidth(from.columnGutterWidth());
  }
  return to;
}
}  // namespace

OdString OdDbAttributeDefinition::tag() const { return odReadField(this, m_tag); }
OdString OdDbAttributeDefinition::prompt() const { return odReadField(this, m_prompt); }
bool OdDbAttributeDefinition::isInvisible() const { return odReadField(this, m_invisible); }
void OdDbAttributeDefinition::setInvisible(bool value) { odWriteField(this, m_invisible, value); }
bool OdDbAttributeDefinition::isConstant() const { return odReadField(this, m_constant); }
void OdDbAttributeDefinition::setConstant(bool value) { odWriteField(this, m_constant, value); }
bool OdDbAttributeDefinition::isVerifiable() const { return odReadField(this, m_verifiable); }
void OdDbAttributeDefinition::setVerifiable(bool value) { odWriteField(this, m_verifiable, value); }
bool OdDbAttributeDefinition::isPreset() const { return odReadField(this, m_preset); }
void OdDbAttributeDefinition::setPreset(bool value) { odWriteField(this, m_preset, value); }
bool OdDbAttributeDefinition::lockPositionInBlock() const { return odReadField(this, m_lockPosition); }
void OdDbAttributeDefinition::setLockPositionInBlock(bool value) { odWriteField(this, m_lockPosition, value); }

OdResult OdDbAttributeDefinition::setTag(const OdString& tag) {
  assertWriteEnabled();
  if (!isTag(tag)) return eInvalidInput;
  m_tag = tag;
  return eOk;
}

void OdDbAttributeDefinition::setPrompt(const OdString& value) { odWriteField(this, m_prompt, value); }

bool OdDbAttributeDefinition::isMTextAttributeDefinition() const {
  assertReadEnabled();
  return m_mtext.get() != nullptr;
}

OdDbMTextPtr OdDbAttributeDefinition::getMTextAttributeDefinition() const {
  assertReadEnabled();
  return m_mtext.get() ? copyOf(*m_mtext) : OdDbMTextPtr();
}

void OdDbAttributeDefinition::setMTextAttributeDefinition(const OdDbMText* mtext) {
  assertWriteEnabled();
  m_mtext = mtext ? copyOf(*mtext) : OdDbMTextPtr();
}

void OdDbAttributeDefinition::convertIntoMTextAttributeDefinition(bool multiline) {
  assertWriteEnabled();
  if (multiline == isMTextAttributeDefinition()) return;
  if (!multiline) {
    setTextString(m_mtext->contents());
    m_mtext = nullptr;
    return;
  }
  m_mtext = OdDbMTextPtr(new OdDbMText, kOdRxObjAttach);
  m_mtext->setLocation(position());
  m_mtext->setNormal(normal());
  m_mtext->setRotation(rotation());
  m_mtext->setTextHeight(height());
  m_mtext->setAttachment(OdDbMText::kBottomLeft);
  m_mtext->setContents(textString());
  m_mtext->setTextStyle(textStyle());
}

void OdDbAttributeDefinition::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbText::dwgOutFields(f);
  f->wrString(m_tag);
  f->wrString(m_prompt);
  f->wrBool(m_invisible);
  f->wrBool(m_constant);
  f->wrBool(m_verifiable);
  f->wrBool(m_preset);
  f->wrBool(m_lockPosition);
  f->wrBool(m_mtext.get() != nullptr);
  if (m_mtext.get()) m_mtext->dwgOutFields(f);
}

// ------------------------------------------------------------- attributes

OdString OdDbAttribute::tag() const { return odReadField(this, m_tag); }
bool OdDbAttribute::isInvisible() const { return odReadField(this, m_invisible); }
void OdDbAttribute::setInvisible(bool value) { odWriteField(this, m_invisible, value); }
bool OdDbAttribute::isConstant() const { return odReadField(this, m_constant); }
void OdDbAttribute::setConstant(bool value) { odWriteField(this, m_constant, value); }

OdResult OdDbAttribute::setTag(const OdString& tag) {
  assertWriteEnabled();
  if (!isTag(tag)) return eInvalidInput;
  m_tag = tag;
  return eOk;
}

void OdDbAttribute::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbText::dwgOutFields(f);
  f->wrString(m_tag);
  f->wrBool(m_invisible);
  f->wrBool(m_constant);
}

// ------------------------------------------------------ arc-aligned text

OdString OdDbArcAlignedText::textString() const { return odReadField(this, m_string); }
OdGePoint3d OdDbArcAlignedText::center() const { return odReadField(this, m_center); }
OdGeVector3d OdDbArcAlignedText::normal() const { return odReadField(this, m_normal); }
OdDbObjectId OdDbArcAlignedText::textStyle() const { return odReadField(this, m_style); }
double OdDbArcAlignedText::startAngle() const { return odReadField(this, m_startAngle); }
void OdDbArcAlignedText::setStartAngle(double value) { odWriteField(this, m_startAngle, value); }
double OdDbArcAlignedText::endAngle() const { return odReadField(this, m_endAngle); }
void OdDbArcAlignedText::setEndAngle(double value) { odWriteField(this, m_endAngle, value); }
double OdDbArcAlignedText::offsetFromArc() const { return odReadField(this, m_offsetFromArc); }
void OdDbArcAlignedText::setOffsetFromArc(double value) { odWriteField(this, m_offsetFromArc, value); }
OdDbArcAlignedText::Alignment OdDbArcAlignedText::alignment() const { return odReadField(this, m_alignment); }
void OdDbArcAlignedText::setAlignment(OdDbArcAlignedText::Alignment value) { odWriteField(this, m_alignment, value); }
double OdDbArcAlignedText::textSize() const { return odReadField(this, m_textSize); }
double OdDbArcAlignedText::xScale() const { return odReadField(this, m_xScale); }
double OdDbArcAlignedText::charSpacing() const { return odReadField(this, m_charSpacing); }
double OdDbArcAlignedText::radius() const { return odReadField(this, m_radius); }
double OdDbArcAlignedText::leftOffset() const { return odReadField(this, m_leftOffset); }
double OdDbArcAlignedText::rightOffset() const { return odReadField(this, m_rightOffset); }
OdResult OdDbArcAlignedText::setTextSize(double value) {
  return odWriteFieldIf(this, m_textSize, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setXScale(double value) {
  return odWriteFieldIf(this, m_xScale, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setCharSpacing(double value) {
  return odWriteFieldIf(this, m_charSpacing, value, std::isfinite(value));
}
OdResult OdDbArcAlignedText::setRadius(double value) {
  return odWriteFieldIf(this, m_radius, value, odIsPositive(value));
}
OdResult OdDbArcAlignedText::setLeftOffset(double value) {
  return odWriteFieldIf(this, m_leftOffset, value, odIsNonNegative(value));
}
OdResult OdDbArcAlignedText::setRightOffset(double value) {
  return odWriteFieldIf(this, m_rightOffset, value, odIsNonNegative(value));
}
void OdDbArcAlignedText::setTextString(const OdString& value) { odWriteField(this, m_string, value); }
void OdDbArcAlignedText::setCenter(const OdGePoint3d& value) { odWriteField(this, m_center, value); }

void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbArcAlignedText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

void OdDbArcAlignedText::subSetDatabaseDefaults(OdDbDatabase* db) { m_style = db->getTEXTSTYLE(); }

void OdDbArcAlignedText::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrString(m_string);
  f->wrDouble(m_textSize);
  f->wrDouble(m_xScale);
  f->wrDouble(m_charSpacing);
  f->wrPoint3d(m_center);
  f->wrVector3d(m_normal);
  f->wrDouble(m_radius);
  f->wrDouble(m_startAngle);
  f->wrDouble(m_endAngle);
  f->wrDouble(m_offsetFromArc);
  f->wrDouble(m_leftOffset);
  f->wrDouble(m_rightOffset);
  f->wrInt(m_alignment);
  f->wrId(m_style);
}
