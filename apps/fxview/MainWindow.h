// The window a CAD host shows around the module: the drawing, the Properties
// palette and the listing of the selection.
#pragma once

#include "DrawingView.h"
#include "HostSession.h"
#include "PalettePanel.h"

#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>

#include <unordered_map>

class FxMainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit FxMainWindow(FxHostSession& session, QWidget* parent = nullptr);

  // Opens a DXF file (false with `error` set when it cannot be read) or the
  // sample, shows it whole with nothing selected.
  bool OpenDrawing(const QString& file, QString* error);
  void OpenSample();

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

  FxHostSession& m_session;
  OdDbObjectId m_space;  // the block record shown
  FxDrawingView* m_view;
  FxPalettePanel* m_palette;
  QPlainTextEdit* m_listing;
  QListWidget* m_objects;
  std::unordered_map<OdUInt64, QListWidgetItem*> m_objectItems;  // by handle
};
