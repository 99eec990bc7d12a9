/*
 * Runs the host's commands on the session's drawing and writes their reports, as text or as one
 * JSON document on standard output, with notices on standard error. printObjects reads one object
 * at a time and pushes each object's output to stdout before reading the next. The set and
 * group-action commands find the row through openRow. They clear the recorded messages before the
 * call, so the report shows only the messages that call raised. File-scope state holds the
 * drawing-read summary from FxReportDrawing and one pending final step from FxSetFinalStep. JSON
 * reports merge both in; FxFail and reports carrying "error" drop the step without running it.
 */
#include "Commands.h"

#include "Progress.h"
#include "Report.h"
#include "TextRender.h"
#include "ValueParse.h"

#include "FxSystemServices.h"

#include <algorithm>
#include <cstdio>

namespace {

// Standard output is buffered; what goes to standard error is written at
// once, after what standard output holds, so that the two keep their order.
void write(FILE* stream, const char* bytes, std::size_t size) {
  if (stream == stderr) std::fflush(stdout);
  std::fwrite(bytes, 1, size, stream);
}

void write(FILE* stream, const QString& text) {
  // Converting here means every QString leaves the process as UTF-8 bytes, whatever the locale.
  const QByteArray bytes = text.toUtf8();
  write(stream, bytes.constData(), std::size_t(bytes.size()));
}

// Takes what the writer wrote so far out to standard output.
void putOut(std::string* out) {
  write(stdout, out->data(), out->size());
  // Clearing after each write lets the caller keep appending to the same string, so it never holds
  // more than what has not yet been printed.
  out->clear();
}

QJsonObject g_drawing;  // what the drawing file's reader left out
// Per-kind counts of what the reader skipped, filled together with g_drawing; reports write it
// only when g_drawing is non-empty.
QJsonObject g_skipped;
// The member name the final step's JSON goes under, and the step itself; the step is empty once it
// has run or been dropped.
QString g_finalKey;
std::function<QJsonObject()> g_finalStep;

void printJson(const QJsonObject& report) { FxPrintJson(report); }

// Each map entry becomes one numeric member, e.g. {{"MLINE",3}} gives {"MLINE": 3}; an empty map
// gives {}.
QJsonObject countsJson(const std::map<std::string, int>& counts) {
  QJsonObject out;
  for (const auto& c : counts) out[QString::fromStdString(c.first)] = c.second;
  return out;
}

// Each object is written once read, and dropped: what the output holds at
// any time is one object's rows. In text, messages come out next to the
// object that caused them; with --json the document is {"drawing"?,
// "objects": [...], "skipped"?}, the members in the order a QJsonObject
// keeps them.
int printObjects(FxHostSession& session, const FxOptions& options, const FxObjectReportOptions& reportOptions,
                 const std::vector<OdDbObjectId>& ids) {
  CFxDatabase* db = session.Database();
  std::string out;
  FxJsonWriter json(&out);
  // The document and its array are opened before any object is read, so each object can be written
  // and flushed as one array element.
  if (options.json) {
    json.beginObject();
    if (!g_drawing.isEmpty()) json.key("drawing").value(g_drawing);
    json.key("objects").beginArray();
  }
  FxProgress progress(options.progress, QStringLiteral("showing %1 objects").arg(ids.size()), ids.size());
  for (const OdDbObjectId& id : ids) {
    // SampleLabel is empty for handles with no label, as for every object of a drawing read from
    // DXF.
    const FxObjectReport report = FxReadObject(id, db, session.SampleLabel(id.getHandle()), reportOptions);
    if (options.json) {
      FxWriteObjectJson(json, report, db);
    } else {
      FxWriteObjectText(&out, report);
    }
    // The writer still points at out, so clearing it only drops bytes already printed; the open
    // array carries on in the next object's output.
    putOut(&out);
    progress.step();
  }
  progress.finish();
  if (options.json) {
    json.endArray();
    // "skipped" joins "drawing" only when a drawing was read from a file, so sample-drawing
    // reports carry neither.
    if (!g_drawing.isEmpty()) json.key("skipped").value(g_skipped);
    const QString key = g_finalKey;
    // The step runs after every object is written and the progress has finished, and its JSON
    // becomes the last member; an empty answer adds no member.
    const QJsonObject final = FxRunFinalStep();
    if (!final.isEmpty()) json.key(key.toUtf8().constData()).value(final);
    json.endObject();
    putOut(&out);
  }
  // Nothing in the loop changes the exit code, so showing objects answers kFxExitOk once it gets
  // here.
  return kFxExitOk;
}

QJsonArray messagesJson(const std::vector<CFxRecordedMessage>& messages) {
  QJsonArray out;
  for (const CFxRecordedMessage& m : messages)
    out.append(QJsonObject{{"kind", m.kind == CFxRecordedMessage::kMessageBox
                                        ? "messageBox"
                                        : (m.kind == CFxRecordedMessage::kDialog ? "dialog" : "commandLine")},
                           {"text", m.text},
                           {"title", m.title}});
  return out;
}

// The row of an object open as given, with the container that keeps it alive.
struct OpenRow {
  OdDbObjectPtr object;
  // The container holds the row descriptions, so desc is only usable while container lives; desc
  // stays null whenever problem is set.
  CKestrelonContainerPtr container;
  const CFxPropertyDescription* desc = nullptr;
  QString problem;  // why there is no row
};

// Opens the object, finds the property provider for its class, has it describe the object, then
// looks for the row by property, category and occurrence. Each failure stops there and leaves a
// problem naming options.handle, so callers must set handle to the object they mean.
OpenRow openRow(const OdDbObjectId& id, OdDb::OpenMode mode, const FxOptions& options) {
  OpenRow r;
  r.object = id.openObject(mode);
  if (r.object.isNull()) {
    r.problem = QStringLiteral("object %1 does not open").arg(options.handle);
    return r;
  }
  CFxPropertyPEImpl* provider = FxProviderOf(r.object->isA());
  if (!provider) {
    r.problem = QStringLiteral("object %1 has no property provider").arg(options.handle);
    return r;
  }
  r.container = provider->Describe(r.object.get());
  r.desc = FxFindRow(r.container.get(), options.property, options.category, options.occurrence);
  if (!r.desc) {
    QStringList names;
    // The container is checked on every pass because Describe may give none; each name is
    // "category/name".
    for (int i = 0; r.container.get() && i < r.container->GetCount(); ++i)
      names << r.container->GetAt(i)->GetCategory() + '/' + r.container->GetAt(i)->GetName();
    const QString which = options.occurrence > 1 ? QStringLiteral(" (occurrence %1)").arg(options.occurrence)
                                                 : QString();
    // E.g. `object 2A has no row "Width" (occurrence 2); its rows: Geometry/Length,
    // Geometry/Angle` when no category was asked for.
    r.problem = QStringLiteral("object %1 has no row \"%2\"%3%4; its rows: %5")
                    .arg(options.handle, options.property,
                         options.category.isEmpty() ? QString() : QStringLiteral(" in \"%1\"").arg(options.category),
                         which, names.join(QStringLiteral(", ")));
  }
  return r;
}

struct SetOutcome {
  QJsonValue result = QJsonValue::Null;
  QString error;
};

// Calls the setter as the palette does: not at all for a read-only row.
SetOutcome callSetter(const OpenRow& row, const CFxVariant& value, int vertex) {
  SetOutcome out;
  const CFxRowWrite write = FxCallSet(row.object.get(), row.desc, value, FxRowContext(row.desc, vertex));
  if (write.readOnly && !write.threw) {
    out.result = double(kFxSetRefused);
    out.error = QStringLiteral("the row is read-only");
  } else if (write.threw) {
    out.error = write.message;
  } else {
    out.result = double(write.code);
  }
  return out;
}

}  // namespace

void FxSetFinalStep(const QString& key, std::function<QJsonObject()> step) {
  // A later call replaces any step still pending.
  g_finalKey = key;
  g_finalStep = std::move(step);
}

QJsonObject FxRunFinalStep() {
  // The step is moved out and the global explicitly nulled before it runs, since a moved-from
  // std::function is left in an unspecified state. This keeps it to one run even if the step
  // itself prints a report through FxPrintJson.
  const std::function<QJsonObject()> step = std::move(g_finalStep);
  g_finalStep = nullptr;
  return step ? step() : QJsonObject();
}

QJsonObject FxSaveDrawing(FxHostSession& session, const FxOptions& options, int* exitCode) {
  // With --in-place the drawing file itself is rewritten and the old one kept as "<drawing>.bak",
  // e.g. a.dxf and a.dxf.bak; otherwise it is written to saveTo with no backup.
  const QString target = options.inPlace ? options.drawing : options.saveTo;
  const FxDxfSaveResult result =
      session.SaveDxfDrawing(target, options.inPlace ? options.drawing + QStringLiteral(".bak") : QString());
  QJsonObject out{{"file", target}};
  // Only failure writes exitCode; on success the caller's value is left as it was.
  if (!result.ok()) {
    *exitCode = kFxExitRefused;
    QJsonArray refused;
    // Each refused edit goes to stderr at once and into the "refused" array of the answer.
    for (const std::string& line : result.refused) {
      FxPrintError(QStringLiteral("fxhost: not saved: %1\n").arg(QString::fromStdString(line)));
      refused.append(QString::fromStdString(line));
    }
    if (!result.error.empty()) {
      FxPrintError(QStringLiteral("fxhost: not saved: %1: %2\n").arg(target, QString::fromStdString(result.error)));
      out["error"] = QString::fromStdString(result.error);
    }
    if (!refused.isEmpty()) out["refused"] = refused;
    return out;
  }
  // E.g. "saved out.dxf: 3 LINE, 1 CIRCLE changed, 2 TEXT erased"; the erased part is left out
  // when nothing was erased.
  FxPrintError(QStringLiteral("saved %1: %2 changed%3\n")
                   .arg(target, result.changed.empty() ? QStringLiteral("none") : FxCountsText(result.changed),
                        result.erased.empty() ? QString() : QStringLiteral(", %1 erased").arg(FxCountsText(result.erased))));
  out["changed"] = countsJson(result.changed);
  out["erased"] = countsJson(result.erased);
  return out;
}

void FxPrintJson(const QJsonObject& report) {
  QJsonObject whole = report;
  // A report that already carries "error" drops the pending step unrun; any other report runs it
  // and adds its answer under g_finalKey.
  if (!report.contains(QLatin1String("error"))) {
    const QString key = g_finalKey;
    const QJsonObject final = FxRunFinalStep();
    if (!final.isEmpty()) whole[key] = final;
  } else {
    g_finalStep = nullptr;
  }
  // These are set last, so they replace any "skipped" or "drawing" member the caller put in the
  // report.
  if (!g_drawing.isEmpty()) {
    whole["skipped"] = g_skipped;
    whole["drawing"] = g_drawing;
  }
  std::string out;
  // Unlike printObjects, the whole document is built in memory first and written in one piece.
  FxJsonWriter(&out).value(whole);
  putOut(&out);
}

void FxReportDrawing(const QString& file, const FxDxfReport& report) {
  // The summary is only stored here for the JSON reports printed later; the notices below go to
  // stderr straight away.
  g_skipped = countsJson(report.skipped);
  g_drawing = QJsonObject{{"file", file},
                          {"entityRecords", report.entityRecords},
                          {"shown", int(report.entities.size())},
                          {"skippedInBlocks", countsJson(report.skippedInBlocks)},
                          {"notKept", countsJson(report.dropped)}};
  // "readInPart" appears only when the reader stopped early, with the reason it gave.
  if (!report.stopped.empty()) g_drawing["readInPart"] = QString::fromStdString(report.stopped);
  if (!report.stopped.empty())
    FxPrintError(QStringLiteral("fxhost: %1: read only in part: %2\n").arg(file, QString::fromStdString(report.stopped)));
  if (!report.skipped.empty()) FxPrintError(QStringLiteral("skipped: %1\n").arg(FxCountsText(report.skipped)));
  if (!report.skippedInBlocks.empty())
    FxPrintError(QStringLiteral("skipped in blocks: %1\n").arg(FxCountsText(report.skippedInBlocks)));
  if (!report.dropped.empty()) FxPrintError(QStringLiteral("not kept: %1\n").arg(FxCountsText(report.dropped)));
}

void FxPrint(const QString& text) { write(stdout, text); }
void FxPrint(const std::string& utf8) { write(stdout, utf8.data(), utf8.size()); }
void FxPrintError(const QString& text) { write(stderr, text); }

int FxFail(const FxOptions& options, int exitCode, const QString& why) {
  // The step is dropped here as well as in FxPrintJson because the text branch never goes through
  // FxPrintJson.
  g_finalStep = nullptr;
  if (options.json)
    printJson({{"error", why}});
  else
    FxPrintError(QStringLiteral("fxhost: %1\n").arg(why));
  return exitCode;
}

namespace {
// Every object of the sample in its order: model space first, then the
// records, styles, groups and sheet objects.
std::vector<OdDbObjectId> sampleIds(const FxHostSession& session) {
  std::vector<OdDbObjectId> ids;
  // Each sample handle is turned into an id in the session's sample order, which sets the order of
  // the report.
  for (const FxSampleObject& s : session.SampleObjects()) ids.push_back(session.Database()->getOdDbObjectId(s.handle));
  return ids;
}
}  // namespace

int FxRunShow(FxHostSession& session, const FxOptions& options) {
  FxObjectReportOptions reportOptions;
  reportOptions.listInUcs = options.listInUcs;
  reportOptions.vertex = options.vertex;
  // Without a handle every sample object is shown; with one, only that object.
  if (options.handle.isEmpty()) return printObjects(session, options, reportOptions, sampleIds(session));
  const OdDbObjectId id = session.FindObject(options.handle);
  if (id.isNull()) return FxFail(options, kFxExitUsage, QStringLiteral("no object %1").arg(options.handle));
  return printObjects(session, options, reportOptions, {id});
}

// What the palette shows with nothing selected: the rows of the current
// model viewport's record.
int FxRunNothingSelected(FxHostSession& session, const FxOptions& options) {
  FxObjectReportOptions reportOptions;
  reportOptions.listInUcs = options.listInUcs;
  return printObjects(session, options, reportOptions, {session.Database()->activeViewportId()});
}

int FxRunList(FxHostSession& session, const FxOptions& options) {
  FxObjectReportOptions reportOptions;
  reportOptions.listInUcs = options.listInUcs;
  // Listing turns off property rows and caps the output lines at options.limit.
  reportOptions.properties = false;
  reportOptions.lineLimit = options.limit;
  return printObjects(session, options, reportOptions, sampleIds(session));
}

// Works in three opens of the object: read, to check the row and parse the value against its
// current one; write, to call the setter; and read again, to report the row and the whole palette
// as they now stand.
int FxRunSet(FxHostSession& session, const FxOptions& options) {
  CFxDatabase* db = session.Database();
  const OdDbObjectId id = session.FindObject(options.handle);
  if (id.isNull())
    return FxFail(options, kFxExitUsage, QStringLiteral("no object with handle or name %1").arg(options.handle));

  FxParsedValue parsed;
  {
    const OpenRow row = openRow(id, OdDb::kForRead, options);
    if (!row.desc) return FxFail(options, kFxExitUsage, row.problem);
    const FxRow current = FxReadRow(row.object.get(), row.desc, options.vertex);
    // The parse depends on the row's kind, its custom type and its current value, so the same text
    // can parse differently on different rows.
    parsed = FxParseValue(options.value, row.desc->GetType().GetKind(), row.desc->GetType().GetCustomType(),
                          current.value, db);
    if (!parsed.ok())
      return FxFail(options, kFxExitUsage,
                    QStringLiteral("%1/%2: %3").arg(row.desc->GetCategory(), row.desc->GetName(), parsed.error));
  }

  // Messages recorded before the setter are thrown away, so the report lists only what the setter
  // showed.
  GetFxSystemServices()->TakeRecorded();
  SetOutcome outcome;
  {
    const OpenRow row = openRow(id, OdDb::kForWrite, options);
    // A row found for read but missing for write counts as a refusal, not a usage error.
    if (!row.desc) return FxFail(options, kFxExitRefused, row.problem);
    outcome = callSetter(row, parsed.value, options.vertex);
  }
  const std::vector<CFxRecordedMessage> messages = GetFxSystemServices()->TakeRecorded();

  // Opened again after the write open has closed, so the report reads the stored result; if the
  // row no longer exists, "after" is null in JSON.
  const OpenRow row = openRow(id, OdDb::kForRead, options);
  const FxRow after = row.desc ? FxReadRow(row.object.get(), row.desc, options.vertex) : FxRow();
  const std::vector<FxRow> palette = FxReadRows(row.object.get(), row.container.get(), options.vertex);
  if (options.json) {
    QJsonObject report{{"handle", QString::fromStdWString(id.getHandle().ascii().str())},
                       {"property", options.property},
                       {"result", outcome.result},
                       {"messages", messagesJson(messages)},
                       {"after", row.desc ? QJsonValue(FxPropertyJson(after, db)) : QJsonValue(QJsonValue::Null)}};
    if (!outcome.error.isEmpty()) report["error"] = outcome.error;
    QJsonArray rows;
    for (const FxRow& r : palette) rows.append(FxPropertyJson(r, db));
    report["properties"] = rows;
    printJson(report);
  } else {
    // A null result turns into 0 here, but the text shows "none" for it because isNull is checked
    // first.
    const int result = outcome.result.toInt();
    QString text = QStringLiteral("result: ") + (outcome.result.isNull() ? QStringLiteral("none") : QString::number(result));
    if (result == kFxSetApplied) text += QStringLiteral(" (applied)");
    if (result == kFxSetRefused) text += QStringLiteral(" (refused)");
    text += '\n';
    if (!outcome.error.isEmpty()) text += QStringLiteral("error: ") + outcome.error + '\n';
    text += QStringLiteral("after: ");
    std::string out;
    FxAppendUtf8(&out, text);
    if (row.desc)
      FxWritePropertyText(&out, after, FxRowText(after, db));
    else
      out += "(the row is gone)";
    // The whole palette after the edit: a change can move other rows.
    out += "\npalette after the edit:\n";
    FxWritePropertiesText(&out, palette, FxRowTexts(palette, db));
    putOut(&out);
  }
  // Only an applied setter with no error exits OK; a read-only row, for example, gives
  // kFxSetRefused and exits kFxExitRefused.
  return outcome.result.toInt() == kFxSetApplied && outcome.error.isEmpty() ? kFxExitOk : kFxExitRefused;
}

namespace {
// The objects named on the command line and the group action of the row
// `property` of the first of them; `problem` says what is missing.
struct GroupAction {
  OdArray<OdDbObjectId> ids;
  QJsonArray handles;
  OpenRow row;
  FxGroupActionMethod action = nullptr;
  int exitCode = kFxExitOk;
  QString problem;
};

// Resolves every name in order and stops at the first unknown one with a usage error. The row is
// then looked up on the first object only, through a copy of the options whose handle and property
// point at it, so openRow's problems name that object. options.objects must not be empty, since
// front() and ids[0] are read.
GroupAction findGroupAction(FxHostSession& session, const FxOptions& options, const QString& property) {
  GroupAction g;
  for (const QString& name : options.objects) {
    const OdDbObjectId id = session.FindObject(name);
    if (id.isNull()) {
      g.exitCode = kFxExitUsage;
      g.problem = QStringLiteral("no object with handle or name %1").arg(name);
      return g;
    }
    g.ids.push_back(id);
    g.handles.append(QString::fromStdWString(id.getHandle().ascii().str()));
  }
  FxOptions first = options;
  first.handle = options.objects.front();
  first.property = property;
  g.row = openRow(g.ids[0], OdDb::kForRead, first);
  if (g.row.desc) g.action = g.row.desc->GetGroupActionMethod();
  if (!g.action) {
    g.exitCode = kFxExitUsage;
    // A row that exists but has no group action gets its own message; a missing row passes on
    // openRow's problem.
    g.problem = g.row.desc ? QStringLiteral("the row \"%1\" has no group action").arg(property) : g.row.problem;
  }
  return g;
}
}  // namespace

int FxRunAdditiveArea(FxHostSession& session, const FxOptions& options) {
  const QString property = QStringLiteral("Additive area");
  const GroupAction g = findGroupAction(session, options, property);
  if (!g.action) return FxFail(options, g.exitCode, g.problem);
  // The action gets every id plus the first object's row description.
  const CFxVariant value = g.action(g.ids, g.row.desc);
  // Any result that is not a double is reported as a refusal.
  if (value.GetType() != CFxVariant::kDouble)
    return FxFail(options, kFxExitRefused, QStringLiteral("the group action gave no number"));
  if (options.json)
    printJson(QJsonObject{{"objects", g.handles}, {"action", property}, {"result", value.GetDouble()}});
  else
    FxPrint(QStringLiteral("Additive area of %1 objects: %2\n").arg(g.ids.size()).arg(value.GetDouble(), 0, 'g', 12));
  return kFxExitOk;
}

int FxRunGroupAction(FxHostSession& session, const FxOptions& options) {
  const GroupAction g = findGroupAction(session, options, options.property);
  if (!g.action) return FxFail(options, g.exitCode, g.problem);
  // Clearing first leaves only the action's own messages to report.
  GetFxSystemServices()->TakeRecorded();
  const CFxVariant value = g.action(g.ids, g.row.desc);
  const std::vector<CFxRecordedMessage> messages = GetFxSystemServices()->TakeRecorded();
  // Unlike FxRunAdditiveArea, a result that is not a number is no failure: it shows as JSON null
  // or "no value" and the exit code stays OK.
  const QJsonValue result = value.GetType() == CFxVariant::kDouble ? QJsonValue(value.GetDouble()) : QJsonValue();
  if (options.json) {
    printJson(QJsonObject{{"objects", g.handles},
                          {"action", options.property},
                          {"description", g.row.desc->GetDescription()},
                          {"result", result},
                          {"messages", messagesJson(messages)}});
    return kFxExitOk;
  }
  QString text = QStringLiteral("%1 (%2) over %3 objects: %4\n")
                     .arg(options.property, g.row.desc->GetDescription())
                     .arg(g.ids.size())
                     .arg(result.isDouble() ? QString::number(result.toDouble(), 'g', 12) : QStringLiteral("no value"));
  for (const CFxRecordedMessage& m : messages)
    text += QStringLiteral("  %1: %2\n")
                .arg(m.kind == CFxRecordedMessage::kDialog ? QStringLiteral("dialog") : QStringLiteral("message"),
                     m.text);
  FxPrint(text);
  return kFxExitOk;
}

int FxRunClasses(const FxOptions& options) {
  const std::vector<FxClassReport> classes = FxClasses();
  if (options.json)
    printJson({{"classes", FxJsonTree([&](FxJsonWriter& json) { FxWriteClassesJson(json, classes); })}});
  else
    FxPrint(FxClassesText(classes));
  return kFxExitOk;
}
