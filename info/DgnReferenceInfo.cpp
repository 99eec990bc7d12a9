/*
 * Lists a DGN underlay's definition name, placement, fade, contrast and on/off flags, and, when it
 * is clipped, each corner of the clip boundary in world coordinates.
 */
#include "info/DgnReferenceInfo.h"

#include "framework/domain/FxUnderlays.h"
#include "info/InfoLines.h"


void CFxDgnReferenceInfo::Print(const OdDbDgnReference& underlay, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Underlay Name"), fx::UnderlayDefinitionKey(underlay.definitionId()));
  fxinfo::PrintInsertion(context, underlay.position(), underlay.scaleFactors(), underlay.rotation());
  context.PrintInt(info_items::tr("Fade"), underlay.fade());
  context.PrintInt(info_items::tr("Contrast"), underlay.contrast());
  context.PrintBool(info_items::tr("Monochrome"), underlay.isMonochrome());
  context.PrintBool(info_items::tr("Underlay Visibility"), underlay.isOn());
  context.PrintBool(info_items::tr("Underlay Clipping"), underlay.isClipped());
  // An unclipped underlay stops after the clipping flag.
  if (!underlay.isClipped()) return;
  // The boundary is kept in the underlay's own coordinates; the sink gets
  // world points.
  const OdGeMatrix3d toWorld = underlay.transform();
  const OdGePoint2dArray boundary = underlay.clipBoundary();
  for (unsigned i = 0; i < boundary.size(); ++i) {
    // Corners are numbered from 1. Each 2D point is lifted to z 0 before the transform is applied.
    context.PrintPoint(info_items::tr("Corner Point %1").arg(i + 1), toWorld * OdGePoint3d(boundary[i].x, boundary[i].y, 0));
    // The corner list stops as soon as CheckCounter returns false, leaving the remaining corners
    // unprinted.
    if (!context.CheckCounter()) return;
  }
}
