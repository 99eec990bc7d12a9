#include "info/HelixInfo.h"

void CFxHelixInfo::Print(const OdDbHelix& helix, CFxPrintInfoContext& context) {
  using fxinfo::Label;
  context.PrintPoint(Label("Position"), helix.axisPoint());
  context.PrintDist(Label("Length"), helix.totalLength());
  context.PrintDist(Label("Base radius"), helix.baseRadius());
  context.PrintDist(Label("Top radius"), helix.topRadius());
  context.PrintDist(Label("Turns"), helix.turns());
  context.PrintVector3D(Label("Axis"), helix.axisVector());
}
