/*
 * Holds a multi-line text entity's location, normal, rotation, attachment, contents, style, sizes,
 * line spacing and column layout, with checked setters for sizes, spacing factor and column count.
 * actualWidth and actualHeight estimate the extent from these fields and the character counts of
 * paragraphs, not from font metrics. getBoundingPoints uses the attachment to place the top-left
 * corner relative to the location. It then builds the box in the text plane with the
 * DbTextGeometry helpers.
 */
#include "DbMText.h"

#include "DbDatabase.h"
#include "DbFields.h"
#include "DbTextGeometry.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbMText, OdDbEntity, NEWOBJ_CONSTR)

using oddb_text::boxCorners;
using oddb_text::planeAxes;
using oddb_text::unitNormal;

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
OdDbMText::ColumnType OdDbMText::getColumnType() const { return odReadField(this, m_columnType); }
void OdDbMText::setColumnType(OdDbMText::ColumnType value) { odWriteField(this, m_columnType, value); }
double OdDbMText::width() const { return odReadField(this, m_width); }
double OdDbMText::height() const { return odReadField(this, m_height); }
double OdDbMText::textHeight() const { return odReadField(this, m_textHeight); }
double OdDbMText::lineSpacingFactor() const { return odReadField(this, m_lineSpacingFactor); }
int OdDbMText::columnCount() const { return odReadField(this, m_columnCount); }
double OdDbMText::getColumnWidth() const { return odReadField(this, m_columnWidth); }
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

// The normal goes through unitNormal before it is stored.
void OdDbMText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbMText::setContents(const OdString& value) { odWriteField(this, m_contents, value); }
void OdDbMText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

OdResult OdDbMText::setLineSpacingFactor(double f) {
  // The factor must lie in 0.25 to 4.0, both ends included.
  return odWriteFieldIf(this, m_lineSpacingFactor, f, f >= 0.25 && f <= 4.0);
}

OdResult OdDbMText::setColumnCount(int n) {
  // At least one column is required.
  return odWriteFieldIf(this, m_columnCount, n, n >= 1);
}

// db must be non-null here, because it is used without a check.
void OdDbMText::subSetDatabaseDefaults(OdDbDatabase* db) { odStoreField(m_style, db->getTEXTSTYLE()); }

namespace {
// Paragraphs are separated by "\P"; each character is a cell of the text height.
std::vector<int> paragraphLengths(const std::wstring& contents) {
  // Every character counts, including format codes. The result always has at least one entry:
  // "ab\Pcde" gives {2,3}, an empty string gives {0}, and a trailing separator adds a 0.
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
  // Column width plus gutters: 3 columns of 10 with a gutter of 2 give 30 + 4 = 34.
  if (m_columnType != kNoColumns) return m_columnCount * m_columnWidth + (m_columnCount - 1) * m_columnGutterWidth;
  // A positive stored width is used as is; only zero falls through to the estimate.
  if (m_width > 0.0) return m_width;
  const std::vector<int> lengths = paragraphLengths(m_contents.str());
  // The longest paragraph times the text height: {2,3} at height 2.5 gives 7.5. max_element is
  // safe because the list is never empty.
  return *std::max_element(lengths.begin(), lengths.end()) * m_textHeight;
}

double OdDbMText::actualHeight() const {
  assertReadEnabled();
  // The stored height is used only for text with columns, and only when it is positive.
  if (m_columnType != kNoColumns && m_height > 0.0) return m_height;
  const double lines = double(paragraphLengths(m_contents.str()).size());
  // The first line counts at the text height, and each further paragraph adds textHeight * factor
  // * 5/3. Three paragraphs at height 2.5 and factor 1 give 2.5 + 2 * 4.1667 ≈ 10.83. Paragraphs
  // are not wrapped to the width.
  return m_textHeight + (lines - 1) * m_textHeight * m_lineSpacingFactor * 5.0 / 3.0;
}

void OdDbMText::getBoundingPoints(OdGePoint3dArray& points) const {
  assertReadEnabled();
  const double w = actualWidth(), h = actualHeight();
  // Column 0 left, 1 centre, 2 right; row 0 top, 1 middle, 2 bottom.
  const int column = (int(m_attachment) - 1) % 3, row = (int(m_attachment) - 1) / 3;
  OdGeVector3d along, up;
  planeAxes(m_normal, m_rotation, along, up);
  // The location moves back by half the width per column step and up by half the height per row
  // step. For a middle-centre attachment with w 10 and h 4, that is 5 left and 2 up.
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
