/*
 * Prints whether a polygon mesh is closed in N or M, then each vertex with its handle and position
 * until the context stops the listing.
 */
#include "info/PolygonMeshInfo.h"
#include "framework/domain/FxStrings.h"


void CFxPolygonMeshInfo::Print(const OdDbPolygonMesh& mesh, CFxPrintInfoContext& context) {
  CFxString flags;
  // Closed both ways gives "N-Closed M-Closed "; open both ways gives an empty value.
  if (mesh.isNClosed()) flags += info_values::tr("N-Closed ");
  if (mesh.isMClosed()) flags += info_values::tr("M-Closed ");
  context.PrintString(info_items::tr(" Mesh"), flags);
  for (OdDbObjectIteratorPtr it = mesh.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::cast(entity.get());
    // A sub-entity that is not a mesh vertex throws, leaving the vertices before it already
    // printed.
    if (v.isNull()) throw OdError_NotThatKindOfClass(entity->isA(), OdDbPolygonMeshVertex::desc());
    context.PrintString(info_items::tr("Vertex"));
    context.PrintString(info_items::tr("Handle"), fx::ToQString(v->getDbHandle().ascii()));
    context.PrintPoint(info_items::tr("at point"), v->position());
    if (!context.CheckCounter()) return;
  }
}
