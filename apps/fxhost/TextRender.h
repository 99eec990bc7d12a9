// The human-readable output, drawn from the JSON reports.
#pragma once

#include <QJsonArray>
#include <QJsonObject>

// One object of {"objects": [...]} as a block of rows and listing lines.
QString FxObjectText(const QJsonObject& object);
// The result of `set`.
QString FxSetText(const QJsonObject& report);
// {"classes": [...]} as a table.
QString FxClassesText(const QJsonObject& report);
// Property rows aligned in columns, indented by `level` steps of two blanks.
QString FxPropertiesText(const QJsonArray& properties, int level = 2);
// One property row as "Category  Name  value".
QString FxPropertyText(const QJsonObject& property, int categoryWidth = 0, int nameWidth = 0);
