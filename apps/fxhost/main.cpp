// fxhost: a command-line host for the Kestrelon module. It loads the module
// as the CAD host does and shows, or edits, what the Properties palette and
// the object listing show for the objects of a built-in drawing.
#include "Commands.h"
#include "Readout.h"
#include "Selection.h"

#include "FxSystemServices.h"
#include "FxTableSelection.h"

#include "DbTable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <unistd.h>

namespace {

QString messageText(const CFxRecordedMessage& m) {
  if (m.kind == CFxRecordedMessage::kCommandLine) return m.text + '\n';
  const QString title = m.title.isEmpty() ? QStringLiteral("Message") : m.title;
  return QStringLiteral("[%1] %2\n").arg(title, m.text);
}

// Message boxes and command-line output as they happen; with --json they go
// to stderr so that stdout stays one JSON document.
void listenToMessages(bool json) {
  GetFxSystemServices()->SetListener(
      [json](const CFxRecordedMessage& m) { json ? FxPrintError(messageText(m)) : FxPrint(messageText(m)); });
}

int command(FxHostSession& session, const FxOptions& options) {
  if (!options.select.isEmpty()) return FxRunSelection(session, options);
  switch (options.command) {
    case FxOptions::kList: return FxRunList(session, options);
    case FxOptions::kSet: return FxRunSet(session, options);
    case FxOptions::kArea: return FxRunAdditiveArea(session, options);
    case FxOptions::kAction: return FxRunGroupAction(session, options);
    case FxOptions::kNothingSelected: return FxRunNothingSelected(session, options);
    default: return FxRunShow(session, options);
  }
}

int run(const FxOptions& options) {
  FxHostSession session;
  QString error;
  const QString modulePath = options.modulePath.isEmpty() ? FxDefaultModulePath() : options.modulePath;
  if (!session.LoadModule(modulePath, &error)) return FxFail(options, kFxExitNoModule, error);
  if (options.drawing.isEmpty()) {
    if (options.command == FxOptions::kClasses) return FxRunClasses(options);
    session.OpenSampleDrawing();
  } else {
    const bool saving = options.inPlace || !options.saveTo.isEmpty();
    if (!session.OpenDxfDrawing(options.drawing, &error, options.progress, saving))
      return FxFail(options, kFxExitBadDrawing, QStringLiteral("%1: %2").arg(options.drawing, error));
    FxReportDrawing(options.drawing, session.DxfReport());
  }
  if (options.command == FxOptions::kClasses) return FxRunClasses(options);

  if (options.hasUcs) session.RotateUcs(options.ucsDegrees);
  CFxDatabase* db = session.Database();
  if (options.linearUnits > 0) db->setLUNITS(options.linearUnits);
  if (options.angularUnits >= 0) db->setAUNITS(options.angularUnits);
  if (options.precision >= 0) db->setLUPREC(options.precision);
  if ((options.onSheet || options.insideViewport > 0) &&
      !session.EnterLayout(QStringLiteral("Sheet1"), options.insideViewport))
    return FxFail(options, kFxExitUsage, QStringLiteral("Sheet1 has no viewport number %1").arg(options.insideViewport));
  if (options.hasCells) {
    // The host's table editor with those cells selected on the table.
    const OdDbObjectId id = session.FindObject(options.handle);
    OdDbObjectPtr object = id.openObject();
    if (OdDbTable::cast(object.get()).isNull())
      return FxFail(options, kFxExitUsage, QStringLiteral("--cells needs a table: %1").arg(options.handle));
    CFxTableSelection::instance()->Select(
        id, CFxCellRange{options.cells[0], options.cells[1], options.cells[2], options.cells[3]});
  }
  // The drawing is saved once the command is done (in its JSON report).
  int saved = kFxExitOk;
  if (session.Saver())
    FxSetFinalStep(QStringLiteral("saved"), [&]() { return FxSaveDrawing(session, options, &saved); });
  const int code = command(session, options);
  if (code == kFxExitOk) FxRunFinalStep();
  FxSetFinalStep(QString(), nullptr);
  return code != kFxExitOk ? code : saved;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  FxOptions options;
  QString error;
  if (!FxParseOptions(app.arguments().mid(1), &options, &error)) {
    FxPrintError(QStringLiteral("fxhost: %1\n(fxhost --help shows the usage)\n").arg(error));
    return kFxExitUsage;
  }
  if (options.help) {
    FxPrint(FxUsage());
    return kFxExitOk;
  }
  QTranslator translators[2];
  if (!options.language.isEmpty()) {
    if (!FxLoadTranslation(translators, options.language))
      return FxFail(options, kFxExitUsage, QStringLiteral("cannot load the translation %1").arg(options.language));
    for (QTranslator& translator : translators)
      if (!translator.isEmpty()) app.installTranslator(&translator);
  }

  // A person waiting at a terminal on a large drawing sees that it goes on.
  constexpr qint64 kLargeDrawing = 4 << 20;
  if (!options.drawing.isEmpty() && isatty(STDERR_FILENO) && QFileInfo(options.drawing).size() >= kLargeDrawing)
    options.progress = true;
  listenToMessages(options.json);
  int code = kFxExitOk;
  try {
    code = run(options);
  } catch (const OdError& e) {
    code = FxFail(options, kFxExitRefused, QStringLiteral("the module threw: %1").arg(FxErrorText(e)));
  } catch (const std::exception& e) {
    code =
        FxFail(options, kFxExitRefused, QStringLiteral("the module threw: %1").arg(QString::fromLocal8Bit(e.what())));
  }
  GetFxSystemServices()->SetListener(nullptr);
  return code;
}
