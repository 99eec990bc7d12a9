/*
 * Prints a helix's axis point, total length, base and top radii, number of turns and axis vector.
 */
#include "info/HelixInfo.h"

void CFxHelixInfo::Print(const OdDbHelix& helix, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Position"), helix.axisPoint());
  context.PrintDist(info_items::tr("Length"), helix.totalLength());
  context.PrintDist(info_items::tr("Base radius"), helix.baseRadius());
  context.PrintDist(info_items::tr("Top radius"), helix.topRadius());
  context.PrintDist(info_items::tr("Turns"), helix.turns());
  context.PrintVector3D(info_items::tr("Axis"), helix.axisVector());
}
