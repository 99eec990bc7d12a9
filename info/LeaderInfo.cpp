/*
 * Prints leaders and tolerance frames. Each starts with the common lines and then its annotative
 * lines. Next come its own values and its dimension style's name. Last comes the list of the
 * settings in which the object differs from that style. PrintOverridesOf is shared by both
 * printers and builds that list from the object's effective style data.
 */
#include "info/LeaderInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/DimensionInfo.h"
#include "info/InfoLines.h"

namespace {

// Objects that are not a T print no override lines.
template <class T>
void PrintOverridesOf(const OdDbObject* object, CFxPrintInfoContext& context) {
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull()) return;
  // A new record receives the object's effective dimension settings, so that PrintStyleOverrides
  // can compare them variable by variable with the style's own record.
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  p->getDimstyleData(effective.get());
  fxinfo::PrintStyleOverrides(*effective, p->dimensionStyle(), context);
}
}  // namespace

// Objects that are not leaders get only the common lines. If the context stops the listing during
// the vertices, the hook, arrow, style and override lines are skipped as well.
void CFxLeaderInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbLeaderPtr leader = OdDbLeader::cast(object);
  if (leader.isNull()) return;
  PrintAnnotative(object, context);
  fxinfo::PrintRelated(*leader, context);
  fxinfo::PrintType(info_values::tr("leader"), context);
  context.PrintVector3D(info_items::tr("Normal"), leader->normal());
  context.PrintVector3D(info_items::tr("Horizontal direction"), leader->annotationXDir());
  // A long leader stops the listing where the context says.
  if (!fxinfo::PrintEach(context, unsigned(leader->numVertices()),
                         [&](unsigned i) { context.PrintPoint(info_items::tr("Vertex"), leader->vertexAt(int(i))); }))
    return;
  context.PrintBool(info_items::tr("Hook Line"), leader->hasHookLine());
  context.PrintBool(info_items::tr("Arrow"), leader->hasArrowHead());
  fxinfo::PrintDimensionStyle(leader->dimensionStyle(), context);
  PrintOverrides(object, context);
}

void CFxLeaderInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintOverridesOf<OdDbLeader>(object, context);
}

// With a null object nothing is printed.
void CFxLeaderInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

// This follows the leader's order but has no related, type, direction or vertex lines. Objects
// that are not tolerance frames get only the common lines.
void CFxFcfInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbFcfPtr frame = OdDbFcf::cast(object);
  if (frame.isNull()) return;
  PrintAnnotative(object, context);
  context.PrintPoint(info_items::tr("Position"), frame->location());
  context.PrintString(info_items::tr("text"), fxinfo::Text(frame->text()));
  fxinfo::PrintDimensionStyle(frame->dimensionStyle(), context);
  PrintOverrides(object, context);
}

void CFxFcfInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintOverridesOf<OdDbFcf>(object, context);
}

// With a null object nothing is printed.
void CFxFcfInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}
