#include "XlineInfo.h"

#include "RayInfo.h"
#include "XlinePE.h"

void CFxXlineInfo::Print(const OdDbXline& xline, CFxPrintInfoContext& context) {
  fxinfo::PrintUnboundedLine(xline, context, "base point", "unit direction");
}

CFxString CFxXlineInfo::GetClassNameW(const OdDbObject*) const {
  return QCoreApplication::translate("entity_types", CFxXlinePE::kDisplayName);
}
