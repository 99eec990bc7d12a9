/*
 * Prints a 3D face's four corners, numbered in vertex order.
 */
#include "info/FaceInfo.h"

void CFxFaceInfo::Print(const OdDbFace& face, CFxPrintInfoContext& context) {
  // The labels are only marked for lupdate here. fxinfo::Label translates them at run time, and
  // labels[i] names corner i.
  const char* const labels[] = {QT_TRANSLATE_NOOP("info_items", "first point"), QT_TRANSLATE_NOOP("info_items", "second point"),
                                QT_TRANSLATE_NOOP("info_items", "third point"), QT_TRANSLATE_NOOP("info_items", "forth point")};
  for (OdUInt16 i = 0; i < 4; ++i) {
    OdGePoint3d corner;
    face.getVertexAt(i, corner);
    context.PrintPoint(fxinfo::Label(labels[i]), corner);
  }
}
