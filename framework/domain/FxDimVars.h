// The dimension variables as listings walk them: in the order of the
// override listing, each with its label and a comparison and text of its
// value in a style record.
#pragma once

#include "FxDatabase.h"

#include "DbDimStyleTableRecord.h"

#include <vector>

#pragma GCC visibility push(default)

namespace fx {

struct DimVar {
  const char* name;  // "adec"
  bool (*differs)(const OdDbDimStyleTableRecord& a, const OdDbDimStyleTableRecord& b);
  CFxString (*text)(const OdDbDimStyleTableRecord& record);
};

// The 78 variables, adec to altmzs.
extern const DimVar kDimVars[];
extern const unsigned kDimVarCount;

// "DIM" and the name in upper case: DIMADEC.
CFxString DimVarLabel(const DimVar& var);

// Whether the dimension is associative: its extension dictionary holds
// "ACAD_DIMASSOC".
bool IsAssociativeDimension(const OdDbObject* object);

// The variables whose value in `effective` differs from the one in
// `style` (exact comparison), in listing order.
std::vector<const DimVar*> DimVarOverrides(const OdDbDimStyleTableRecord& effective,
                                           const OdDbDimStyleTableRecord& style);

}  // namespace fx

#pragma GCC visibility pop
