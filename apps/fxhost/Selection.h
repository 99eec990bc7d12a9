// The palette over a selection (--select): the rows all selected objects
// share, their common values or "varies", and one edit sent to all.
#pragma once

#include "HostSession.h"
#include "Options.h"

#include <QJsonObject>

// The objects named by the --select arguments: handles or names, "all" (the
// model-space objects) or a class name (the sample objects of that class or
// derived from it), in that order without repeats. False with `error` set
// when a name matches nothing.
bool FxResolveSelection(const FxHostSession& session, const QStringList& entries, std::vector<OdDbObjectId>* ids,
                        QString* error);

// Prints the merged palette, or applies `set` to the selection.
int FxRunSelection(FxHostSession& session, const FxOptions& options);
