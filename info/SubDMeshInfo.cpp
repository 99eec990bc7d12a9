/*
 * Prints a subdivision mesh's heading line and its face and vertex counts and, when its extents
 * are available, both box corners as preformatted text. CornerText formats each coordinate with
 * the drawing's unit service when the mesh has a host database, and with QString::number
 * otherwise.
 */
#include "info/SubDMeshInfo.h"

#include "framework/domain/FxGeometry.h"

namespace {
// A corner as text in the units of the mesh's drawing, world coordinates.
CFxString CornerText(const OdDbSubDMesh& mesh, const OdGePoint3d& p) {
  CFxDatabase* db = fx::HostDatabase(&mesh);
  // Example: with no database, a corner at (1.5, 0, 2) becomes X=1.5  Y=0  Z=2.
  auto number = [db](double v) { return db ? db->GetDrawingUnitService()->FormatReal(v) : QString::number(v); };
  return QStringLiteral("X=%1  Y=%2  Z=%3").arg(number(p.x), number(p.y), number(p.z));
}
}  // namespace

void CFxSubDMeshInfo::Print(const OdDbSubDMesh& mesh, CFxPrintInfoContext& context) {
  // Only a label is passed, with no value.
  context.PrintString(info_items::tr("SubDmesh"));
  context.PrintString(info_items::tr("Number of faces"), QString::number(mesh.numOfFaces()));
  context.PrintString(info_items::tr("Number of vertices"), QString::number(mesh.numOfVertices()));
  OdGeExtents3d box;
  // Without extents the listing ends after the two counts.
  if (mesh.getGeomExtents(box) != eOk) return;
  context.PrintString(info_items::tr("Bounding Box lower corner"), CornerText(mesh, box.minPoint()));
  context.PrintString(info_items::tr("Bounding Box upper corner"), CornerText(mesh, box.maxPoint()));
}
