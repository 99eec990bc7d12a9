#include "info/Ole2FrameInfo.h"

#include "framework/FxValues.h"
#include "info/InfoLines.h"

using fxinfo::Label;
using fxinfo::Value;

namespace {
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
  switch (quality) {
    case OdDbOle2Frame::kMonochrome: return QT_TRANSLATE_NOOP("info_values", "Monochrome");
    case OdDbOle2Frame::kLowGraphics: return QT_TRANSLATE_NOOP("info_values", "Low Graphics");
    default: return QT_TRANSLATE_NOOP("info_values", "High Graphics");
  }
}
}  // namespace

void CFxOle2FrameInfo::Print(const OdDbOle2Frame& frame, CFxPrintInfoContext& context) {
  context.PrintString(Label("Type"), Value(TypeText(frame.getType())));
  context.PrintString(Label("Source Application"), fxinfo::Text(frame.getUserType()));
  OdRectangle3d corners;
  frame.position(corners);
  context.PrintPoint(Label("Position"), corners.lowLeft);
  context.PrintDist(Label("Width"), corners.lowLeft.distanceTo(corners.lowRight));
  context.PrintDist(Label("Height"), corners.lowLeft.distanceTo(corners.upLeft));
  // The frame turns with its lower edge, seen in the working plane.
  const OdGeVector3d lowerEdge = fxinfo::Working(context, corners.lowRight) - fxinfo::Working(context, corners.lowLeft);
  context.PrintAngle(Label("Rotation:"), fx::PlanarAngle(lowerEdge.x, lowerEdge.y));
  context.PrintString(Label("Print Quality"), Value(QualityText(frame.outputQuality())));
}
