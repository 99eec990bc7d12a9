// Underlays as both the palette and the listing read them.
#pragma once

#include "FxVariant.h"

#include "DbUnderlay.h"

#pragma GCC visibility push(default)

namespace fx {

// The key the definition is kept under in its dictionary of the named
// objects ("ACAD_PDFDEFINITIONS", ...); empty when the definition or the
// dictionary does not open.
CFxString UnderlayDefinitionKey(const OdDbObjectId& definitionId);

}  // namespace fx

#pragma GCC visibility pop
