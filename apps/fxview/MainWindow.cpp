#include "MainWindow.h"

#include "Readout.h"

#include "DbClasses.h"

#include <QApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <functional>

namespace {

QString Counts(const std::map<std::string, int>& counts) {
  QStringList parts;
  for (const auto& [kind, count] : counts) parts << QStringLiteral("%1 %2").arg(count).arg(QString::fromStdString(kind));
  return parts.join(QStringLiteral(", "));
}

}  // namespace

FxMainWindow::FxMainWindow(FxHostSession& session, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_view(new FxDrawingView), m_palette(new FxPalettePanel),
      m_listing(new QPlainTextEdit), m_objects(new QListWidget) {
  setCentralWidget(m_view);
  auto* paletteDock = new QDockWidget(tr("Properties"), this);
  paletteDock->setObjectName(QStringLiteral("properties"));
  paletteDock->setWidget(m_palette);
  addDockWidget(Qt::LeftDockWidgetArea, paletteDock);
  auto* listingDock = new QDockWidget(tr("Listing"), this);
  listingDock->setObjectName(QStringLiteral("listing"));
  m_listing->setReadOnly(true);
  m_listing->setLineWrapMode(QPlainTextEdit::NoWrap);
  m_listing->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  listingDock->setWidget(m_listing);
  addDockWidget(Qt::BottomDockWidgetArea, listingDock);
  auto* objectsDock = new QDockWidget(tr("Objects"), this);
  objectsDock->setObjectName(QStringLiteral("objects"));
  m_objects->setSelectionMode(QAbstractItemView::ExtendedSelection);
  objectsDock->setWidget(m_objects);
  addDockWidget(Qt::RightDockWidgetArea, objectsDock);
  m_palette->setMinimumWidth(380);
  resize(1400, 860);
  connect(m_objects, &QListWidget::itemSelectionChanged, this, &FxMainWindow::ObjectsChosen);

  connect(m_view, &FxDrawingView::selectionChanged, this, &FxMainWindow::SelectionChanged);
  connect(m_palette, &FxPalettePanel::edited, this, &FxMainWindow::Redraw);
  BuildMenus();
}

bool FxMainWindow::OpenDrawing(const QString& file, QString* error) {
  if (!m_session.OpenDxfDrawing(file, error)) return false;
  const FxDxfReport& report = m_session.DxfReport();
  QString status = tr("%1: %2 entities shown").arg(file).arg(report.entities.size());
  if (!report.skipped.empty()) status += tr("; skipped: %1").arg(Counts(report.skipped));
  if (!report.stopped.empty()) status += tr("; read in part: %1").arg(QString::fromStdString(report.stopped));
  Shown(status);
  return true;
}

void FxMainWindow::OpenSample() {
  m_session.OpenSampleDrawing();
  Shown(tr("The sample drawing"));
}

void FxMainWindow::Shown(const QString& what) {
  m_space = m_session.Database()->getModelSpaceId();
  std::vector<OdDbObjectId> undrawn;
  m_view->Show(m_space, &undrawn);
  m_view->ZoomExtents();
  FillObjectList();
  m_view->SetSelection({});
  statusBar()->showMessage(
      undrawn.empty() ? what : tr("%1; %2 without a drawing (in the object list)").arg(what).arg(undrawn.size()));
}

void FxMainWindow::ShowSpace(bool sheet) {
  OdDbDatabase* db = m_session.Database();
  m_space = sheet ? db->getPaperSpaceId() : db->getModelSpaceId();
  m_view->Show(m_space);
  m_view->ZoomExtents();
  FillObjectList();
  m_view->SetSelection({});
}

void FxMainWindow::SelectionChanged() {
  m_palette->ShowSelection(m_view->Selection(), m_session.Database());
  ShowListing();
  // The object list follows the view without choosing again.
  const QSignalBlocker quiet(m_objects);
  m_objects->clearSelection();
  for (const OdDbObjectId& id : m_view->Selection()) {
    auto at = m_objectItems.find(OdUInt64(id.getHandle()));
    if (at != m_objectItems.end()) at->second->setSelected(true);
  }
}

void FxMainWindow::FillObjectList() {
  const QSignalBlocker quiet(m_objects);
  m_objects->clear();
  m_objectItems.clear();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(m_space.openObject().get());
  if (space.isNull()) return;
  for (const OdDbObjectId& id : space->entityIds()) {
    OdDbObjectPtr object = id.openObject();
    if (object.isNull()) continue;
    const QString handle = FxFromOd(id.getHandle().ascii());
    auto* item = new QListWidgetItem(QStringLiteral("%1 %2").arg(handle, FxFromOd(object->isA()->name())));
    item->setData(Qt::UserRole, handle);
    m_objects->addItem(item);
    m_objectItems[OdUInt64(id.getHandle())] = item;
  }
}

void FxMainWindow::ObjectsChosen() {
  std::vector<OdDbObjectId> ids;
  for (QListWidgetItem* item : m_objects->selectedItems()) {
    const OdDbObjectId id = m_session.FindObject(item->data(Qt::UserRole).toString());
    if (!id.isNull()) ids.push_back(id);
  }
  m_view->SetSelection(std::move(ids));
}

void FxMainWindow::Redraw() {
  m_view->Redraw(m_view->Selection());
  ShowListing();
}

void FxMainWindow::ShowListing() {
  // The listing of a large selection stops after the first objects, as a
  // window of text a person reads.
  constexpr size_t kListed = 50;
  const std::vector<OdDbObjectId>& selection = m_view->Selection();
  QString text;
  for (size_t i = 0; i < selection.size() && i < kListed; ++i) {
    const OdDbObjectId& id = selection[i];
    OdDbObjectPtr object = id.openObject();
    if (object.isNull()) continue;
    const FxListing listing = FxListObject(object.get(), m_session.Database(), 0);
    for (const CFxInfoLine& line : listing.lines)
      text += line.bare ? line.value + QLatin1Char('\n') : QStringLiteral("%1: %2\n").arg(line.label, line.value);
    if (!listing.error.isEmpty()) text += listing.error + QLatin1Char('\n');
    text += QLatin1Char('\n');
  }
  if (selection.size() > kListed) text += tr("(%1 more objects selected)\n").arg(selection.size() - kListed);
  m_listing->setPlainText(text);
}

void FxMainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addAction(tr("&Open DXF..."), this, [this] {
    const QString name = QFileDialog::getOpenFileName(this, tr("Open a drawing"), QString(), tr("DXF drawings (*.dxf)"));
    QString error;
    if (!name.isEmpty() && !OpenDrawing(name, &error)) QMessageBox::warning(this, tr("Open"), error);
  }, QKeySequence::Open);
  file->addAction(tr("&Sample drawing"), this, [this] { OpenSample(); });
  file->addSeparator();
  file->addAction(tr("&Quit"), qApp, &QApplication::quit, QKeySequence::Quit);

  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->addAction(tr("Zoom &extents"), m_view, &FxDrawingView::ZoomExtents, QKeySequence(Qt::Key_Home));
  view->addSeparator();
  view->addAction(tr("&Model"), this, [this] { ShowSpace(false); });
  view->addAction(tr("&Sheet"), this, [this] { ShowSpace(true); });

  QMenu* settings = menuBar()->addMenu(tr("&Settings"));
  // A menu of five settings in the drawing's order; choosing one sets it and
  // shows the palette again in it.
  auto addSettings = [this, settings](const QString& title, const char* const (&names)[5],
                                      std::function<void(int)> apply) {
    QMenu* menu = settings->addMenu(title);
    for (int i = 0; i < 5; ++i)
      menu->addAction(tr(names[i]), this, [this, apply, i] {
        apply(i);
        SelectionChanged();
      });
  };
  static const char* const kUnits[] = {QT_TR_NOOP("Scientific"), QT_TR_NOOP("Decimal"), QT_TR_NOOP("Engineering"),
                                       QT_TR_NOOP("Architectural"), QT_TR_NOOP("Fractional")};
  static const char* const kAngles[] = {QT_TR_NOOP("Decimal degrees"), QT_TR_NOOP("Degrees/minutes/seconds"),
                                        QT_TR_NOOP("Grads"), QT_TR_NOOP("Radians"), QT_TR_NOOP("Surveyor's units")};
  // LUNITS counts from 1, AUNITS from 0.
  addSettings(tr("&Units"), kUnits, [this](int i) { m_session.Database()->setLUNITS(i + 1); });
  addSettings(tr("&Angles"), kAngles, [this](int i) { m_session.Database()->setAUNITS(i); });
  settings->addAction(tr("Turn the &UCS..."), this, [this] {
    bool ok = false;
    const double degrees = QInputDialog::getDouble(this, tr("Turn the UCS"), tr("Degrees about Z:"), 0, -360, 360, 3, &ok);
    if (!ok) return;
    m_session.RotateUcs(degrees);
    SelectionChanged();
  });
}
