// fxview over a fixture drawing, offscreen: picking, window and crossing
// selection, editing through the palette's editor, a refusal, the German
// catalogue. `fxview_test --lang de germanCategories` runs with the German
// catalogue installed before the module loads.
#include "MainWindow.h"

#include "DbClasses.h"

#include <QApplication>
#include <QComboBox>
#include <QAction>
#include <QLineEdit>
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

  void germanCategories() {
    if (!g_language) QSKIP("run with --lang de");
    view()->SetSelection({object("A2")});
    QVERIFY(!palette()->findItems(QStringLiteral("Allgemein"), Qt::MatchExactly).isEmpty());
    QVERIFY(!palette()->findItems(QStringLiteral("Geometrie"), Qt::MatchExactly).isEmpty());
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
