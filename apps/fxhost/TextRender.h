// The human-readable output, written straight from the reports.
#pragma once

#include "Report.h"

// One object as a block of rows and listing lines.
QString FxObjectText(const FxObjectReport& object);
// Property rows aligned in columns, indented by `level` steps of two blanks;
// `texts` their values' texts (FxRowText).
QString FxPropertiesText(const std::vector<FxRow>& rows, const std::vector<QString>& texts, int level = 2);
// One property row as "Category  Name  value".
QString FxPropertyText(const FxRow& row, const QString& text, int categoryWidth = 0, int nameWidth = 0);
// The texts of the rows' values.
std::vector<QString> FxRowTexts(const std::vector<FxRow>& rows, const CFxDatabase* db);
// The classes as a table.
QString FxClassesText(const std::vector<FxClassReport>& classes);
