#include "info/LeaderInfo.h"

#include "info/AnnotativeInfo.h"
#include "info/DimensionInfo.h"
#include "info/InfoLines.h"

namespace {
using fxinfo::Label;

template <class T>
void PrintOverridesOf(const OdDbObject* object, CFxPrintInfoContext& context) {
  OdSmartPtr<T> p = T::cast(object);
  if (p.isNull()) return;
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  p->getDimstyleData(effective.get());
  fxinfo::PrintStyleOverrides(*effective, p->dimensionStyle(), context);
}
}  // namespace

void CFxLeaderInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbLeaderPtr leader = OdDbLeader::cast(object);
  if (leader.isNull()) return;
  PrintAnnotative(object, context);
  fxinfo::PrintRelated(*leader, context);
  fxinfo::PrintType("leader", context);
  context.PrintVector3D(Label("Normal"), leader->normal());
  context.PrintVector3D(Label("Horizontal direction"), leader->annotationXDir());
  // A long leader stops the listing where the context says.
  if (!fxinfo::PrintEach(context, unsigned(leader->numVertices()),
                         [&](unsigned i) { context.PrintPoint(Label("Vertex"), leader->vertexAt(int(i))); }))
    return;
  context.PrintBool(Label("Hook Line"), leader->hasHookLine());
  context.PrintBool(Label("Arrow"), leader->hasArrowHead());
  fxinfo::PrintDimensionStyle(leader->dimensionStyle(), context);
  PrintOverrides(object, context);
}

void CFxLeaderInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintOverridesOf<OdDbLeader>(object, context);
}

void CFxLeaderInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

void CFxFcfInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbFcfPtr frame = OdDbFcf::cast(object);
  if (frame.isNull()) return;
  PrintAnnotative(object, context);
  context.PrintPoint(Label("Position"), frame->location());
  context.PrintString(Label("text"), fxinfo::Text(frame->text()));
  fxinfo::PrintDimensionStyle(frame->dimensionStyle(), context);
  PrintOverrides(object, context);
}

void CFxFcfInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintOverridesOf<OdDbFcf>(object, context);
}

void CFxFcfInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}
