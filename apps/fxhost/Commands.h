// The host's commands. Each prints its report and answers the exit code.
#pragma once

#include "HostSession.h"
#include "Options.h"

#include <QJsonObject>

#include <string>

enum FxExitCode { kFxExitOk = 0, kFxExitRefused = 1, kFxExitUsage = 2, kFxExitNoModule = 3, kFxExitBadDrawing = 4 };

int FxRunShow(FxHostSession& session, const FxOptions& options);
int FxRunNothingSelected(FxHostSession& session, const FxOptions& options);
int FxRunList(FxHostSession& session, const FxOptions& options);
int FxRunSet(FxHostSession& session, const FxOptions& options);
int FxRunClasses(const FxOptions& options);
// The "Additive area" group action of the first object's provider over all of them.
int FxRunAdditiveArea(FxHostSession& session, const FxOptions& options);
// The group action of the first object's row named options.property over
// all of them: its number, or the dialogs and messages it showed.
int FxRunGroupAction(FxHostSession& session, const FxOptions& options);

// A report as one JSON document on stdout; with a drawing read from a file
// it carries what the reader skipped ({"skipped": {"MLINE": 3}, "drawing": {...}}).
void FxPrintJson(const QJsonObject& report);
// What reading the drawing file left out, for every JSON report; on stderr at once.
void FxReportDrawing(const QString& file, const FxDxfReport& report);

// Text to stdout or stderr, as UTF-8.
void FxPrint(const QString& text);
void FxPrint(const std::string& utf8);
void FxPrintError(const QString& text);
// A failure before a report: JSON {"error"} on stdout with --json, else
// "fxhost: ..." on stderr.
int FxFail(const FxOptions& options, int exitCode, const QString& why);
