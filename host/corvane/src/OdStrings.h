// Strings between the kernel's CFxString and the drawing database's OdString.
#pragma once

#include "FxVariant.h"
#include "OdaCommon.h"

namespace corvane {
inline OdString od(const CFxString& s) { return OdString(s.toStdWString()); }
inline CFxString fx(const OdString& s) { return QString::fromStdWString(s.str()); }
}  // namespace corvane
