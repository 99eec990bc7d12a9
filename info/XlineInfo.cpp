/*
 * Prints a construction line through the ray's shared helper with lower-case labels, and names its
 * class by translating kXlineDisplayName in the entity_types context.
 */
#include "info/XlineInfo.h"

#include "info/RayInfo.h"
#include "framework/domain/FxCurves.h"

void CFxXlineInfo::Print(const OdDbXline& xline, CFxPrintInfoContext& context) {
  fxinfo::PrintUnboundedLine(xline.basePoint(), xline.unitDir(), context, info_items::tr("base point"), info_items::tr("unit direction"));
}

CFxString CFxXlineInfo::GetClassNameW(const OdDbObject*) const {
  return QCoreApplication::translate("entity_types", fx::kXlineDisplayName);
}
