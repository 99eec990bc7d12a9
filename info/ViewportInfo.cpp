#include "info/ViewportInfo.h"

#include "info/InfoLines.h"

void CFxViewportInfo::Print(const OdDbViewport& viewport, CFxPrintInfoContext& context) {
  // A viewport without an annotation scale lists the line empty.
  OdString name;
  OdDbAnnotationScalePtr scale = viewport.annotationScale();
  if (scale.get()) scale->getName(name);
  context.PrintString(fxinfo::Label("Annotative Scale"), fxinfo::Text(name));
}
