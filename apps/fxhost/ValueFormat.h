// How the host shows a row's value: as the palette's text and as JSON.
#pragma once

#include "FxDatabase.h"
#include "JsonWriter.h"

#include <QJsonValue>

// The text the palette shows. customType is the row's custom type (a GUID
// or empty); db supplies the drawing's units (may be null).
QString FxValueText(const CFxVariant& value, const QString& customType, const CFxDatabase* db);

// null for the empty variant, a number for Double and Int32, a string for
// String, and an object with "kind" for the others; a choice list with its
// elements.
void FxWriteValueJson(FxJsonWriter& json, const CFxVariant& value, const QString& customType, const CFxDatabase* db);
// The same as a tree.
QJsonValue FxValueJson(const CFxVariant& value, const QString& customType, const CFxDatabase* db);

// Lineweight in hundredths of a millimetre as "ByLayer", "Default", "0.25 mm".
QString FxLineweightText(long weight);
// Transparency as "ByLayer", "ByBlock" or the percent 0 (opaque) .. 90.
QString FxTransparencyText(const OdCmTransparency& transparency);
// Percent of a transparency given by alpha, rounded to a whole number.
int FxTransparencyPercent(const OdCmTransparency& transparency);
// Name of a symbol table record, or "#<handle>" for other objects; "" for null.
QString FxObjectIdText(const OdDbObjectId& id);
// The row's custom type as the constant's name, the GUID itself when it is
// none of the known ones, or "".
QString FxCustomTypeName(const QString& customType);
bool FxIsAngleType(const QString& customType);
