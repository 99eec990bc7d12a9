// One run of the host: the runtime, the loaded module and the active sample
// drawing, torn down in the order a host does it.
#pragma once

#include "DxfSave.h"
#include "FxDxfDrawing.h"
#include "SampleDrawing.h"

#include "RxModule.h"

#include <QStringList>
#include <QTranslator>

#include <memory>
#include <string>
#include <unordered_map>

class FxHostSession {
 public:
  FxHostSession();   // FxHostInitialize
  ~FxHostSession();  // unloads the module, drops the drawing, FxHostUninitialize
  FxHostSession(const FxHostSession&) = delete;
  FxHostSession& operator=(const FxHostSession&) = delete;

  // Loads the module file; false with `error` set when it does not load.
  bool LoadModule(const QString& path, QString* error);
  // Unloads the module and loads the same file again, the drawing kept: the
  // module builds its rows anew, in the catalogues installed now. Nothing
  // the module made may be held across it (a palette, a container).
  bool ReloadModule(QString* error);
  // Makes the sample drawing and its document active.
  void OpenSampleDrawing();
  // Reads a DXF file and makes it the active drawing; false with `error`
  // set when the file cannot be read (nothing is open then). Its objects are
  // those of the file's ENTITIES section, then the layers, linetypes and
  // styles made from it. progress: how far reading has come, on stderr.
  // forSaving: what the objects hold once read is kept, for Saver().
  bool OpenDxfDrawing(const QString& path, QString* error, bool progress = false, bool forSaving = false);
  // Saves the DXF drawing opened for saving; null otherwise.
  const FxDxfSaver* Saver() const { return m_saver.get(); }
  // Saves the drawing opened for saving to `path` (with `backup`, the file
  // there kept under that name first). Once saved, `path` is the drawing's
  // file and its contents what later edits are measured against.
  FxDxfSaveResult SaveDxfDrawing(const QString& path, const QString& backup = QString());
  // The DXF file the drawing was read from or last saved to; "" for the sample.
  const QString& DxfPath() const { return m_dxfPath; }
  // What reading the DXF file left out; empty for the sample.
  const FxDxfReport& DxfReport() const { return m_dxf; }
  // Rotates the drawing's current UCS about the Z axis.
  void RotateUcs(double degrees);
  // Makes the layout current and the user work on its sheet (viewport 0:
  // the overall viewport active) or inside its viewport of that number;
  // false when the layout or the viewport is not there.
  bool EnterLayout(const QString& layout, int viewportNumber);
  // Back to the model layout, its current viewport record active.
  void EnterModel();
  // The names of the sheets' layouts (every layout but the model's).
  QStringList SheetLayouts() const;

  CFxDatabase* Database() const { return m_db.get(); }
  const std::vector<FxSampleObject>& SampleObjects() const { return m_samples; }
  // The object with this hexadecimal handle, else the sample object (a
  // table record, a style, a group) of this name; a null id for neither.
  OdDbObjectId FindObject(const QString& handleOrName) const;
  // The label of the sample object with this handle, or "".
  QString SampleLabel(const OdDbHandle& handle) const;

 private:
  std::unique_ptr<OdRxLoadedModule> m_module;
  CFxDatabasePtr m_db;
  std::unique_ptr<CFxDocument> m_document;
  std::vector<FxSampleObject> m_samples;
  std::unordered_map<OdUInt64, std::string> m_labels;  // by handle; none when no object has a label
  FxDxfReport m_dxf;
  std::unique_ptr<FxDxfSaver> m_saver;
  QString m_dxfPath;
};

// "3 LINE, 2 TEXT": counts per kind, most first.
QString FxCountsText(const std::map<std::string, int>& counts);

// Where the module is looked for by default: next to the executable, else
// where the install rules put it relative to the executable.
QString FxDefaultModulePath();
// The folder of the built catalogues, found the same way.
QString FxTranslationsDir();
// A translation file, or a language ("de"): then the module's catalogue and
// the host's own (kestrelon_de.qm, host_de.qm) from FxTranslationsDir().
bool FxLoadTranslation(QTranslator (&translators)[2], const QString& fileOrLanguage);
