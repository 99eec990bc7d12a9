// The window a CAD host shows around the module: the drawing, the Properties
// palette and the listing of the selection.
#pragma once

#include "DrawingView.h"
#include "HostSession.h"
#include "PalettePanel.h"

#include <QActionGroup>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <memory>
#include <unordered_map>

class FxMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit FxMainWindow(FxHostSession& session, QWidget* parent = nullptr);

  // Opens a DXF file (false with `error` set when it cannot be read) or the
  // sample, shows it whole with nothing selected.
  bool OpenDrawing(const QString& file, QString* error);
  void OpenSample();

  // Saves the edits into the drawing's DXF file (Save) or into another file
  // (Save as), patching the file read. A save that cannot be made shows why
  // in a message box and writes nothing; a save says in the status bar what
  // it wrote, and the file written becomes the drawing's file. Only a drawing
  // read from a DXF file can be saved: the sample has no file to patch.
  bool Save();
  bool SaveAs(const QString& file);
  QAction* SaveAction() const { return m_save; }
  QAction* SaveAsAction() const { return m_saveAs; }

  // Shows the module's rows in a language: "" for the module's own English,
  // else one of the built catalogues ("de"). The module translates its rows
  // when it builds them, so it is loaded anew under the new catalogues; the
  // drawing, its edits and the selection stay. False with `error` set when
  // the catalogue or the module does not load.
  bool SetLanguage(const QString& language, QString* error);

  FxDrawingView* View() const { return m_view; }
  FxPalettePanel* Palette() const { return m_palette; }
  QPlainTextEdit* Listing() const { return m_listing; }
  // Every model-space object, drawn or not: selecting here selects in the view.
  QListWidget* Objects() const { return m_objects; }

 private:
  void Shown(const QString& what);
  void SelectionChanged();
  void Redraw();
  void ShowListing();
  void BuildMenus();
  // Shows model space (false) or the paper space of the current sheet.
  void ShowSpace(bool sheet);
  void FillObjectList();
  void ObjectsChosen();

  void BuildLanguageMenu(QMenu* settings);
  // Save and Save as on for a drawing read from a DXF file only.
  void UpdateSaveActions();

  FxHostSession& m_session;
  struct Catalogues {
    QTranslator translators[2];  // the module's and the host's
  };
  std::unique_ptr<Catalogues> m_catalogues;  // installed; none for English
  QActionGroup* m_languages;
  QAction* m_save = nullptr;
  QAction* m_saveAs = nullptr;
  FxDrawingView* m_view;
  FxPalettePanel* m_palette;
  QPlainTextEdit* m_listing;
  QListWidget* m_objects;
  std::unordered_map<OdUInt64, QListWidgetItem*> m_objectItems;  // by handle
};
