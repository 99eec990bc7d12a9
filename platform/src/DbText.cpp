#include "DbDatabase.h"
#include "DbAccessors.h"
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

OD_GETTER(OdDbText, OdGePoint3d, position, m_position)
OD_GETTER(OdDbText, OdGePoint3d, alignmentPoint, m_alignment)
OD_GETTER(OdDbText, OdGeVector3d, normal, m_normal)
OD_GETTER(OdDbText, OdString, textString, m_string)
OD_GETTER(OdDbText, OdDbObjectId, textStyle, m_style)
OD_ACCESSORS(OdDbText, double, thickness, setThickness, m_thickness)
OD_ACCESSORS(OdDbText, double, rotation, setRotation, m_rotation)
OD_ACCESSORS(OdDbText, double, oblique, setOblique, m_oblique)
OD_ACCESSORS(OdDbText, OdDb::TextHorzMode, horizontalMode, setHorizontalMode, m_horz)
OD_ACCESSORS(OdDbText, OdDb::TextVertMode, verticalMode, setVerticalMode, m_vert)
OD_ACCESSORS(OdDbText, bool, isMirroredInX, mirrorInX, m_mirrorX)
OD_ACCESSORS(OdDbText, bool, isMirroredInY, mirrorInY, m_mirrorY)
OD_GETTER(OdDbText, double, height, m_height)
OD_GETTER(OdDbText, double, widthFactor, m_widthFactor)
OD_CHECKED_SETTER(OdDbText, setHeight, m_height, odIsPositive)
OD_CHECKED_SETTER(OdDbText, setWidthFactor, m_widthFactor, odIsPositive)
OD_SETTER(OdDbText, const OdGePoint3d&, setPosition, m_position)
OD_SETTER(OdDbText, const OdGePoint3d&, setAlignmentPoint, m_alignment)

void OdDbText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  m_normal = unitNormal(n);
}

OD_SETTER(OdDbText, const OdString&, setTextString, m_string)
OD_SETTER(OdDbText, const OdDbObjectId&, setTextStyle, m_style)

bool OdDbText::isDefaultAlignment() const {
  assertReadEnabled();
  return m_horz == OdDb::kTextLeft && m_vert == OdDb::kTextBase;
}

void OdDbText::subSetDatabaseDefaults(OdDbDatabase* db) { m_style = db->getTEXTSTYLE(); }

void OdDbText::baselineAxes(OdGeVector3d& along, OdGeVector3d& up) const {
  planeAxes(m_normal, m_rotation, along, up);
}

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
    case OdDb::kTextMid: dx = w / 2; dy = h / 2; break;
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

OD_GETTER(OdDbMText, OdGePoint3d, location, m_location)
OD_GETTER(OdDbMText, OdGeVector3d, normal, m_normal)
OD_GETTER(OdDbMText, OdString, contents, m_contents)
OD_GETTER(OdDbMText, OdDbObjectId, textStyle, m_style)
OD_ACCESSORS(OdDbMText, double, rotation, setRotation, m_rotation)
OD_ACCESSORS(OdDbMText, OdDbMText::AttachmentPoint, attachment, setAttachment, m_attachment)
OD_ACCESSORS(OdDbMText, OdDbMText::FlowDirection, flowDirection, setFlowDirection, m_flow)
OD_ACCESSORS(OdDbMText, OdDb::LineSpacingStyle, lineSpacingStyle, setLineSpacingStyle, m_lineSpacingStyle)
OD_ACCESSORS(OdDbMText, bool, backgroundFillOn, setBackgroundFill, m_backgroundFill)
OD_ACCESSORS(OdDbMText, OdDbMText::ColumnType, columnType, setColumnType, m_columnType)
OD_GETTER(OdDbMText, double, width, m_width)
OD_GETTER(OdDbMText, double, height, m_height)
OD_GETTER(OdDbMText, double, textHeight, m_textHeight)
OD_GETTER(OdDbMText, double, lineSpacingFactor, m_lineSpacingFactor)
OD_GETTER(OdDbMText, int, columnCount, m_columnCount)
OD_GETTER(OdDbMText, double, columnWidth, m_columnWidth)
OD_GETTER(OdDbMText, double, columnGutterWidth, m_columnGutterWidth)
OD_CHECKED_SETTER(OdDbMText, setWidth, m_width, odIsNonNegative)
OD_CHECKED_SETTER(OdDbMText, setHeight, m_height, odIsNonNegative)
OD_CHECKED_SETTER(OdDbMText, setTextHeight, m_textHeight, odIsPositive)
OD_CHECKED_SETTER(OdDbMText, setColumnWidth, m_columnWidth, odIsPositive)
OD_CHECKED_SETTER(OdDbMText, setColumnGutterWidth, m_columnGutterWidth, odIsNonNegative)
OD_SETTER(OdDbMText, const OdGePoint3d&, setLocation, m_location)

void OdDbMText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  m_normal = unitNormal(n);
}

OD_SETTER(OdDbMText, const OdString&, setContents, m_contents)
OD_SETTER(OdDbMText, const OdDbObjectId&, setTextStyle, m_style)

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

OD_GETTER(OdDbAttributeDefinition, OdString, tag, m_tag)
OD_GETTER(OdDbAttributeDefinition, OdString, prompt, m_prompt)
OD_ACCESSORS(OdDbAttributeDefinition, bool, isInvisible, setInvisible, m_invisible)
OD_ACCESSORS(OdDbAttributeDefinition, bool, isConstant, setConstant, m_constant)
OD_ACCESSORS(OdDbAttributeDefinition, bool, isVerifiable, setVerifiable, m_verifiable)
OD_ACCESSORS(OdDbAttributeDefinition, bool, isPreset, setPreset, m_preset)
OD_ACCESSORS(OdDbAttributeDefinition, bool, lockPositionInBlock, setLockPositionInBlock, m_lockPosition)

OdResult OdDbAttributeDefinition::setTag(const OdString& tag) {
  assertWriteEnabled();
  if (!isTag(tag)) return eInvalidInput;
  m_tag = tag;
  return eOk;
}

OD_SETTER(OdDbAttributeDefinition, const OdString&, setPrompt, m_prompt)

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

OD_GETTER(OdDbAttribute, OdString, tag, m_tag)
OD_ACCESSORS(OdDbAttribute, bool, isInvisible, setInvisible, m_invisible)
OD_ACCESSORS(OdDbAttribute, bool, isConstant, setConstant, m_constant)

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

OD_GETTER(OdDbArcAlignedText, OdString, textString, m_string)
OD_GETTER(OdDbArcAlignedText, OdGePoint3d, center, m_center)
OD_GETTER(OdDbArcAlignedText, OdGeVector3d, normal, m_normal)
OD_GETTER(OdDbArcAlignedText, OdDbObjectId, textStyle, m_style)
OD_ACCESSORS(OdDbArcAlignedText, double, startAngle, setStartAngle, m_startAngle)
OD_ACCESSORS(OdDbArcAlignedText, double, endAngle, setEndAngle, m_endAngle)
OD_ACCESSORS(OdDbArcAlignedText, double, offsetFromArc, setOffsetFromArc, m_offsetFromArc)
OD_ACCESSORS(OdDbArcAlignedText, OdDbArcAlignedText::Alignment, alignment, setAlignment, m_alignment)
OD_GETTER(OdDbArcAlignedText, double, textSize, m_textSize)
OD_GETTER(OdDbArcAlignedText, double, xScale, m_xScale)
OD_GETTER(OdDbArcAlignedText, double, charSpacing, m_charSpacing)
OD_GETTER(OdDbArcAlignedText, double, radius, m_radius)
OD_GETTER(OdDbArcAlignedText, double, leftOffset, m_leftOffset)
OD_GETTER(OdDbArcAlignedText, double, rightOffset, m_rightOffset)
OD_CHECKED_SETTER(OdDbArcAlignedText, setTextSize, m_textSize, odIsPositive)
OD_CHECKED_SETTER(OdDbArcAlignedText, setXScale, m_xScale, odIsPositive)
OD_CHECKED_SETTER(OdDbArcAlignedText, setCharSpacing, m_charSpacing, std::isfinite)
OD_CHECKED_SETTER(OdDbArcAlignedText, setRadius, m_radius, odIsPositive)
OD_CHECKED_SETTER(OdDbArcAlignedText, setLeftOffset, m_leftOffset, odIsNonNegative)
OD_CHECKED_SETTER(OdDbArcAlignedText, setRightOffset, m_rightOffset, odIsNonNegative)
OD_SETTER(OdDbArcAlignedText, const OdString&, setTextString, m_string)
OD_SETTER(OdDbArcAlignedText, const OdGePoint3d&, setCenter, m_center)

void OdDbArcAlignedText::setNormal(const OdGeVector3d& n) {
  assertWriteEnabled();
  m_normal = unitNormal(n);
}

OD_SETTER(OdDbArcAlignedText, const OdDbObjectId&, setTextStyle, m_style)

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
