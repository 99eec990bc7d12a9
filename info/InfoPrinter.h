// The frame of an info printer: the host's common lines first, then the
// printer's own lines for an object of its class.
#pragma once

#include "FxPrintInfo.h"

#include <QCoreApplication>

#pragma GCC visibility push(default)

namespace fxinfo {

// Labels are translated in "info_items", fixed value texts in "info_values".
inline CFxString Label(const char* text) { return QCoreApplication::translate("info_items", text); }
inline CFxString Value(const char* text) { return QCoreApplication::translate("info_values", text); }

// A world point as the printer derives values from it: in the working plane
// (the UCS) when the listing is printed in UCS. The sink itself gets world points.
inline OdGePoint3d Working(const CFxPrintInfoContext& context, const OdGePoint3d& world) {
  return context.IsPrintInUCS() ? context.GetWorldToWorkingPlaneMatrix() * world : world;
}

// Repeated entries: print(i) for each i below count, each entry counted by
// the context. False once the context stops the listing; the printer then
// prints nothing more.
template <class PrintEntry>
bool PrintEach(CFxPrintInfoContext& context, unsigned count, PrintEntry print) {
  for (unsigned i = 0; i < count; ++i) {
    print(i);
    if (!context.CheckCounter()) return false;
  }
  return true;
}

// Self provides `static void Print(const DbClass& object, CFxPrintInfoContext& context)`.
template <class Self, class DbClass>
class Printer : public CFxPrintObjectInfoPE {
public:
  void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const override {
    CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
    // The attachment calls a printer only for its own class; anything else
    // gets the common lines alone.
    OdSmartPtr<DbClass> typed = DbClass::cast(object);
    if (typed.get()) Self::Print(*typed, context);
  }
};

}  // namespace fxinfo

#pragma GCC visibility pop
