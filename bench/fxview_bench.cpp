// fxview over a large drawing: opening and drawing 100,000 entities (the
// items made, then the whole view painted once), and a window selection of
// 10,000 of them with the merged palette, the object list and the listing
// shown.
#include "MainWindow.h"

#include "DbClasses.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kColumns = 400;
constexpr double kCell = 20, kLeft = 100000;

// Five kinds in turn, each within 8 units in its 20-unit cell of a grid 400 cells wide,
// right of everything the sample holds: 25 rows are 10,000 entities.
void AddGrid(OdDbDatabase* db, int count) {
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject(OdDb::kForWrite).get());
  for (int i = 0; i < count; ++i) {
    const double x = kLeft + (i % kColumns) * kCell, y = (i / kColumns) * kCell;
    OdDbEntityPtr entity;
    switch (i % 5) {
      case 0: {
        OdDbLinePtr line(new OdDbLine, kOdRxObjAttach);
        line->setStartPoint(OdGePoint3d(x, y, 0));
        line->setEndPoint(OdGePoint3d(x + 8, y + 8, 0));
        entity = line;
        break;
      }
      case 1: {
        OdDbCirclePtr circle(new OdDbCircle, kOdRxObjAttach);
        circle->setCenter(OdGePoint3d(x + 4, y + 4, 0));
        circle->setRadius(3);
        entity = circle;
        break;
      }
      case 2: {
        OdDbArcPtr arc(new OdDbArc, kOdRxObjAttach);
        arc->setCenter(OdGePoint3d(x + 4, y + 4, 0));
        arc->setRadius(3);
        arc->setStartAngle(0.3);
        arc->setEndAngle(2.8);
        entity = arc;
        break;
      }
      case 3: {
        OdDbPolylinePtr polyline(new OdDbPolyline, kOdRxObjAttach);
        polyline->addVertexAt(0, OdGePoint2d(x, y), -0.4);
        polyline->addVertexAt(1, OdGePoint2d(x + 8, y));
        polyline->addVertexAt(2, OdGePoint2d(x + 8, y + 8));
        entity = polyline;
        break;
      }
      default: {
        OdDbTextPtr text(new OdDbText, kOdRxObjAttach);
        text->setPosition(OdGePoint3d(x, y, 0));
        text->setHeight(2);
        text->setTextString(OdString(L"Room"));
        entity = text;
        break;
      }
    }
    entity->setDatabaseDefaults(db);
    space->appendOdDbEntity(entity.get());
  }
}

struct Fixture {
  FxHostSession session;
  std::unique_ptr<FxMainWindow> window;
  bool ok = false;
  explicit Fixture(int count) {
    QString error;
    if (!session.LoadModule(FxDefaultModulePath(), &error)) return;
    session.OpenSampleDrawing();
    AddGrid(session.Database(), count);
    window = std::make_unique<FxMainWindow>(session);
    window->resize(1600, 1000);
    // Shown (offscreen), so that the view has its size: window selections are pixels.
    window->show();
    QCoreApplication::processEvents();
    ok = true;
  }
};

void BM_OpenAndDraw(benchmark::State& state) {
  Fixture fixture(int(state.range(0)));
  if (!fixture.ok) return state.SkipWithError("the module does not load");
  FxDrawingView* view = fixture.window->View();
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    view->Show(fixture.session.Database()->getModelSpaceId());
    QPainter painter(&image);
    view->scene()->render(&painter);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenAndDraw)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 25 rows of the grid in a window dragged left to right: 10,000 entities,
// then the palette over them, the object list and the listing.
void BM_WindowSelect(benchmark::State& state) {
  Fixture fixture(100000);
  if (!fixture.ok) return state.SkipWithError("the module does not load");
  FxDrawingView* view = fixture.window->View();
  view->Show(fixture.session.Database()->getModelSpaceId());
  // Half the gap between cells around the 25 rows: the window is pixels, not units.
  const QRectF rows(kLeft - 6, -6, kColumns * kCell, 25 * kCell);
  view->fitInView(rows, Qt::KeepAspectRatio);
  const QPoint from = view->mapFromScene(rows.bottomLeft()), to = view->mapFromScene(rows.topRight());
  size_t selected = 0;
  for (auto _ : state) {
    view->SetSelection({});
    std::vector<OdDbObjectId> ids = view->WindowSelect(from, to);
    selected = ids.size();
    view->SetSelection(std::move(ids));
  }
  state.counters["selected"] = double(selected);
  state.counters["palette rows"] = double(fixture.window->Palette()->Palette()->Rows().size());
}
BENCHMARK(BM_WindowSelect)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
