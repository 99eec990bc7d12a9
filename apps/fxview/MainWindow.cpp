/*
 * Builds the main window around a host session: the drawing view in the centre, then docks for the
 * palette, the listing and the object list, then the File, View and Settings menus. Opening,
 * saving, switching space and switching language all go through the session, then refresh the
 * view, the object list and the selection. The view's selection drives the rest: a change to it
 * fills the palette, the listing and the list's highlights. A choice in the list sets the view's
 * selection, and a palette edit makes the view redraw. The object list keeps a map from handle to
 * item, so the view's selection can be mirrored without a search.
 */
#include "MainWindow.h"

#include "Readout.h"

#include "DbClasses.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include <algorithm>
#include <functional>

// Every dock gets an object name, which QMainWindow::saveState and restoreState need to tell docks
// apart. The menus are built last. BuildMenus creates m_save and m_saveAs, and UpdateSaveActions,
// which every open calls, writes to both.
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

  // Any change of the view's selection rebuilds the palette, the listing and the list highlights,
  // while a palette edit only redraws.
  connect(m_view, &FxDrawingView::selectionChanged, this, &FxMainWindow::SelectionChanged);
  connect(m_palette, &FxPalettePanel::edited, this, &FxMainWindow::Redraw);
  BuildMenus();
}

// The status line grows from the session's read report, for example "a.dxf: 12 entities shown;
// skipped: ..." when some entities were passed over. On failure the session sets `error` and the
// method returns before anything on screen changes.
bool FxMainWindow::OpenDrawing(const QString& file, QString* error) {
  if (!m_session.OpenDxfDrawing(file, error, false, true)) return false;
  const FxDxfReport& report = m_session.DxfReport();
  QString status = tr("%1: %2 entities shown").arg(file).arg(report.entities.size());
  if (!report.skipped.empty()) status += tr("; skipped: %1").arg(FxCountsText(report.skipped));
  if (!report.stopped.empty()) status += tr("; read in part: %1").arg(QString::fromStdString(report.stopped));
  Shown(status);
  UpdateSaveActions();
  return true;
}

void FxMainWindow::OpenSample() {
  m_session.OpenSampleDrawing();
  Shown(tr("The sample drawing"));
  UpdateSaveActions();
}

// The sample leaves the session with no saver, so both actions turn off and their tooltips say
// why; the File menu shows those tooltips. With a saver, each tooltip is just the action's own
// text. The window's file path follows the session's DXF path.
void FxMainWindow::UpdateSaveActions() {
  const bool saveable = m_session.Saver() != nullptr;
  m_save->setEnabled(saveable);
  m_saveAs->setEnabled(saveable);
  // A saved file is the one read with the edits patched in; the sample was
  // never read from one, so there is nothing to patch.
  const QString why = saveable ? QString() : tr("Only a drawing read from a DXF file can be saved");
  m_save->setToolTip(why.isEmpty() ? m_save->text() : why);
  m_saveAs->setToolTip(why.isEmpty() ? m_saveAs->text() : why);
  setWindowFilePath(m_session.DxfPath());
}

// Saves over the file the session read; with no saver or an empty path, SaveAs returns false
// without writing.
bool FxMainWindow::Save() { return SaveAs(m_session.DxfPath()); }

bool FxMainWindow::SaveAs(const QString& file) {
  if (!m_session.Saver() || file.isEmpty()) return false;
  const FxDxfSaveResult result = m_session.SaveDxfDrawing(file);
  // A refusal lists one line per refused edit, and a write error adds one "file: reason" line. The
  // heading tells the two cases apart by whether any edit was refused.
  if (!result.ok()) {
    QStringList lines;
    for (const std::string& line : result.refused) lines << QString::fromStdString(line);
    if (!result.error.empty()) lines << tr("%1: %2").arg(file, QString::fromStdString(result.error));
    // Not modal to the application: the window goes on while it is read.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Not saved"),
                                result.refused.empty() ? tr("The drawing could not be written:")
                                                       : tr("The file cannot hold these edits; nothing was written:"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("notSaved"));
    box->setInformativeText(lines.join(QLatin1Char('\n')));
    // open() shows the box modal to this window only and returns at once. WA_DeleteOnClose frees
    // the box when it is dismissed, so it is not kept until the window goes.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
  }
  // For example "Saved a.dxf: nothing changed" when no edit was written; otherwise the counts of
  // changed objects, and of erased ones when there are any.
  QString status = result.changed.empty() ? tr("Saved %1: nothing changed").arg(file)
                                          : tr("Saved %1: %2 changed").arg(file, FxCountsText(result.changed));
  if (!result.erased.empty()) status += tr("; %1 erased").arg(FxCountsText(result.erased));
  statusBar()->showMessage(status);
  UpdateSaveActions();
  return true;
}

// Shows model space and counts the entities the view could not draw; those stay reachable through
// the object list. The selection is cleared only after FillObjectList, so the list already holds
// the new space's items.
void FxMainWindow::Shown(const QString& what) {
  std::vector<OdDbObjectId> undrawn;
  m_view->Show(m_session.Database()->getModelSpaceId(), &undrawn);
  m_view->ZoomExtents();
  FillObjectList();
  m_view->SetSelection({});
  statusBar()->showMessage(
      undrawn.empty() ? what : tr("%1; %2 without a drawing (in the object list)").arg(what).arg(undrawn.size()));
}

// With `sheet` set and no sheet layout, the session's current settings stay as they were. Paper
// space is still shown, and the status bar says that the model's settings stay current. Otherwise
// the first sheet layout is entered.
void FxMainWindow::ShowSpace(bool sheet) {
  OdDbDatabase* db = m_session.Database();
  // The user works where the drawing is shown, as in a host: on the sheet its
  // layout is current with the overall viewport active, which is what the
  // palette shows with nothing selected.
  const QStringList sheets = m_session.SheetLayouts();
  if (!sheet)
    m_session.EnterModel();
  else if (!sheets.isEmpty())
    m_session.EnterLayout(sheets.front(), 0);
  m_view->Show(sheet ? db->getPaperSpaceId() : db->getModelSpaceId());
  m_view->ZoomExtents();
  FillObjectList();
  m_view->SetSelection({});
  if (sheet && sheets.isEmpty()) statusBar()->showMessage(tr("The drawing has no sheet layout: the model's settings stay current"));
}

// Mirrors the view's selection: the palette and the listing are rebuilt, then list items are
// marked by handle. The blocker keeps itemSelectionChanged from reaching ObjectsChosen, which
// would set the view's selection again and come back here. Selected ids with no item, such as
// objects of another space, are passed over.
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

// Lists every entity of the space the view shows, drawn or not, as "handle class-name". The handle
// text in UserRole lets ObjectsChosen find the object again through the session, and m_objectItems
// maps the numeric handle back to the item. Objects that fail to open are left out. The blocker
// keeps the clearing of the list from emptying the view's selection through ObjectsChosen.
void FxMainWindow::FillObjectList() {
  const QSignalBlocker quiet(m_objects);
  m_objects->clear();
  m_objectItems.clear();
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(m_view->Space().openObject().get());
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

// Handles that no longer resolve are dropped, so the view gets only valid ids; an empty choice
// clears its selection.
void FxMainWindow::ObjectsChosen() {
  std::vector<OdDbObjectId> ids;
  for (QListWidgetItem* item : m_objects->selectedItems()) {
    const OdDbObjectId id = m_session.FindObject(item->data(Qt::UserRole).toString());
    if (!id.isNull()) ids.push_back(id);
  }
  m_view->SetSelection(std::move(ids));
}

void FxMainWindow::Redraw() {
  // An edited entity of the shown space changes its own drawing alone; any
  // other object (a layer, a style, an entity of a block or an attribute)
  // may change what many show, so the whole space is drawn anew.
  const std::vector<OdDbObjectId>& edited = m_view->Selection();
  // The emptiness test matters because all_of is true on an empty range. For example, two edited
  // lines of the shown space redraw alone. With a layer among them, or with nothing selected (when
  // the palette edits the current settings), the whole space is redrawn.
  const bool ownDrawingsOnly = !edited.empty() && std::all_of(edited.begin(), edited.end(), [this](const OdDbObjectId& id) {
    OdDbObjectPtr object = id.openObject();
    return OdDbEntity::cast(object.get()).get() && object->ownerId() == m_view->Space();
  });
  if (ownDrawingsOnly)
    m_view->Redraw(edited);
  else
    m_view->RedrawAll();
  ShowListing();
}

void FxMainWindow::ShowListing() {
  // The listing of a large selection stops after the first objects, as a
  // window of text a person reads.
  constexpr size_t kListed = 50;
  // For example, with 120 objects selected the first 50 are listed, then "(70 more objects
  // selected)". Each object gives its "label: value" lines (bare lines alone) and a blank line. An
  // object that fails to open is skipped but still counts toward the 50.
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

// The new catalogues load into a fresh holder first, so a catalogue that fails to load leaves the
// installed ones in place. Old translators are removed from the application before their holder is
// replaced, because the application keeps pointers to them. A translator holding nothing is not
// installed; for English both stay empty.
bool FxMainWindow::SetLanguage(const QString& language, QString* error) {
  auto next = std::make_unique<Catalogues>();
  if (!language.isEmpty() && !FxLoadTranslation(next->translators, language)) {
    *error = tr("The catalogue of %1 does not load").arg(language);
    return false;
  }
  // The palette holds the module's rows: they go before the module does.
  m_palette->Release();
  if (m_catalogues)
    for (QTranslator& translator : m_catalogues->translators) QCoreApplication::removeTranslator(&translator);
  m_catalogues = std::move(next);
  for (QTranslator& translator : m_catalogues->translators)
    if (!translator.isEmpty()) QCoreApplication::installTranslator(&translator);
  const bool loaded = m_session.ReloadModule(error);
  // The check mark follows the language asked for, even when the module does not reload.
  for (QAction* action : m_languages->actions()) action->setChecked(action->data().toString() == language);
  // The palette was released, so SelectionChanged rebuilds it from the reloaded module's rows, now
  // in the new language.
  if (loaded && m_session.Database()) SelectionChanged();
  return loaded;
}

void FxMainWindow::BuildLanguageMenu(QMenu* settings) {
  // The module's own English, then a language for each built catalogue.
  QMenu* menu = settings->addMenu(tr("&Language"));
  m_languages = new QActionGroup(this);
  QStringList languages{QString()};
  // The code is the file name without its ten-character prefix and its three-character ".qm", so a
  // fifteen-character name gives its two middle letters, for example "de".
  for (const QString& file : QDir(FxTranslationsDir()).entryList({QStringLiteral("kestrelon_*.qm")}, QDir::Files))
    languages << file.mid(10, file.size() - 13);
  for (const QString& language : languages) {
    QString name = language.isEmpty() ? tr("English") : QLocale(language).nativeLanguageName();
    // A native name can start in lower case, as "français" does, so its first letter is raised. A
    // locale with no native name shows its code instead.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    QAction* action = menu->addAction(name.isEmpty() ? language : name);
    action->setObjectName(QStringLiteral("language_") + (language.isEmpty() ? QStringLiteral("en") : language));
    action->setData(language);
    action->setCheckable(true);
    action->setChecked(language.isEmpty());
    m_languages->addAction(action);
    // Each action captures its own language by value; a failure is shown in a warning box.
    connect(action, &QAction::triggered, this, [this, language] {
      QString error;
      if (!SetLanguage(language, &error)) QMessageBox::warning(this, tr("Language"), error);
    });
  }
}

// Keeping m_save and m_saveAs lets UpdateSaveActions switch them later; their first state is set
// here, before any drawing is open.
void FxMainWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setToolTipsVisible(true);  // why Save is off
  file->addAction(tr("&Open DXF..."), this, [this] {
    const QString name = QFileDialog::getOpenFileName(this, tr("Open a drawing"), QString(), tr("DXF drawings (*.dxf)"));
    QString error;
    if (!name.isEmpty() && !OpenDrawing(name, &error)) QMessageBox::warning(this, tr("Open"), error);
  }, QKeySequence::Open);
  file->addAction(tr("&Sample drawing"), this, [this] { OpenSample(); });
  file->addSeparator();
  m_save = file->addAction(tr("&Save"), this, [this] { Save(); }, QKeySequence::Save);
  m_save->setObjectName(QStringLiteral("save"));
  m_saveAs = file->addAction(tr("Save &as..."), this, [this] {
    const QString name = QFileDialog::getSaveFileName(this, tr("Save the drawing as"), m_session.DxfPath(),
                                                      tr("DXF drawings (*.dxf)"));
    if (!name.isEmpty()) SaveAs(name);
  }, QKeySequence::SaveAs);
  m_saveAs->setObjectName(QStringLiteral("saveAs"));
  UpdateSaveActions();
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
  // QT_TR_NOOP only marks the names for extraction; tr() in addSettings translates them when the
  // menu is built.
  static const char* const kUnits[] = {QT_TR_NOOP("Scientific"), QT_TR_NOOP("Decimal"), QT_TR_NOOP("Engineering"),
                                       QT_TR_NOOP("Architectural"), QT_TR_NOOP("Fractional")};
  static const char* const kAngles[] = {QT_TR_NOOP("Decimal degrees"), QT_TR_NOOP("Degrees/minutes/seconds"),
                                        QT_TR_NOOP("Grads"), QT_TR_NOOP("Radians"), QT_TR_NOOP("Surveyor's units")};
  // LUNITS counts from 1, AUNITS from 0.
  BuildLanguageMenu(settings);
  addSettings(tr("&Units"), kUnits, [this](int i) { m_session.Database()->setLUNITS(i + 1); });
  addSettings(tr("&Angles"), kAngles, [this](int i) { m_session.Database()->setAUNITS(i); });
  settings->addAction(tr("Turn the &UCS..."), this, [this] {
    bool ok = false;
    // Takes -360 to 360 degrees with three decimals; Cancel leaves the UCS as it is.
    const double degrees = QInputDialog::getDouble(this, tr("Turn the UCS"), tr("Degrees about Z:"), 0, -360, 360, 3, &ok);
    if (!ok) return;
    m_session.RotateUcs(degrees);
    SelectionChanged();
  });
}
