// The built-in drawing the command-line host shows: layers, linetypes and
// model-space objects in the states the palette and the listing care about.
#pragma once

#include "FxDatabase.h"

#include <string>
#include <vector>

// One model-space object of the sample: what it shows and where it is.
struct FxSampleObject {
  std::string label;  // "plain line", "red line", ...
  OdDbHandle handle;
};

// A new sample drawing (call after FxHostInitialize). Its objects come in
// model-space order, which stays the same from run to run.
CFxDatabasePtr FxCreateSampleDrawing();
CFxDatabasePtr FxCreateSampleDrawing(std::vector<FxSampleObject>& objects);

// Model space of any drawing, in drawing order.
std::vector<OdDbObjectId> FxModelSpaceIds(const OdDbDatabase* db);
