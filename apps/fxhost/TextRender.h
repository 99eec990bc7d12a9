// The human-readable output, written straight from the reports as UTF-8.
#pragma once

#include "Report.h"

#include <string>

// One object as a block of rows and listing lines.
void FxWriteObjectText(std::string* out, const FxObjectReport& object);
// Property rows aligned in columns, indented by `level` steps of two blanks;
// `texts` their values' texts (FxRowText).
void FxWritePropertiesText(std::string* out, const std::vector<FxRow>& rows, const std::vector<QString>& texts,
                           int level = 2);
// One property row as "Category  Name  value", the columns that wide.
void FxWritePropertyText(std::string* out, const FxRow& row, const QString& text, int categoryWidth = 0,
                         int nameWidth = 0);
// The texts of the rows' values.
std::vector<QString> FxRowTexts(const std::vector<FxRow>& rows, const CFxDatabase* db);
// The classes as a table.
QString FxClassesText(const std::vector<FxClassReport>& classes);
