/*
 * Prints a polyface mesh as a heading followed by its sub-entities in iterator order. Each vertex
 * prints its handle and position, and each face record prints its vertex numbers. The context's
 * counter is checked after every entry and can end the listing early.
 */
#include "info/PolyFaceMeshInfo.h"
#include "framework/domain/FxStrings.h"


namespace {
// The face's vertex numbers as written: "1 2 -3 4", a minus before the
// start of a hidden edge.
CFxString FaceVertices(const OdDbFaceRecord& face) {
  // Zero entries are left out, so a face with 1, 2, 3, 0 reads "1 2 3". A negative number keeps
  // its minus sign.
  QStringList numbers;
  for (int i = 0; i < 4; ++i)
    if (face.getVertexAt(i) != 0) numbers << QString::number(face.getVertexAt(i));
  return numbers.join(QLatin1Char(' '));
}
}  // namespace

void CFxPolyFaceMeshInfo::Print(const OdDbPolyFaceMesh& mesh, CFxPrintInfoContext& context) {
  context.PrintString(info_items::tr("Polyface mesh"));
  for (OdDbObjectIteratorPtr it = mesh.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    if (OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::cast(entity.get())) {
      context.PrintString(info_items::tr("Polyface vertex"));
      context.PrintString(info_items::tr("Handle"), fx::ToQString(v->getDbHandle().ascii()));
      context.PrintPoint(info_items::tr("at point"), v->position());
    } else if (OdDbFaceRecordPtr face = OdDbFaceRecord::cast(entity.get())) {
      context.PrintString(info_items::tr("Face vertices"), FaceVertices(*face));
    }
    // Entities that are neither vertices nor faces print nothing but still count against the
    // context.
    if (!context.CheckCounter()) return;
  }
}
