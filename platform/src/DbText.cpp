/*
 * Implements a single-line text entity that keeps an insertion position, an alignment point, a
 * unit normal, height, width factor, rotation and justification modes. Its geometry rests on
 * baselineAxes, which turns the normal and rotation into unit baseline and up vectors, and on
 * boxWidth, a width estimate from the character count; getBoundingPoints, transformBy and
 * adjustAlignment all build on them. For any justification other than left on the baseline,
 * adjustAlignment recomputes the position from the alignment point. For align and fit it instead
 * recomputes the rotation and the height or width factor, so it has to run again after those
 * inputs change.
 */
#include "DbText.h"
#include "DbTextStyle.h"

#include "DbDatabase.h"
#include "DbFields.h"
#include "DbTextGeometry.h"

#include <cmath>

ODRX_DEFINE_MEMBERS(OdDbText, OdDbEntity, NEWOBJ_CONSTR)

using oddb_text::boxCorners;
using oddb_text::planeAxes;
using oddb_text::unitNormal;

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

// A zero vector becomes the Z axis; any other vector is scaled to length 1.
void OdDbText::setNormal(const OdGeVector3d& n) { odWriteField(this, m_normal, unitNormal(n)); }

void OdDbText::setTextString(const OdString& value) { odWriteField(this, m_string, value); }
void OdDbText::setTextStyle(const OdDbObjectId& value) { odWriteField(this, m_style, value); }

// Only left on the baseline counts as default, and for it adjustAlignment leaves the position as
// it is.
bool OdDbText::isDefaultAlignment() const {
  assertReadEnabled();
  return m_horz == OdDb::kTextLeft && m_vert == OdDb::kTextBase;
}

// The style comes from the database's current text style.
void OdDbText::subSetDatabaseDefaults(OdDbDatabase* db) { odStoreField(m_style, db->getTEXTSTYLE()); }

// along points at the rotation angle within the normal's plane, and up points a quarter turn
// further; both have length 1.
void OdDbText::baselineAxes(OdGeVector3d& along, OdGeVector3d& up) const { planeAxes(m_normal, m_rotation, along, up); }

// Each character counts as one height times the width factor wide, with no font metrics: "ABCD" at
// height 2.5 and factor 0.8 gives 8.0.
double OdDbText::boxWidth() const { return double(m_string.getLength()) * m_height * m_widthFactor; }

// A text is measured with the font of its style: without a style that opens
// it has no box, and no points are given.
void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const {
  assertReadEnabled();
  points.clear();
  OdDbObjectPtr style = m_style.openObject();
  // Also returns with no points when the id opens but the object is not a text style record.
  if (OdDbTextStyleTableRecord::cast(style.get()).isNull()) return;
  OdGeVector3d along, up;
  baselineAxes(along, up);
  // The top-left corner lies one height above the position along up. The corners come out as
  // top-left, top-right, bottom-left, bottom-right.
  boxCorners(m_position + up * m_height, along, up, boxWidth(), m_height, points);
}

OdResult OdDbText::transformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  OdGeVector3d along, up;
  baselineAxes(along, up);
  // Only the two axes are mapped, so the new plane, rotation and scale factors all follow from
  // where the matrix sends the baseline and up directions.
  const OdGeVector3d newAlong = xform.apply(along), newUp = xform.apply(up);
  const OdGeVector3d newNormal = newAlong.crossProduct(newUp);
  const double alongLength = newAlong.length(), upLength = newUp.length();
  // The tests are written as negated comparisons so that NaN lengths fail too. A matrix that
  // flattens either axis or makes the two parallel, or one that overflows, returns
  // eDegenerateGeometry with nothing changed.
  if (!(alongLength > 1e-12) || !(upLength > 1e-12) || !(newNormal.length() > 1e-12) ||
      !std::isfinite(alongLength * upLength))
    return eDegenerateGeometry;
  // A reflecting matrix flips this normal rather than setting the mirror flags.
  const OdGeVector3d normal = newNormal.normal();
  // This is the new baseline in the new plane's own coordinates; its angle there becomes the new
  // rotation.
  const OdGeVector3d inPlane = OdGeMatrix3d::worldToPlane(normal) * newAlong;
  odStoreField(m_position, xform.apply(m_position));
  odStoreField(m_alignment, xform.apply(m_alignment));
  odStoreField(m_normal, normal);
  odStoreField(m_rotation, std::atan2(inPlane.y, inPlane.x));
  // Height scales with the up axis, and the width factor with the ratio of the two axes. Scaling X
  // by 2 at rotation 0 gives lengths 2 and 1, so the height stays and the width factor doubles.
  odStoreField(m_height, m_height * upLength);
  odStoreField(m_widthFactor, m_widthFactor * alongLength / upLength);
  return eOk;
}

void OdDbText::adjustAlignment(OdDbDatabase*) {
  assertWriteEnabled();
  if (isDefaultAlignment()) return;
  const int characters = m_string.getLength();
  // For align and fit the position stays, and the baseline to the alignment point sets the
  // rotation. Align keeps the width factor and solves for the height; fit keeps the height and
  // solves for the width factor, so that characters times height times width factor equals the
  // length. Four characters over a length of 8 with factor 1 give height 2 under align.
  if (m_horz == OdDb::kTextAlign || m_horz == OdDb::kTextFit) {
    // The baseline runs from the position to the alignment point.
    const OdGeVector3d inPlane = OdGeMatrix3d::worldToPlane(m_normal) * (m_alignment - m_position);
    const double length = std::hypot(inPlane.x, inPlane.y);
    // An empty string or coincident points would divide by zero, so nothing changes.
    if (characters == 0 || length <= 1e-10) return;
    m_rotation = std::atan2(inPlane.y, inPlane.x);
    if (m_horz == OdDb::kTextAlign)
      m_height = length / (characters * m_widthFactor);
    else
      m_widthFactor = length / (characters * m_height);
    return;
  }
  // In the other modes the alignment point stays fixed, and the position is placed dx back along
  // the baseline and dy down from it, within a box of boxWidth by height.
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
  // These run after the horizontal switch, so a middle or top vertical mode overrides the dy that
  // kTextMid set; other vertical modes keep it.
  if (m_vert == OdDb::kTextVertMid) dy = h / 2;
  if (m_vert == OdDb::kTextTop) dy = h;
  OdGeVector3d along, up;
  baselineAxes(along, up);
  // With width 6 and height 2, right and top put the position 6 back along the baseline and 2 down
  // from the alignment point.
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
