// Turns the text given on the command line into the value a row's setter
// receives, as the palette's editor for that row would.
#pragma once

#include "FxDatabase.h"

struct FxParsedValue {
  CFxVariant value;
  QString error;  // why the text was not taken; empty when it was
  bool ok() const { return error.isEmpty(); }
};

// The value is parsed in the kind the row shows: the kind of `current` (what
// the getter answers now), unless the custom type names an editor of its own
// (transparency, layer, linetype); the declared `kind` when nothing is shown,
// and String for Auto. Choice rows pick from `current`'s elements. db
// resolves names and units.
FxParsedValue FxParseValue(const QString& text, int kind, const QString& customType, const CFxVariant& current,
                           const CFxDatabase* db);

// The pieces, for callers and tests that need only one.
bool FxParseColor(const QString& text, OdCmColor* color);
bool FxParseTransparency(const QString& text, OdCmTransparency* transparency);
bool FxParseLineweight(const QString& text, long* weight);
