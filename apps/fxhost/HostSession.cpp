/*
 * Holds the host's runtime around one drawing. It initializes the host on construction and loads
 * or reloads the module. It opens either the built-in sample or a DXF file as the current database
 * and active document. A saver is kept only when the DXF was opened for saving, and SaveDxfDrawing
 * writes back through it. m_samples gives the order commands report objects in and the pool
 * FindObject searches by name, while m_labels maps handles to sample labels. Switching between
 * model space and a layout viewport changes the database's current layout and active viewport
 * together with the document's viewport flag.
 */
#include "HostSession.h"

#include "Progress.h"

#include "DbClasses.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

// In the build tree the module and the catalogues lie next to fxhost;
// installed, they are where the install rules put them, relative to bin/.
namespace {
// The file beside the executable wins. Otherwise the installed path is taken relative to the
// executable's directory and cleaned, so ".." parts collapse, e.g. bin/../lib/x becomes lib/x; an
// absolute installed path is used as is.
QString besideOrInstalled(const QString& beside, const char* installed) {
  const QDir dir(QCoreApplication::applicationDirPath());
  if (QFileInfo::exists(dir.filePath(beside))) return dir.filePath(beside);
  return QDir::cleanPath(dir.filePath(QString::fromUtf8(installed)));
}
}  // namespace

QString FxDefaultModulePath() {
  return besideOrInstalled(QStringLiteral("Kestrelon.tx"), FXHOST_INSTALLED_MODULE_DIR "/Kestrelon.tx");
}

QString FxTranslationsDir() {
  return besideOrInstalled(QStringLiteral("translations"), FXHOST_INSTALLED_TRANSLATIONS_DIR);
}

FxHostSession::FxHostSession() { FxHostInitialize(); }

FxHostSession::~FxHostSession() {
  // The module is unloaded before anything else goes, and the active document is cleared before
  // the document is destroyed, so no active pointer outlives it; uninitializing comes last.
  if (m_module) m_module->unload();
  m_module.reset();
  SetActiveDocument(nullptr);
  m_document.reset();
  m_saver.reset();
  m_db = nullptr;
  FxHostUninitialize();
}

bool FxHostSession::LoadModule(const QString& path, QString* error) {
  // Checking existence first gives a clearer message than the loader would; otherwise the loader's
  // own reason is passed on.
  if (!QFileInfo::exists(path)) {
    *error = QStringLiteral("module file %1 does not exist (build the Kestrelon target)").arg(path);
    return false;
  }
  std::string why;
  m_module = OdRxLoadedModule::load(OdString(path.toStdWString()), &why);
  if (!m_module) {
    *error = QStringLiteral("module %1 did not load: %2").arg(path, QString::fromStdString(why));
    return false;
  }
  return true;
}

bool FxHostSession::ReloadModule(QString* error) {
  if (!m_module) {
    *error = QStringLiteral("no module is loaded");
    return false;
  }
  // The path must be read before the unload, since resetting m_module loses it; if the load fails,
  // no module is left loaded.
  const QString path = QString::fromStdWString(m_module->path().str());
  m_module->unload();
  m_module.reset();
  return LoadModule(path, error);
}

void FxHostSession::OpenSampleDrawing() {
  // Dropping the saver makes SaveDxfDrawing refuse to save the sample drawing.
  m_saver.reset();
  m_dxfPath.clear();
  m_db = FxCreateSampleDrawing(m_samples);
  // emplace keeps the first label when a handle is already in m_labels.
  for (const FxSampleObject& s : m_samples) m_labels.emplace(OdUInt64(s.handle), s.label);
  m_document = std::make_unique<CFxDocument>(m_db.get());
  SetActiveDocument(m_document.get());
}

bool FxHostSession::OpenDxfDrawing(const QString& path, QString* error, bool progress, bool forSaving) {
  // kOdRxObjAttach takes the new database over without adding a second reference.
  CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
  std::string bytes;  // kept by the saver, read once
  {
    // The progress total is the file size in bytes, and the reader reports how many bytes it has
    // read so far.
    FxProgress reading(progress, QStringLiteral("reading %1").arg(path), std::size_t(QFileInfo(path).size()));
    const FxDxfProgress step = [&reading](std::size_t done, std::size_t) { reading.at(done); };
    QFile file(path);
    // When saving is wanted the whole file is read into memory, so the saver can work from the
    // same bytes the reader saw. A failed read returns -1, which is clamped to 0 so bytes ends up
    // empty rather than cut to a negative size. If the file does not open, it is read by path and
    // bytes stay empty.
    if (forSaving && file.open(QIODevice::ReadOnly)) {
      bytes.resize(std::size_t(file.size()));
      bytes.resize(std::size_t(std::max<qint64>(0, file.read(bytes.data(), qint64(bytes.size())))));
      m_dxf = FxReadDxfBytes(bytes, db.get(), step);
    } else {
      m_dxf = FxReadDxfFile(path, db.get(), step);
    }
  }
  // On a read error nothing in the session has changed yet: the previous database, saver, samples
  // and document stay current.
  if (!m_dxf.error.empty()) {
    *error = QString::fromStdString(m_dxf.error);
    return false;
  }
  m_saver.reset();
  if (forSaving) m_saver = std::make_unique<FxDxfSaver>(std::move(bytes), db.get());
  m_dxfPath = path;
  m_db = db;
  m_samples.clear();
  m_labels.clear();
  // DXF objects have no labels; entities come first and then the records, which is the order
  // reports list them in.
  for (const OdDbObjectId& id : m_dxf.entities) m_samples.push_back({std::string(), id.getHandle()});
  for (const OdDbObjectId& id : m_dxf.records) m_samples.push_back({std::string(), id.getHandle()});
  m_document = std::make_unique<CFxDocument>(m_db.get());
  SetActiveDocument(m_document.get());
  return true;
}

FxDxfSaveResult FxHostSession::SaveDxfDrawing(const QString& path, const QString& backup) {
  FxDxfSaveResult result;
  if (!m_saver) {
    result.error = "the drawing was not read from a DXF file for saving";
    return result;
  }
  result = m_saver->save(path, backup);
  // After a successful save elsewhere, the session's DXF path follows the new file.
  if (result.ok()) m_dxfPath = path;
  return result;
}

QString FxCountsText(const std::map<std::string, int>& counts) {
  // Sorted by count, largest first; the stable sort keeps the map's key order on ties, e.g.
  // {ARC:2, LINE:5, TEXT:2} gives "5 LINE, 2 ARC, 2 TEXT".
  std::vector<std::pair<std::string, int>> sorted(counts.begin(), counts.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  QStringList parts;
  for (const auto& c : sorted) parts << QStringLiteral("%1 %2").arg(c.second).arg(QString::fromStdString(c.first));
  return parts.join(QStringLiteral(", "));
}

void FxHostSession::RotateUcs(double degrees) {
  // The UCS axes turn about Z and the origin is kept; 90 degrees gives an X axis of about (0,1,0)
  // and a Y axis of about (-1,0,0).
  const double a = degrees * OdaPI / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  m_db->setUCS(m_db->getUCSORG(), OdGeVector3d(c, s, 0), OdGeVector3d(-s, c, 0));
}

namespace {
// The drawing's dictionary of layouts, null when it has none.
OdDbDictionaryPtr layoutsOf(OdDbDatabase* db) {
  OdDbObjectPtr dictionary = db->getNamedObjectsDictionaryId().openObject();
  // Each cast gives null when the object is missing or of another class, so a drawing without
  // ACAD_LAYOUT gives a null dictionary.
  OdDbDictionaryPtr named = OdDbDictionary::cast(dictionary.get());
  OdDbObjectPtr layouts = named.get() ? named->getAt(L"ACAD_LAYOUT").openObject() : OdDbObjectPtr();
  return OdDbDictionary::cast(layouts.get());
}
}  // namespace

// Without a viewport number the layout's overall viewport becomes active. With one, paper space is
// scanned and the last viewport with that number wins. The view size is the viewport's size over
// its scale, e.g. width 200 at scale 0.5 gives 400. The layout and viewport are set only once both
// are found, so a false answer leaves the session unchanged.
bool FxHostSession::EnterLayout(const QString& layoutName, int viewportNumber) {
  OdDbDictionaryPtr layoutDictionary = layoutsOf(m_db.get());
  const OdDbObjectId layoutId =
      layoutDictionary.get() ? layoutDictionary->getAt(OdString(layoutName.toStdWString())) : OdDbObjectId();
  OdDbObjectPtr layoutObject = layoutId.openObject();
  OdDbLayoutPtr layout = OdDbLayout::cast(layoutObject.get());
  if (layout.isNull()) return false;
  OdDbObjectId active = layout->overallVportId();
  if (viewportNumber > 0) {
    active = OdDbObjectId();
    OdDbObjectPtr space = m_db->getPaperSpaceId().openObject();
    for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(space.get())->entityIds()) {
      OdDbObjectPtr object = id.openObject();
      OdDbViewportPtr viewport = OdDbViewport::cast(object.get());
      if (viewport.get() && viewport->number() == viewportNumber) active = id;
    }
    if (active.isNull()) return false;
    OdDbObjectPtr object = active.openObject();
    OdDbViewportPtr viewport = OdDbViewport::cast(object.get());
    // The view inside shows the model at the viewport's scale.
    const double scale = viewport->customScale();
    m_document->SetCurrentViewSize(OdGeVector2d(viewport->width() / scale, viewport->height() / scale));
  }
  m_db->setCurrentLayoutId(layoutId);
  m_db->setActiveViewportId(active);
  m_document->SetInLayoutViewport(viewportNumber > 0);
  return true;
}

void FxHostSession::EnterModel() {
  // Null ids for both the layout and the active viewport are how model space is entered.
  m_db->setCurrentLayoutId(OdDbObjectId());
  m_db->setActiveViewportId(OdDbObjectId());
  m_document->SetInLayoutViewport(false);
}

QStringList FxHostSession::SheetLayouts() const {
  QStringList names;
  OdDbDictionaryPtr layouts = m_db ? layoutsOf(m_db.get()) : OdDbDictionaryPtr();
  if (layouts.isNull()) return names;
  for (const OdDbObjectId& id : layouts->entryIds())
    if (id != m_db->modelLayoutId()) names << QString::fromStdWString(layouts->nameAt(id).str());
  return names;
}

namespace {
// The name a table record, style or group goes by; empty for other objects.
QString nameOf(const OdDbObject* object) {
  // The casts are tried in turn, and the first class that matches supplies the name.
  OdString name;
  if (OdDbSymbolTableRecordPtr record = OdDbSymbolTableRecord::cast(object))
    name = record->getName();
  else if (OdDbGroupPtr group = OdDbGroup::cast(object))
    name = group->name();
  else if (OdDbTableStylePtr style = OdDbTableStyle::cast(object))
    name = style->name();
  else if (OdDbMlineStylePtr style = OdDbMlineStyle::cast(object))
    name = style->name();
  return QString::fromStdWString(name.str());
}
}  // namespace

// The text is tried as a hex handle first, so a name that is also valid hex, like "ABC", is taken
// as handle 0xABC if such an object exists. Otherwise the sample objects are searched in order for
// a case-insensitive name match, and the first match is answered.
OdDbObjectId FxHostSession::FindObject(const QString& handleOrName) const {
  if (!m_db) return OdDbObjectId();
  bool ok = false;
  const qulonglong value = handleOrName.toULongLong(&ok, 16);
  const OdDbObjectId byHandle = ok ? m_db->getOdDbObjectId(OdDbHandle(value)) : OdDbObjectId();
  if (!byHandle.isNull()) return byHandle;
  for (const FxSampleObject& s : m_samples) {
    const OdDbObjectId id = m_db->getOdDbObjectId(s.handle);
    OdDbObjectPtr object = id.openObject();
    if (object.get() && nameOf(object.get()).compare(handleOrName, Qt::CaseInsensitive) == 0) return id;
  }
  return OdDbObjectId();
}

QString FxHostSession::SampleLabel(const OdDbHandle& handle) const {
  const auto label = m_labels.find(OdUInt64(handle));
  // Handles without a label give an empty string.
  return label != m_labels.end() ? QString::fromStdString(label->second) : QString();
}

bool FxLoadTranslation(QTranslator (&translators)[2], const QString& fileOrLanguage) {
  // A path to an existing file loads only the first translator. Otherwise the text is a language
  // code: "kestrelon_<code>" and "host_<code>" are loaded from the translations directory, and
  // both must load; the second is not tried when the first fails.
  if (QFileInfo(fileOrLanguage).isFile()) return translators[0].load(fileOrLanguage);
  const QString dir = FxTranslationsDir();
  return translators[0].load(QStringLiteral("kestrelon_") + fileOrLanguage, dir) &&
         translators[1].load(QStringLiteral("host_") + fileOrLanguage, dir);
}
