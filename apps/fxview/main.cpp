// fxview: the drawing, the Properties palette and the listing in a window,
// the module loaded as fxhost loads it.
//   fxview [--drawing F.dxf] [--select HANDLES] [--lang de] [--module M.tx] [--screenshot out.png]
// --screenshot renders the window (also with QT_QPA_PLATFORM=offscreen),
// writes the PNG and quits.
#include "MainWindow.h"
#include "Selection.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("fxview"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("The module's Properties palette over a DXF drawing."));
  parser.addHelpOption();
  const QCommandLineOption drawing(QStringLiteral("drawing"), QStringLiteral("The DXF file (the sample without)."),
                                   QStringLiteral("file"));
  const QCommandLineOption select(QStringLiteral("select"),
                                  QStringLiteral("Objects selected at the start: handles or names, comma-separated."),
                                  QStringLiteral("handles"));
  const QCommandLineOption lang(QStringLiteral("lang"), QStringLiteral("A language (de) or a .qm file."),
                                QStringLiteral("language"));
  const QCommandLineOption module(QStringLiteral("module"), QStringLiteral("The module file."), QStringLiteral("file"));
  const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                      QStringLiteral("Write the window as a PNG and quit."), QStringLiteral("png"));
  parser.addOptions({drawing, select, lang, module, screenshot});
  parser.process(app);
  QTextStream err(stderr);

  FxHostSession session;
  QString error;
  if (!session.LoadModule(parser.isSet(module) ? parser.value(module) : FxDefaultModulePath(), &error)) {
    err << "fxview: " << error << '\n';
    return 3;
  }
  FxMainWindow window(session);
  // The module is loaded again under the catalogues: its rows are translated when they are made.
  if (parser.isSet(lang) && !window.SetLanguage(parser.value(lang), &error)) {
    err << "fxview: " << error << '\n';
    return 2;
  }
  if (parser.isSet(drawing)) {
    if (!window.OpenDrawing(parser.value(drawing), &error)) {
      err << "fxview: " << parser.value(drawing) << ": " << error << '\n';
      return 4;
    }
  } else {
    window.OpenSample();
  }
  if (parser.isSet(select)) {
    std::vector<OdDbObjectId> ids;
    if (!FxResolveSelection(session, parser.value(select).split(QLatin1Char(','), Qt::SkipEmptyParts), &ids, &error)) {
      err << "fxview: " << error << '\n';
      return 2;
    }
    window.View()->SetSelection(ids);
  } else {
    window.View()->SetSelection({});
  }
  window.show();
  if (parser.isSet(screenshot)) {
    window.View()->ZoomExtents();
    if (!window.grab().save(parser.value(screenshot))) {
      err << "fxview: cannot write " << parser.value(screenshot) << '\n';
      return 1;
    }
    return 0;
  }
  return app.exec();
}
