// The one bridge between the drawing's wide strings and Qt's: through the
// characters and length of an OdString one way, its wide-character
// constructor the other.
#pragma once

#include "OdaCommon.h"

#include <QString>

#include <string>

namespace fx {

inline QString ToQString(const OdString& text) { return QString::fromWCharArray(text.c_str(), text.getLength()); }

inline OdString ToOdString(const QString& text) {
  const std::wstring wide = text.toStdWString();
  return OdString(wide.c_str());
}

}  // namespace fx
