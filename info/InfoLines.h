// Values and groups of lines that several printers share.
#pragma once

#include "info/InfoPrinter.h"
#include "framework/domain/FxStrings.h"

#include "Ge.h"

namespace fxinfo {

inline CFxString Text(const OdString& text) { return fx::ToQString(text); }

// "Yes" or "No" in the words of the palette's choice lists.
inline CFxString YesNo(bool yes) {
  return QCoreApplication::translate("property_values", yes ? "Yes" : "No");
}

// Where an inserted object sits: its position, its scale along each axis and
// its rotation.
inline void PrintInsertion(CFxPrintInfoContext& context, const OdGePoint3d& position, const OdGeScale3d& scale,
                           double rotation) {
  context.PrintPoint(info_items::tr("Position"), position);
  context.PrintScale(info_items::tr("X scale"), scale.sx);
  context.PrintScale(info_items::tr("Y scale"), scale.sy);
  context.PrintScale(info_items::tr("Z scale"), scale.sz);
  context.PrintAngle(info_items::tr("Rotation angle"), rotation);
}

}  // namespace fxinfo
