// Module code as it must not be written: a stand-in convenience where it is
// not allowed, a stand-in data member, a host call outside its adapter and a
// name no list entry covers.
#include "DbHatch.h"

namespace {
bool Shown(double value, OdDbDatabase& db, OdGiShadowParameters& shadows) {
  shadows.shadowsOn = true;
  CFxCellRange cells;
  return odgeIsFinite(value) && db.isRegApp(L"ACAD") && odStandInOnlyHelper(value);
}
}  // namespace
