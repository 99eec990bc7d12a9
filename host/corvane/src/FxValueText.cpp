/*
 * Turns property values into the text the host shows: numbers, on/off flags, symbol names or
 * handles, colours through CFxUtils, and line weights in millimetres.
 */
#include "FxValueText.h"

#include "FxUtils.h"

#include "DbSymbolTable.h"

CFxString CFxValueText::toString(int value) { return QString::number(value); }
CFxString CFxValueText::toString(bool value) { return value ? QStringLiteral("On") : QStringLiteral("Off"); }
// Twelve significant digits hide binary noise: 0.1 + 0.2 shows as 0.3.
CFxString CFxValueText::toString(double value) { return QString::number(value, 'g', 12); }

// A symbol-table record shows its name. Any other object, or one that does not open, shows its
// handle's text. A null id shows as empty.
CFxString CFxValueText::toString(const OdDbObjectId& value) {
  if (value.isNull()) return CFxString();
  OdDbObjectPtr object = value.openObject();
  OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(object.get());
  if (record.get()) return QString::fromStdWString(record->getName().str());
  return QString::fromStdWString(value.getHandle().ascii().str());
}

CFxString CFxValueText::toString(const OdString& value) { return QString::fromStdWString(value.str()); }
CFxString CFxValueText::toString(const OdCmColor& value) { return CFxUtils::ColorToDisplayString(value); }

CFxString CFxValueText::toString(OdDb::LineWeight value) {
  switch (value) {
    case OdDb::kLnWtByLayer: return QStringLiteral("ByLayer");
    case OdDb::kLnWtByBlock: return QStringLiteral("ByBlock");
    case OdDb::kLnWtByLwDefault: return QStringLiteral("Default");
    // Other weights are in hundredths of a millimetre: 25 shows as 0.25 mm.
    default: return QStringLiteral("%1 mm").arg(value / 100.0, 0, 'f', 2);
  }
}
