// A row called as the palette calls it: the read-only test before the
// setter, and whatever the module throws caught and turned into text. Every
// caller of a getter, read-only test or setter goes through these, so the
// palette, the selection palette and the command-line host cannot disagree.
#pragma once

#include "FxPropertyDescription.h"

// Read-only: the row has no setter, or its test says so.
struct CFxRowRead {
  CFxVariant value;
  bool readOnly = true;
  CFxString error;  // what the test or the getter threw; empty when neither did
};

struct CFxRowWrite {
  long code = kFxSetRefused;
  bool readOnly = false;  // the setter was not called: the row takes no value here
  bool threw = false;     // the setter threw; message holds what it said
  // Why the value was refused: what the setter threw, else the first
  // message it showed while it ran; empty when it said nothing.
  CFxString message;
};

// The text of an exception the module threw.
CFxString FxThrownText(const OdError& e);

// The read-only test alone; a test that throws counts as read-only.
bool FxCallIsReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc, CFxString* error = nullptr);
// The getter alone; empty for a row without one or a getter that throws.
CFxVariant FxCallGet(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context,
                     CFxString* error = nullptr);
// The read-only test, then the getter; a throw stops the read.
CFxRowRead FxCallRead(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
// The read-only test, then the setter when the row takes a value.
CFxRowWrite FxCallSet(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                      const CFxVariant& context);
