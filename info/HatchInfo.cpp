/*
 * Prints a hatch's pattern, scale, angle, area, associativity, origin and annotative lines.
 */
#include "info/HatchInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"


void CFxHatchInfo::Print(const OdDbHatch& hatch, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Hatch pattern"), fxinfo::Text(hatch.patternName()));
  context.PrintScale(info_items::tr("Hatch scale"), hatch.patternScale());
  context.PrintAngle(info_items::tr("Hatch angle"), hatch.patternAngle());
  double area = 0.0;
  // If the area cannot be computed, the Area line reads zero instead of leaving out the line.
  if (hatch.getArea(area) != eOk) area = 0.0;
  context.PrintArea(info_items::tr("Area"), area);
  context.PrintString(info_items::tr("Related"), fxinfo::YesNo(hatch.associative()));
  context.PrintPoint(info_items::tr("Origin"), hatch.originPoint());
  fxinfo::PrintAnnotative(hatch, context);
}
