// The frame of an info printer: the host's common lines first, then the
// printer's own lines for an object of its class.
#pragma once

#include "FxPrintInfo.h"

#include <QCoreApplication>

#pragma GCC visibility push(default)

namespace fxinfo {

}  // namespace fxinfo

// The listing's translation contexts: labels are translated in "info_items",
// fixed value texts in "info_values". A literal is written as
// info_items::tr("Length"), which lupdate finds under its context.
struct info_items {
  Q_DECLARE_TR_FUNCTIONS(info_items)
};
struct info_values {
  Q_DECLARE_TR_FUNCTIONS(info_values)
};

namespace fxinfo {

// A label or value chosen at run time among texts marked where they are
// written (QT_TRANSLATE_NOOP("info_items", ...) / ("info_values", ...)).
inline CFxString Label(const char* marked) { return QCoreApplication::translate("info_items", marked); }
inline CFxString Value(const char* marked) { return QCoreApplication::translate("info_values", marked); }

// A world point as the printer derives values from it: in the working plane
// (the UCS) when the listing is printed in UCS. The sink itself gets world points.
inline OdGePoint3d Working(const CFxPrintInfoContext& context, const OdGePoint3d& world) {
  return context.IsPrintInUCS() ? context.GetWorldToWorkingPlaneMatrix() * world : world;
}

// A world direction as the printer derives angles from it: turned into the
// working plane when the listing is printed in UCS.
inline OdGeVector3d WorkingDirection(const CFxPrintInfoContext& context, const OdGeVector3d& world) {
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
