/*
 * Prints a shape's name, converted to a Qt string, followed by its insertion point, size as a
 * scale and rotation angle.
 */
#include "info/ShapeInfo.h"
#include "framework/domain/FxStrings.h"


void CFxShapeInfo::Print(const OdDbShape& shape, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Name"), fx::ToQString(shape.name()));
  context.PrintPoint(info_items::tr("origin point"), shape.position());
  context.PrintScale(info_items::tr("scale"), shape.size());
  context.PrintAngle(info_items::tr("rotation angle"), shape.rotation());
}
