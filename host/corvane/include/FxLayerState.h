// The host's layer states: snapshots of every layer's settings the user can
// go back to (the layer "previous" command).
#pragma once

#include "FxDatabase.h"

class CFxLayErpHandler {
public:
  // Keeps the layer settings of the document's drawing, the current layer
  // with them, as the state to go back to.
  static void SaveCurrentLayerState(CFxDocument* document);
  // The current layer of each state kept, oldest first.
  static std::vector<OdDbObjectId> SavedStates();
  static void ClearSavedStates();
};
