// The human-readable output, written straight from the reports.
#pragma once

#include "Report.h"

// One object as a block of rows and listing lines.
QString FxObjectText(const FxObjectReport& object, const CFxDatabase* db);
// Property rows aligned in columns, indented by `level` steps of two blanks.
QString FxPropertiesText(const std::vector<FxRow>& rows, const CFxDatabase* db, int level = 2);
// One property row as "Category  Name  value".
QString FxPropertyText(const FxRow& row, const CFxDatabase* db, int categoryWidth = 0, int nameWidth = 0);
// The classes as a table.
QString FxClassesText(const std::vector<FxClassReport>& classes);
