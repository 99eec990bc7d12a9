// Contents of a text that carries fields: an edit keeps every child field
// whose code the new contents still hold.
#pragma once

#include "DbText.h"

namespace fx {

// Sets the contents of a text open for write. A child field whose code the
// new contents still hold stays, its code giving way to a reference by its
// place among those kept; with none kept the field goes. False when the
// text's field does not open for write (nothing changed then).
bool SetTextKeepingFields(OdDbText& text, const OdString& contents);

}  // namespace fx
