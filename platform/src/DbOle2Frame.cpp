/*
 * Stores an OLE frame's placement as four corner points, together with its natural size and width
 * and height scale percentages, and keeps the corners in step with the scales. Plain properties go
 * through the shared field helpers. setScaleWidth and setScaleHeight work on a copy of the corners
 * and resize one pair of edges about the centre. They store the percent and the corners only when
 * the result is finite, so a rejected call changes nothing. transformBy moves the corners alone,
 * and dwgOutFields appends this class's fields after the base class's.
 */
#include "DbOle2Frame.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbFrame, OdDbEntity, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOleFrame, OdDbFrame, NEWOBJ_CONSTR)
ODRX_DEFINE_MEMBERS(OdDbOle2Frame, OdDbOleFrame, NEWOBJ_CONSTR)

OdDbOle2Frame::Type OdDbOle2Frame::getType() const { return odReadField(this, m_type); }
void OdDbOle2Frame::setType(OdDbOle2Frame::Type value) { odWriteField(this, m_type, value); }
OdString OdDbOle2Frame::getUserType() const { return odReadField(this, m_userType); }
void OdDbOle2Frame::setUserType(const OdString& value) { odWriteField(this, m_userType, value); }
OdUInt8 OdDbOle2Frame::outputQuality() const { return odReadField(this, m_quality); }
void OdDbOle2Frame::setOutputQuality(OdUInt8 value) { odWriteField(this, m_quality, value); }

void OdDbOle2Frame::position(OdRectangle3d& corners) const { corners = odReadField(this, m_corners); }
void OdDbOle2Frame::setPosition(const OdRectangle3d& corners) { odWriteField(this, m_corners, corners); }

double OdDbOle2Frame::naturalWidth() const { return odReadField(this, m_naturalWidth); }
double OdDbOle2Frame::naturalHeight() const { return odReadField(this, m_naturalHeight); }
OdResult OdDbOle2Frame::setNaturalSize(double width, double height) {
  assertWriteEnabled();
  // Both values must pass odIsPositive, or neither is stored.
  if (!odIsPositive(width) || !odIsPositive(height)) return eInvalidInput;
  odStoreField(m_naturalWidth, width);
  odStoreField(m_naturalHeight, height);
  return eOk;
}

double OdDbOle2Frame::scaleWidth() const { return odReadField(this, m_scaleWidth); }
double OdDbOle2Frame::scaleHeight() const { return odReadField(this, m_scaleHeight); }
bool OdDbOle2Frame::lockAspect() const { return odReadField(this, m_lockAspect); }
void OdDbOle2Frame::setLockAspect(bool value) { odWriteField(this, m_lockAspect, value); }

namespace {
// The rectangle stretched along one pair of edges about its centre so that
// its bottom (or left) edge gets the length `length`.
void stretch(OdRectangle3d& c, bool alongWidth, double length) {
  // Width runs from lowLeft to lowRight and height from lowLeft to upLeft; only that one edge is
  // measured.
  const OdGeVector3d edge = alongWidth ? c.lowRight - c.lowLeft : c.upLeft - c.lowLeft;
  const double old = edge.length();
  // A zero-length edge has no direction, so the X axis (for width) or the Y axis (for height) is
  // used instead.
  const OdGeVector3d direction = old > 0.0 ? edge * (1.0 / old) : (alongWidth ? OdGeVector3d::kXAxis : OdGeVector3d::kYAxis);
  // Half the change goes to each side, which keeps the centre fixed: an edge of 10 stretched to 15
  // gives a grow of 2.5, so lowLeft moves back 2.5 and lowRight moves forward 2.5.
  const OdGeVector3d grow = direction * ((length - old) / 2.0);
  if (alongWidth) {
    c.lowLeft = c.lowLeft - grow;
    c.upLeft = c.upLeft - grow;
    c.lowRight = c.lowRight + grow;
    c.upRight = c.upRight + grow;
  } else {
    // Along the height, the bottom corners move down and the top corners move up.
    c.lowLeft = c.lowLeft - grow;
    c.lowRight = c.lowRight - grow;
    c.upLeft = c.upLeft + grow;
    c.upRight = c.upRight + grow;
  }
}

// The edge's length at the new scale: in proportion to the length it has
// at the old one, or from the natural length when the old one is none.
double edgeLength(const OdRectangle3d& c, bool alongWidth, double oldPercent, double natural, double percent) {
  const double length = alongWidth ? c.lowLeft.distanceTo(c.lowRight) : c.lowLeft.distanceTo(c.upLeft);
  // Example: an edge of 10 at 100% set to 150% becomes 15. With an old percent of 0, or an edge of
  // 0, the natural length is used instead: natural 8 at 50% gives 4.
  return oldPercent > 0.0 && length > 0.0 ? length * percent / oldPercent : natural * percent / 100.0;
}

bool isFinite(const OdRectangle3d& c) {
  return odgeIsFinite(c.lowLeft) && odgeIsFinite(c.lowRight) && odgeIsFinite(c.upLeft) && odgeIsFinite(c.upRight);
}
}  // namespace

OdResult OdDbOle2Frame::setScaleWidth(double percent) {
  assertWriteEnabled();
  // Works on a copy so that a rejected result leaves m_corners untouched.
  OdRectangle3d corners = m_corners;
  if (!odIsPositive(percent)) return eInvalidInput;
  stretch(corners, true, edgeLength(corners, true, m_scaleWidth, m_naturalWidth, percent));
  // A result that is not finite, such as one from a huge percent, is rejected with both
  // m_scaleWidth and m_corners unchanged.
  if (!isFinite(corners)) return eInvalidInput;
  odStoreField(m_scaleWidth, percent);
  odStoreField(m_corners, corners);
  return eOk;
}

OdResult OdDbOle2Frame::setScaleHeight(double percent) {
  assertWriteEnabled();
  OdRectangle3d corners = m_corners;
  if (!odIsPositive(percent)) return eInvalidInput;
  // Same steps as setScaleWidth, applied to the height edge and m_scaleHeight.
  stretch(corners, false, edgeLength(corners, false, m_scaleHeight, m_naturalHeight, percent));
  if (!isFinite(corners)) return eInvalidInput;
  odStoreField(m_scaleHeight, percent);
  odStoreField(m_corners, corners);
  return eOk;
}

OdResult OdDbOle2Frame::transformBy(const OdGeMatrix3d& xform) {
  assertWriteEnabled();
  OdRectangle3d c = m_corners;
  // Only the corners move; the stored percents and natural size stay as they were, so the next
  // setScale call scales from the transformed edge length.
  c.lowLeft.transformBy(xform);
  c.lowRight.transformBy(xform);
  c.upLeft.transformBy(xform);
  c.upRight.transformBy(xform);
  if (!isFinite(c)) return eInvalidInput;
  odStoreField(m_corners, c);
  return eOk;
}

void OdDbOle2Frame::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbOleFrame::dwgOutFields(f);
  f->wrInt(m_type);
  f->wrString(m_userType);
  // Corners are written upper-left, upper-right, lower-left, lower-right; snapshots depend on this
  // order.
  f->wrPoint3d(m_corners.upLeft);
  f->wrPoint3d(m_corners.upRight);
  f->wrPoint3d(m_corners.lowLeft);
  f->wrPoint3d(m_corners.lowRight);
  f->wrInt(m_quality);
  f->wrDouble(m_naturalWidth);
  f->wrDouble(m_naturalHeight);
  f->wrDouble(m_scaleWidth);
  f->wrDouble(m_scaleHeight);
  f->wrBool(m_lockAspect);
}
