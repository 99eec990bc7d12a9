#include "info/FaceInfo.h"

void CFxFaceInfo::Print(const OdDbFace& face, CFxPrintInfoContext& context) {
  const char* const labels[] = {"first point", "second point", "third point", "forth point"};
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d corner;
    face.getVertexAt(i, corner);
    context.PrintPoint(fxinfo::Label(labels[i]), corner);
  }
}
