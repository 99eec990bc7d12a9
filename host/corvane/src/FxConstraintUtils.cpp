/*
 * Tracks which databases are marked as having constraints and hands out one shared
 * CFxConstraintUtils instance.
 */
#include "FxConstraintUtils.h"

void CFxConstraintManager::SetHasConstraints(const OdDbDatabase* db, bool constrained) {
  if (constrained)
    m_constrained.insert(db);
  else
    m_constrained.erase(db);
}

CFxConstraintUtils* GetConstraintUtils() {
  static CFxConstraintUtils utils;
  return &utils;
}
