// The host's geometric and dimensional constraints: which drawings carry a
// constraint network.
#pragma once

#include "DbDatabase.h"

#include <set>

class CFxConstraintManager {
public:
  // True when the drawing holds constraints; its dimensions are then driven
  // by them.
  bool HasConstraints(const OdDbDatabase* db) const { return m_constrained.count(db) > 0; }
  void SetHasConstraints(const OdDbDatabase* db, bool constrained);

private:
  std::set<const OdDbDatabase*> m_constrained;
};

class CFxConstraintUtils {
public:
  CFxConstraintManager* GetConstraintManager() { return &m_manager; }

private:
  CFxConstraintManager m_manager;
};

// The constraint utilities of the host; null when the constraint module is
// not loaded.
CFxConstraintUtils* GetConstraintUtils();
