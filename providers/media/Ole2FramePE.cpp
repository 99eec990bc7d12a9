/*
 * Presents an OLE frame's position, edge lengths, scale percentages, aspect lock, type, print
 * quality and source application as rows. The frame's corners come from position(), and the
 * lower-left corner is the row position. Edge lengths are measured between corners. A typed width
 * or height becomes a scale change. Every scale change is followed by a translation that puts the
 * lower-left corner back; if that move fails, the old corners are restored.
 */
#include "providers/media/Ole2FramePE.h"

#include "framework/FxValues.h"
#include "providers/media/MediaRows.h"

ODRX_DEFINE_MEMBERS(CFxOle2FramePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxOle2FramePE::s_Names;

namespace {
using Ole = OdDbOle2Frame;

// Each getter below reads the corners anew from the frame's current position.
OdRectangle3d Corners(const Ole* frame) {
  OdRectangle3d corners;
  frame->position(corners);
  return corners;
}

OdGePoint3d LowerLeft(const Ole* frame) { return Corners(frame).lowLeft; }

// The frame's edge lengths, whichever way it is turned.
double EdgeWidth(const Ole* frame) {
  // Width runs along the lower edge and height along the left edge, so both hold for a rotated
  // frame.
  const OdRectangle3d c = Corners(frame);
  return c.lowLeft.distanceTo(c.lowRight);
}
double EdgeHeight(const Ole* frame) {
  const OdRectangle3d c = Corners(frame);
  return c.lowLeft.distanceTo(c.upLeft);
}

// Translates by the offset from the current lower-left corner, so size and rotation are kept; for
// example, moving the corner from (2,3,0) to (5,3,0) translates by (3,0,0).
OdResult MoveTo(Ole* frame, const OdGePoint3d& lowerLeft) {
  return frame->transformBy(OdGeMatrix3d::translation(lowerLeft - LowerLeft(frame)));
}

// A scale this close to 0 gives no natural size to work from.
bool IsUsableScale(double percent) { return std::isfinite(percent) && percent > 1e-10; }

// Sets a scale and brings the lower-left corner back to where it was.
long Rescale(Ole* frame, OdResult (Ole::*setScale)(double), double percent) {
  // NaN, infinities, zero and negatives are refused before anything changes.
  if (!IsUsableScale(percent)) return fx::kRefused;
  // Both are taken before the scale is set. The corner is where the frame returns to, and the
  // rectangle is what setPosition restores if the move fails.
  const OdGePoint3d corner = LowerLeft(frame);
  const OdRectangle3d before = Corners(frame);
  const OdResult scaled = (frame->*setScale)(percent);
  if (scaled != eOk) return fx::kRefused;
  if (MoveTo(frame, corner) != eOk) {
    frame->setPosition(before);
    return fx::kRefused;
  }
  return fx::kApplied;
}

// The scale that gives the edge the length typed (a positive one): the
// edge's natural length is its length now against its scale now.
long ResizeEdge(Ole* frame, double length, double (*edge)(const Ole*), double (Ole::*scale)() const,
                OdResult (Ole::*setScale)(double)) {
  // The natural length is now divided by current; for example, an edge of 40 at scale 200 gives
  // 0.2 per scale unit.
  const double current = (frame->*scale)(), now = edge(frame);
  // A zero, negative or NaN edge, or an unusable scale, would make that division meaningless.
  if (!IsUsableScale(current) || !(now > 0.0)) return fx::kRefused;
  // Continuing the example, typing 60 asks for scale 60 / 0.2 = 300, which Rescale then checks.
  return Rescale(frame, setScale, length / (now / current));
}

// Width edits go through the width scale, and height edits through the height scale.
long SetEdgeWidth(Ole* frame, double width) {
  return ResizeEdge(frame, width, &EdgeWidth, &Ole::scaleWidth, &Ole::setScaleWidth);
}

long SetEdgeHeight(Ole* frame, double height) {
  return ResizeEdge(frame, height, &EdgeHeight, &Ole::scaleHeight, &Ole::setScaleHeight);
}

// Percentages typed directly get the same check and corner restore as edge edits.
long SetScaleWidth(Ole* frame, double percent) { return Rescale(frame, &Ole::setScaleWidth, percent); }
long SetScaleHeight(Ole* frame, double percent) { return Rescale(frame, &Ole::setScaleHeight, percent); }

const fx::Choice kQualities[] = {
    {QT_TRANSLATE_NOOP("property_values", "Monochrome"), OdDbOle2Frame::kMonochrome},
    {QT_TRANSLATE_NOOP("property_values", "Low graphics"), OdDbOle2Frame::kLowGraphics},
    {QT_TRANSLATE_NOOP("property_values", "High graphics"), OdDbOle2Frame::kHighGraphics},
};

// Any type other than the three named ones shows as "Unknown".
CFxString FrameType(const Ole* frame) {
  const char* text = QT_TRANSLATE_NOOP("property_values", "Unknown");
  switch (frame->getType()) {
    case Ole::kEmbedded: text = QT_TRANSLATE_NOOP("property_values", "Embedded"); break;
    case Ole::kLink: text = QT_TRANSLATE_NOOP("property_values", "Link"); break;
    case Ole::kStatic: text = QT_TRANSLATE_NOOP("property_values", "Static"); break;
    default: break;
  }
  return QCoreApplication::translate("property_values", text);
}

// Quality 3 is the host's other way of asking for high graphics.
long PrintQuality(const Ole* frame) {
  return frame->outputQuality() == 3 ? long(Ole::kHighGraphics) : long(frame->outputQuality());
}
}  // namespace

// Built once on the first call and shared by every frame.
const fx::Rows& CFxOle2FramePE::Table() {
  using namespace fx;
  using codec::StrictList;
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  UcsPoint<Ole, &LowerLeft, &MoveTo>(row::kPosition),
                  Number<Ole, &EdgeWidth, &SetEdgeWidth, kPositive>(row::kWidth, "Geometry_Width").Declared(kAuto),
                  Number<Ole, &EdgeHeight, &SetEdgeHeight, kPositive>(row::kHeight, "Geometry_Height").Declared(kAuto),
                  Ratio<Ole, &Ole::scaleWidth, &SetScaleWidth>(QT_TRANSLATE_NOOP("property_types", "Scale width %"),
                                                               "Geometry_ScaleWidth")
                      .Declared(kAuto),
                  Ratio<Ole, &Ole::scaleHeight, &SetScaleHeight>(QT_TRANSLATE_NOOP("property_types", "Scale height %"),
                                                                 "Geometry_ScaleHeight")
                      .Declared(kAuto),
                  YesNo<Ole, &Ole::lockAspect, &Ole::setLockAspect>(
                      QT_TRANSLATE_NOOP("property_types", "Lock aspect ratio"), "Geometry_LockAspect"),
              }),
      Section(kMisc,
              {
                  Text<Ole, &FrameType>(QT_TRANSLATE_NOOP("property_types", "Type"), "Misc_Type")
                      .Declared(kAuto),
                  // Only the three qualities of the list are stored.
                  Field<StrictList<kQualities>, Ole, &PrintQuality, &Ole::setOutputQuality>(
                      QT_TRANSLATE_NOOP("property_types", "Print quality"), "Misc_PlotQuality"),
                  Text<Ole, &Ole::getUserType>(QT_TRANSLATE_NOOP("property_types", "Source application"),
                                               "Misc_SourceApplication")
                      .Declared(kAuto),
              }),
  });
  return rows;
}
