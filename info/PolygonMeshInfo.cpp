#include "info/PolygonMeshInfo.h"

using fxinfo::Label;

void CFxPolygonMeshInfo::Print(const OdDbPolygonMesh& mesh, CFxPrintInfoContext& context) {
  CFxString flags;
  if (mesh.isNClosed()) flags += fxinfo::Value("N-Closed ");
  if (mesh.isMClosed()) flags += fxinfo::Value("M-Closed ");
  context.PrintString(Label(" Mesh"), flags);
  for (OdDbObjectIteratorPtr it = mesh.vertexIterator(); !it->done(); it->step()) {
    OdDbEntityPtr entity = it->entity();
    OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::cast(entity.get());
    if (v.isNull()) throw OdError_NotThatKindOfClass(entity->isA(), OdDbPolygonMeshVertex::desc());
    context.PrintString(Label("Vertex"));
    context.PrintString(Label("Handle"), QString::fromStdWString(v->getDbHandle().ascii().str()));
    context.PrintPoint(Label("at point"), v->position());
    if (!context.CheckCounter()) return;
  }
}
