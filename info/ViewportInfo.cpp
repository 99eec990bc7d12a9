#include "info/ViewportInfo.h"

#include "info/InfoLines.h"

void CFxViewportInfo::Print(const OdDbViewport& viewport, CFxPrintInfoContext& context) {
  // A viewport without an annotation scale lists the line empty.
  OdString name;
  OdDbAnnotationScalePtr scale = viewport.annotationScale();
  if (scale.get()) scale->getName(name);
  context.PrintString(info_items::tr("Annotative Scale"), fxinfo::Text(name));
}
