// The host's hatch pattern library: the patterns of its pattern files, by
// kind (1 predefined, 2 custom) and measurement (0 imperial, 1 metric), and
// the definition lines of each.
#pragma once

#include "DbHatch.h"
#include "FxVariant.h"

#include <vector>

class CFxHatchPatternLibrary {
public:
  enum Kind { kPredefined = 1, kCustom = 2 };
  CFxHatchPatternLibrary();

  // The names of the patterns of that kind, in file order; 0 on success.
  int GetPatternNames(int kind, int measurement, std::vector<CFxString>& names) const;
  // The definition lines of a named pattern; false when the library has none.
  bool GetPatternDefinition(int kind, int measurement, const CFxString& name, OdHatchPattern& lines) const;

  // What tests make of it: a library that fails, one that lists nothing,
  // and the custom patterns it offers (none unless set).
  void SetFailing(bool failing) { m_failing = failing; }
  void SetEmpty(bool empty) { m_empty = empty; }
  void SetCustomPatterns(std::vector<CFxString> names) { m_custom = std::move(names); }
  // Back to the library as installed.
  void Reset();

private:
  bool m_failing = false;
  bool m_empty = false;
  std::vector<CFxString> m_custom;
};

CFxHatchPatternLibrary* GetFxHatchPatternLibrary();
