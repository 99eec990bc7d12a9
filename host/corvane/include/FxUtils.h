// Helpers of the host kernel.
#pragma once

#include "FxVariant.h"

class CFxUtils {
public:
  // Reads the object's hyperlink; false when it has none.
  static bool IsHyperLink(const OdDbObject* object, CFxString& link, CFxString* description = nullptr);
  // Sets the hyperlink (an empty text removes it); false when the object
  // cannot take one (not open for write, not in a database).
  static bool SetHyperLink(OdDbObject* object, const CFxString& link);
  // "ByLayer", "ByBlock", a colour name for the first seven indexes,
  // "Color 42" for other indexes, "R,G,B" for true colours.
  static CFxString ColorToDisplayString(const OdCmColor& color);
  // The dynamic block definition that the block definition `blockId`
  // represents when it is an anonymous representation of one; otherwise
  // `blockId` itself.
  static OdDbObjectId GetDynBlockId(const OdDbObjectId& blockId);
  // The name of the definition GetDynBlockId gives; empty when it does not open.
  static CFxString GetDynBlockName(const OdDbObjectId& blockId);
  // A length in millimetres in the insertion unit `unit` (INSUNITS: 1
  // inches, 2 feet, 3 miles, 4 mm, 5 cm, 6 m, 7 km, 10 yards); false, and
  // `length` untouched, for a unit that is no length of these.
  static bool transformMMToUnit(double& length, int unit);
  // The length of one insertion unit (INSUNITS 1 to 20) in metres; 0.0 for
  // unitless (0) and for a value that names no unit.
  static double GetUnitScalingFactor(int unit);
  // The unit's name as the palette shows it ("Millimeters"), translated in
  // "property_values"; "Unitless" for 0 and for a value that names no unit.
  static CFxString GetStringForUnitScalingFactor(int unit);
};
