#include "info/ShapeInfo.h"

using fxinfo::Label;

void CFxShapeInfo::Print(const OdDbShape& shape, CFxPrintInfoContext& context) {
  context.PrintString(Label("Name"), QString::fromStdWString(shape.name().str()));
  context.PrintPoint(Label("origin point"), shape.position());
  context.PrintScale(Label("scale"), shape.size());
  context.PrintAngle(Label("rotation angle"), shape.rotation());
}
