// Values of drawing settings as the host writes them in listings.
#pragma once

#include "FxVariant.h"

class CFxValueText {
public:
  static CFxString toString(int value);
  static CFxString toString(bool value);
  static CFxString toString(double value);
  // The name of a table record, else the handle; empty for the null id.
  static CFxString toString(const OdDbObjectId& value);
  static CFxString toString(const OdString& value);
  static CFxString toString(const OdCmColor& value);
  // "ByLayer", "ByBlock", "Default" or millimetres ("0.25 mm").
  static CFxString toString(OdDb::LineWeight value);
};
