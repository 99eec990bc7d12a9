// The host's message boxes with buttons of its own choosing. Shown boxes
// are recorded by the system services like every other message.
#pragma once

#include "FxVariant.h"

class CFxMessageBox {
public:
  enum Button { kOk = 0x1, kCancel = 0x2, kYes = 0x4, kNo = 0x8 };
  // A warning titled "Warning" with the given buttons; returns the button
  // pressed (the first one offered).
  static int warning(const CFxString& text, int buttons = kOk);
};
