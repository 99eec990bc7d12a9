/*
 * Prints an OLE frame's type, source application, position, size, rotation and print quality. The
 * type and quality are mapped to marked literals, which fxinfo::Value translates when they are
 * printed. The size and rotation are measured from the corners of the frame's rectangle.
 */
#include "info/Ole2FrameInfo.h"

#include "framework/domain/FxGeometry.h"
#include "info/InfoLines.h"


namespace {
// Any type other than link, embedded or static reads "Unknown".
const char* TypeText(OdDbOle2Frame::Type type) {
  switch (type) {
    case OdDbOle2Frame::kLink: return QT_TRANSLATE_NOOP("info_values", "Link");
    case OdDbOle2Frame::kEmbedded: return QT_TRANSLATE_NOOP("info_values", "Embedded");
    case OdDbOle2Frame::kStatic: return QT_TRANSLATE_NOOP("info_values", "Static");
    default: return QT_TRANSLATE_NOOP("info_values", "Unknown");
  }
}

// Quality 3 is the host's other way of asking for high graphics.
const char* QualityText(OdUInt8 quality) {
  // Monochrome and low graphics get their own names. Every other value prints as "High Graphics".
  switch (quality) {
    case OdDbOle2Frame::kMonochrome: return QT_TRANSLATE_NOOP("info_values", "Monochrome");
    case OdDbOle2Frame::kLowGraphics: return QT_TRANSLATE_NOOP("info_values", "Low Graphics");
    default: return QT_TRANSLATE_NOOP("info_values", "High Graphics");
  }
}
}  // namespace

void CFxOle2FrameInfo::Print(const OdDbOle2Frame& frame, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Type"), fxinfo::Value(TypeText(frame.getType())));
  context.PrintString(info_items::tr("Source Application"), fxinfo::Text(frame.getUserType()));
  OdRectangle3d corners;
  // The width is measured along the lower edge and the height along the left edge, in world units.
  // For example, corners at (0,0,0), (4,0,0) and (0,3,0) give a width of 4 and a height of 3.
  frame.position(corners);
  context.PrintPoint(info_items::tr("Position"), corners.lowLeft);
  context.PrintDist(info_items::tr("Width"), corners.lowLeft.distanceTo(corners.lowRight));
  context.PrintDist(info_items::tr("Height"), corners.lowLeft.distanceTo(corners.upLeft));
  // The frame turns with its lower edge, seen in the working plane.
  const OdGeVector3d lowerEdge = fxinfo::Working(context, corners.lowRight) - fxinfo::Working(context, corners.lowLeft);
  context.PrintAngle(info_items::tr("Rotation:"), fx::PlanarAngle(lowerEdge.x, lowerEdge.y));
  context.PrintString(info_items::tr("Print Quality"), fxinfo::Value(QualityText(frame.outputQuality())));
}
