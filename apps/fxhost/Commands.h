// The host's commands. Each prints its report and answers the exit code.
#pragma once

#include "HostSession.h"
#include "Options.h"

#include <QJsonObject>

#include <functional>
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

// A step run once the command has done its work, before its report closes
// (saving the drawing): what it answers goes into the JSON report under
// `key`. A failure before the report (FxFail) or a report with an "error"
// drops it.
void FxSetFinalStep(const QString& key, std::function<QJsonObject()> step);
// Runs the step unless it ran or was dropped; its JSON, empty when none.
QJsonObject FxRunFinalStep();
// Saves the drawing opened for saving as the options ask (--save, or
// --in-place with a backup): the count of changed objects per kind on
// stderr and as the JSON answered; `exitCode` 1 when nothing could be
// written (a line per refused edit, or why the write failed).
QJsonObject FxSaveDrawing(FxHostSession& session, const FxOptions& options, int* exitCode);

// Text to stdout or stderr, as UTF-8.
void FxPrint(const QString& text);
void FxPrint(const std::string& utf8);
void FxPrintError(const QString& text);
// A failure before a report: JSON {"error"} on stdout with --json, else
// "fxhost: ..." on stderr.
int FxFail(const FxOptions& options, int exitCode, const QString& why);
