#include "info/HatchInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

using fxinfo::Label;

void CFxHatchInfo::Print(const OdDbHatch& hatch, CFxPrintInfoContext& context) {
  context.PrintString(Label("Hatch pattern"), fxinfo::Text(hatch.patternName()));
  context.PrintScale(Label("Hatch scale"), hatch.patternScale());
  context.PrintAngle(Label("Hatch angle"), hatch.patternAngle());
  double area = 0.0;
  if (hatch.getArea(area) != eOk) area = 0.0;
  context.PrintArea(Label("Area"), area);
  context.PrintString(Label("Related"), fxinfo::YesNo(hatch.associative()));
  context.PrintPoint(Label("Origin"), hatch.originPoint());
  fxinfo::PrintAnnotative(hatch, context);
}
