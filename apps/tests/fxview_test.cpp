// fxview over a fixture drawing, offscreen: picking, window and crossing
// selection, editing through the palette's editor, a refusal, the German
// catalogue. `fxview_test --lang de germanCategories` runs with the German
// catalogue installed before the module loads.
#include "MainWindow.h"

#include "DbClasses.h"
#include "FxDxfDrawing.h"

#include <QApplication>
#include <QComboBox>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {
const char* g_language = nullptr;
}

class FxViewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<FxHostSession> m_session;
  std::unique_ptr<FxMainWindow> m_window;

  FxDrawingView* view() const { return m_window->View(); }
  FxPalettePanel* palette() const { return m_window->Palette(); }
  OdDbObjectId object(const char* handle) const { return m_session->FindObject(QString::fromLatin1(handle)); }
  QPoint at(double x, double y) const { return view()->mapFromScene(QPointF(x, y)); }
  OdDbCirclePtr circle(const char* handle) const { return OdDbCircle::cast(object(handle).openObject().get()); }
  // The view point of a circle's rightmost point.
  QPoint edge(const char* handle) const {
    OdDbCirclePtr c = circle(handle);
    return at(c->center().x + c->radius(), c->center().y);
  }
  QString shown(const char* row) const {
    QTreeWidgetItem* item = palette()->RowItem(QString::fromLatin1(row));
    return item ? item->text(1) : QStringLiteral("<no row>");
  }
  void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mousePress(view()->viewport(), Qt::LeftButton, modifiers, from);
    QTest::mouseMove(view()->viewport(), (from + to) / 2);
    QTest::mouseMove(view()->viewport(), to);
    QTest::mouseRelease(view()->viewport(), Qt::LeftButton, modifiers, to);
  }

 private slots:
  void initTestCase() {
    m_session = std::make_unique<FxHostSession>();
    QString error;
    QVERIFY2(m_session->LoadModule(FxDefaultModulePath(), &error), qPrintable(error));
    m_window = std::make_unique<FxMainWindow>(*m_session);
    QVERIFY2(m_window->OpenDrawing(QStringLiteral(KESTRELON_TEST_DATA "/dxf_kinds_mm.dxf"), &error), qPrintable(error));
    palette()->SetShowMessages(false);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The circles A2 (centre 20,20, radius 2.5) and A3 (-20,30) in view.
    view()->fitInView(QRectF(-30, 10, 60, 30), Qt::KeepAspectRatio);
  }

  void init() { view()->SetSelection({}); }

  void aClickPicksTheObjectAndShowsItsRowsAndListing() {
    // Within the pick distance of the outline.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, edge("A2") + QPoint(2, 0));
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A2")});
    QTreeWidgetItem* radius = palette()->RowItem(QStringLiteral("Radius"));
    QVERIFY(radius);
    QCOMPARE(radius->text(1), QStringLiteral("2.500"));
    QVERIFY(!radius->icon(0).isNull());
    QVERIFY(m_window->Listing()->toPlainText().contains(QStringLiteral("Radius")));

    // Shift adds the second circle: the rows they differ in vary.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, edge("A3"));
    QCOMPARE(view()->Selection(), (std::vector<OdDbObjectId>{object("A2"), object("A3")}));
    QCOMPARE(shown("Center X"), CFxSelectionPalette::VariesText());
    QCOMPARE(shown("Center Z"), QStringLiteral("0.000"));
    // Shift on a selected one takes it out; Escape clears.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::ShiftModifier, edge("A3"));
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A2")});
    QTest::keyClick(view(), Qt::Key_Escape);
    QVERIFY(view()->Selection().empty());
    // Far from every outline a click picks nothing.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, at(20, 20));
    QVERIFY(view()->Selection().empty());
  }

  void aWindowSelectsWhatIsInsideACrossingWhatItCuts() {
    // Around the whole circle, left to right.
    drag(at(17, 17), at(23, 23));
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A2")});
    // Over its right half only: inside takes nothing, crossing takes it.
    drag(at(21, 17), at(23, 23));
    QVERIFY(view()->Selection().empty());
    drag(at(23, 23), at(21, 17));
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A2")});
  }

  void anEditThroughTheEditorMovesTheObjectAndItsDrawing() {
    view()->SetSelection({object("A3")});
    QTreeWidgetItem* centerY = palette()->RowItem(QStringLiteral("Center Y"));
    QVERIFY(centerY);
    palette()->editItem(centerY, 1);
    auto* editor = palette()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("35"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(circle("A3")->center().y, 35.0);
    QCOMPARE(shown("Center Y"), QStringLiteral("35.000"));
    // The drawing follows: the circle is picked where it now is.
    view()->SetSelection({});
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, edge("A3"));
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A3")});

    // A colour from the list of swatches: the circle turns red, and so does its outline.
    QTreeWidgetItem* color = palette()->RowItem(QStringLiteral("LineColor"));
    QVERIFY(color);
    palette()->editItem(color, 1);
    auto* colors = palette()->viewport()->findChild<QComboBox*>();
    QVERIFY(colors);
    QVERIFY(!colors->itemIcon(colors->findText(QStringLiteral("Red"))).isNull());
    colors->setCurrentText(QStringLiteral("Red"));
    QTest::keyClick(colors, Qt::Key_Return);
    QTRY_COMPARE(int(circle("A3")->color().colorIndex()), 1);
    view()->SetSelection({});
    const QGraphicsItem* drawn = view()->itemAt(edge("A3"));
    QVERIFY(drawn && drawn->type() == FxEntityItem::Type);
    QCOMPARE(static_cast<const FxEntityItem*>(drawn)->pen().color(), QColor(255, 0, 0));
  }

  // The arc 95 of the block DOOR edited through the palette (it is no
  // object of the model): the insert D9 of the block, twice its size, is
  // drawn anew with the smaller arc, the arc still selected.
  void anEditOfABlocksContentsRedrawsItsInserts() {
    auto drawnBounds = [this] {
      for (QGraphicsItem* item : view()->scene()->items())
        if (item->type() == FxEntityItem::Type && static_cast<FxEntityItem*>(item)->Id() == object("D9"))
          return item->boundingRect();
      return QRectF();
    };
    const QRectF before = drawnBounds();
    QVERIFY(!before.isEmpty());
    view()->SetSelection({object("95")});
    QVERIFY(palette()->Edit(palette()->Palette()->Find(QStringLiteral("Radius")), QStringLiteral("5")));
    const std::unique_ptr<FxEntityItem> fresh(FxMakeItem(object("D9")));
    QCOMPARE(drawnBounds(), fresh->boundingRect());
    QVERIFY(drawnBounds() != before);
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("95")});
    QVERIFY(palette()->Edit(palette()->Palette()->Find(QStringLiteral("Radius")), QStringLiteral("10")));
    QCOMPARE(drawnBounds(), before);
  }

  // The Language menu loads the module anew under the German catalogue: the
  // rows come in German, the edit made before stays, and so does the
  // selection; English brings the module's own names back.
  void theLanguageMenuSwitchesTheRowsKeepingTheDrawing() {
    if (g_language) QSKIP("run without --lang");
    view()->SetSelection({object("A2")});
    QVERIFY(palette()->Edit(palette()->Palette()->Find(QStringLiteral("Radius")), QStringLiteral("3")));
    auto* german = m_window->findChild<QAction*>(QStringLiteral("language_de"));
    QVERIFY(german);
    german->trigger();
    QVERIFY(german->isChecked());
    QVERIFY(!palette()->findItems(QStringLiteral("Allgemein"), Qt::MatchExactly).isEmpty());
    QVERIFY(palette()->findItems(QStringLiteral("General"), Qt::MatchExactly).isEmpty());
    QCOMPARE(view()->Selection(), std::vector<OdDbObjectId>{object("A2")});
    QCOMPARE(circle("A2")->radius(), 3.0);
    QCOMPARE(shown("Radius"), QStringLiteral("3.000"));

    m_window->findChild<QAction*>(QStringLiteral("language_en"))->trigger();
    QVERIFY(!palette()->findItems(QStringLiteral("General"), Qt::MatchExactly).isEmpty());
    QVERIFY(palette()->Edit(palette()->Palette()->Find(QStringLiteral("Radius")), QStringLiteral("2.5")));
  }

  void aRefusedValueShowsTheModulesMessageAndChangesNothing() {
    view()->SetSelection({object("D9")});
    const int row = palette()->Palette()->Find(QStringLiteral("Scale X"));
    QVERIFY(row >= 0);
    const QString before = shown("Scale X");
    QString message, title;
    QVERIFY(!palette()->Edit(row, QStringLiteral("0"), &message, &title));
    QCOMPARE(message, QStringLiteral("Value must be non-zero"));
    QCOMPARE(title, QStringLiteral("Error"));
    QCOMPARE(shown("Scale X"), before);
    OdDbBlockReferencePtr ref = OdDbBlockReference::cast(object("D9").openObject().get());
    QVERIFY(ref->scaleFactors().sx != 0);
  }

  // A bulge is the tangent of a quarter of the sweep: the arc ends at q and
  // its middle stands off the chord by the sagitta, bulge times half the
  // chord, right of p to q for a positive bulge, left for a negative one.
  void bulgesTurnAsTheirSignSays_data() {
    QTest::addColumn<double>("bulge");
    for (double bulge : {0.25, 1.0, 2.414, -0.5, -3.0}) QTest::newRow(qPrintable(QString::number(bulge))) << bulge;
  }
  void bulgesTurnAsTheirSignSays() {
    QFETCH(double, bulge);
    const OdGePoint3d p(1, 1, 0), q(5, 1, 0);
    const std::vector<OdGePoint3d> arc = FxBulgePoints(p, q, bulge);
    QVERIFY(arc.size() > 2);
    QCOMPARE(arc.back(), q);
    // Furthest from the chord, signed: below it (y < 1) is right of p to q.
    double furthest = 0;
    for (const OdGePoint3d& point : arc)
      if (std::abs(point.y - 1) > std::abs(furthest)) furthest = point.y - 1;
    QVERIFY2(std::abs(furthest + bulge * 2) < 0.05, qPrintable(QStringLiteral("stands off %1").arg(furthest)));
  }

  // On a dark palette the rows show the module's dark SVG icons, drawn by
  // Qt SVG; on a light one (and back on it) its light PNG icons.
  void aDarkPaletteShowsTheDarkIcons() {
#ifndef FXVIEW_SVG_ICONS
    QSKIP("built without Qt SVG");
#endif
    view()->SetSelection({object("A2")});
    auto shownIcon = [this] { return palette()->RowItem(QStringLiteral("Radius"))->icon(0).pixmap(16, 16).toImage(); };
    const CFxMergedRow& row = palette()->Palette()->Rows()[size_t(palette()->Palette()->Find(QStringLiteral("Radius")))];
    const QImage light = QIcon(row.desc->GetIcon()).pixmap(16, 16).toImage();
    QVERIFY(!light.isNull());
    QCOMPARE(shownIcon(), light);

    const QPalette before = palette()->palette();
    QPalette dark = before;
    dark.setColor(QPalette::Base, QColor(37, 37, 38));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    palette()->setPalette(dark);
    const QImage shown = shownIcon();
    palette()->setPalette(before);
    QVERIFY(!shown.isNull());
    QVERIFY(shown != light);
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) drawn += qAlpha(shown.pixel(x, y)) > 0;
    QVERIFY(drawn > 10);
    QCOMPARE(shownIcon(), light);
  }

  // Polylines with widths are bands, filled: the light polyline A7 (widths
  // 0.1 to 0.3) and the heavy A9 (0.2 to 0.4) along a bulge of 0.5 from x to
  // x + 5 at y 40, the closed A8 of constant width 0.25. Across the centre
  // line where the table says, a point within half the width is on the band,
  // one beyond it is as far off the band's edge, the inside of A8 is not filled.
  void widePolylinesAreFilledBands_data() {
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QPointF>("centre");  // on the centre line
    QTest::addColumn<double>("half");     // half the width there
    // The bulges' arcs stand 1.25 below the chord at its middle, where the width is halfway.
    QTest::newRow("light, widths per segment") << "A7" << QPointF(2.5, 38.75) << 0.1;
    QTest::newRow("heavy, widths per vertex") << "A9" << QPointF(22.5, 38.75) << 0.15;
    QTest::newRow("light, constant width") << "A8" << QPointF(12.5, 40) << 0.125;
  }
  void widePolylinesAreFilledBands() {
    QFETCH(QString, handle);
    QFETCH(QPointF, centre);
    QFETCH(double, half);
    const std::unique_ptr<FxEntityItem> item(FxMakeItem(m_session->FindObject(handle)));
    QVERIFY(item);
    QVERIFY(item->Filled());
    const QPointF up(0, 1);
    QCOMPARE(item->DistanceTo(centre + up * (0.8 * half)), 0.0);
    QCOMPARE(item->DistanceTo(centre - up * (0.8 * half)), 0.0);
    QVERIFY(std::abs(item->DistanceTo(centre + up * (half + 0.05)) - 0.05) < 0.005);
    QVERIFY(std::abs(item->DistanceTo(centre - up * (half + 1)) - 1) < 0.005);
  }

  // The ANSI31 hatch 14E over half a disk (centre 25,130, radius 5), turned
  // by 15 degrees: besides its outline, the pattern's lines at 45 degrees
  // turned with it, each cut at the boundary.
  void aPatternHatchIsDrawnAsItsLinesInsideTheLoop() {
    const std::unique_ptr<FxEntityItem> item(FxMakeItem(object("14E")));
    QVERIFY(item);
    QVERIFY(!item->Filled());
    const QList<QPolygonF>& drawn = item->Outline();
    QVERIFY(drawn.size() > 2);
    auto inside = [](const QPointF& p) { return p.y() > 130 - 1e-6 && std::hypot(p.x() - 25, p.y() - 130) < 5 + 1e-6; };
    for (int i = 1; i < drawn.size(); ++i) {
      const QPolygonF& line = drawn[i];
      QCOMPARE(line.size(), 2);
      QVERIFY(inside(line[0]) && inside(line[1]));
      const double degrees = std::atan2(line[1].y() - line[0].y(), line[1].x() - line[0].x()) * 180 / M_PI;
      QVERIFY2(std::abs(std::remainder(degrees - 60, 180)) < 1e-6, qPrintable(QString::number(degrees)));
    }
    // Each ends on the boundary: on the diameter or on the arc.
    auto onBoundary = [](const QPointF& p) {
      return std::abs(p.y() - 130) < 1e-6 || std::abs(std::hypot(p.x() - 25, p.y() - 130) - 5) < 0.05;
    };
    for (int i = 1; i < drawn.size(); ++i) QVERIFY(onBoundary(drawn[i][0]) && onBoundary(drawn[i][1]));
  }

  void germanCategories() {
    if (!g_language) QSKIP("run with --lang de");
    view()->SetSelection({object("A2")});
    QVERIFY(!palette()->findItems(QStringLiteral("Allgemein"), Qt::MatchExactly).isEmpty());
    QVERIFY(!palette()->findItems(QStringLiteral("Geometrie"), Qt::MatchExactly).isEmpty());
  }

  // Save as writes the edit made through the palette into a new file that the
  // DXF reader reads it back from; a second save is measured against the
  // first; a save the file cannot hold shows why and writes nothing. It
  // leaves an edit no file can hold: the sample is opened at its end.
  void saveAsWritesThePalettesEditsAndARefusalWritesNothing() {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.dxf"));
    QVERIFY(m_window->SaveAction()->isEnabled() && m_window->SaveAsAction()->isEnabled());
    const auto readBack = [](const QString& file, const char* handle) {
      CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
      const FxDxfReport report = FxReadDxfFile(file, db.get());
      OdDbObjectPtr object = db->getOdDbObjectId(OdDbHandle(QString::fromLatin1(handle).toULongLong(nullptr, 16)))
                                 .openObject();
      return std::make_pair(report.error, OdDbCirclePtr(OdDbCircle::cast(object.get())));
    };
    const auto edit = [this](const char* handle, const char* row, const char* value) {
      view()->SetSelection({object(handle)});
      const int at = palette()->Palette()->Find(QString::fromLatin1(row));
      QVERIFY(at >= 0);
      QString message;
      QVERIFY2(palette()->Edit(at, QString::fromLatin1(value), &message), qPrintable(message));
    };
    const QString status0 = m_window->statusBar()->currentMessage();

    edit("A2", "Radius", "6.5");
    QVERIFY(m_window->SaveAs(out));
    auto [error, saved] = readBack(out, "A2");
    QCOMPARE(QString::fromStdString(error), QString());
    QVERIFY(saved.get());
    QCOMPARE(saved->radius(), 6.5);
    QVERIFY(m_window->statusBar()->currentMessage() != status0);
    QCOMPARE(m_window->windowFilePath(), out);

    // Save writes into the file saved last, and only what changed since.
    edit("A2", "Radius", "7.25");
    QVERIFY(m_window->Save());
    if (!g_language)
      QCOMPARE(m_window->statusBar()->currentMessage(), QStringLiteral("Saved %1: 1 CIRCLE changed").arg(out));
    QCOMPARE(readBack(out, "A2").second->radius(), 7.25);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();

    // A hyperlink has no group in a DXF record: refused, by handle, in a box.
    edit("A2", "Hyperlink", "https://example.invalid");
    const QString refused = dir.filePath(QStringLiteral("refused.dxf"));
    QVERIFY(!m_window->SaveAs(refused));
    QVERIFY(!QFile::exists(refused));
    auto* box = m_window->findChild<QMessageBox*>(QStringLiteral("notSaved"));
    QVERIFY(box);
    QVERIFY2(box->informativeText().contains(QStringLiteral("A2 (CIRCLE)")), qPrintable(box->informativeText()));
    QVERIFY(!m_window->Save());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.dxf")});
    for (QMessageBox* shown : m_window->findChildren<QMessageBox*>(QStringLiteral("notSaved"))) shown->close();
    QTRY_VERIFY(!m_window->findChild<QMessageBox*>(QStringLiteral("notSaved")));

    // The sample drawing has no file to patch.
    m_window->OpenSample();
    QVERIFY(!m_window->SaveAction()->isEnabled() && !m_window->SaveAsAction()->isEnabled());
    QVERIFY(!m_window->SaveAs(refused));
  }

  // Last, as it opens the sample: with the sheet shown and nothing selected
  // the palette shows the sheet's overall viewport, as a host on the sheet
  // does; back on the model, its current viewport record.
  void theSheetShownIsWhereTheUserWorks() {
    if (g_language) QSKIP("run without --lang");
    m_window->OpenSample();
    auto menuAction = [this](const QString& text) {
      for (QAction* action : m_window->findChildren<QAction*>())
        if (action->text() == text) return action;
      return static_cast<QAction*>(nullptr);
    };
    auto shownObject = [this] {
      const std::vector<OdDbObjectId>& shown = palette()->Palette()->Selection();
      return shown.size() == 1 ? shown.front().openObject() : OdDbObjectPtr();
    };
    menuAction(QStringLiteral("&Sheet"))->trigger();
    OdDbObjectPtr sheetState = shownObject();
    QVERIFY(OdDbViewport::cast(sheetState.get()).get());
    QCOMPARE(sheetState->ownerId(), m_session->Database()->getPaperSpaceId());
    QVERIFY(palette()->RowItem(QStringLiteral("Center X")));
    menuAction(QStringLiteral("&Model"))->trigger();
    QVERIFY(OdDbViewportTableRecord::cast(shownObject().get()).get());
  }

  void cleanupTestCase() {
    m_window.reset();
    m_session.reset();
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QStringList args = app.arguments();
  QTranslator translators[2];
  const int lang = args.indexOf(QStringLiteral("--lang"));
  if (lang >= 0 && lang + 1 < args.size()) {
    static QByteArray language = args[lang + 1].toLatin1();
    g_language = language.constData();
    if (!FxLoadTranslation(translators, args[lang + 1])) return 2;
    for (QTranslator& translator : translators)
      if (!translator.isEmpty()) app.installTranslator(&translator);
    args.erase(args.begin() + lang, args.begin() + lang + 2);
  }
  FxViewTest test;
  return QTest::qExec(&test, args);
}

#include "fxview_test.moc"
