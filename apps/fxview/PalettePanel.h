// The Properties palette: the merged rows of the selection in collapsible
// categories, each with its icon, name and value; *VARIES* where the
// selection differs, read-only rows greyed. A value is edited in place (a
// list for choices, a line for the rest) and goes through the same call as
// `fxhost set`: the selection palette's Set, the module's message in a box.
#pragma once

#include "FxSelectionPalette.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <memory>

class CFxDatabase;

class FxPalettePanel : public QTreeWidget {
  Q_OBJECT

 public:
  explicit FxPalettePanel(QWidget* parent = nullptr);

  // Shows the rows of the objects (with none, the current settings: the
  // active viewport's record, as a host does).
  void ShowSelection(const std::vector<OdDbObjectId>& ids, CFxDatabase* db);
  // Lets go of the module's rows and shows none (before the module unloads).
  void Release();
  const CFxSelectionPalette* Palette() const { return m_palette.get(); }
  // The tree item of the row of that category and name, or null.
  QTreeWidgetItem* RowItem(const QString& name, const QString& category = QString()) const;

  // Parses the text as the row's editor does and sends it to every selected
  // object. False when the text is not taken or an object refused; the
  // module's message (or the parser's) is then in `message`, with the box
  // title the module gave it. The palette is read again either way.
  bool Edit(int row, const QString& text, QString* message = nullptr, QString* title = nullptr);
  // How a row's value is edited: typed, chosen from its list, or a colour
  // chosen from the standard ones (with swatches) or typed (an index, R,G,B).
  enum class Editor { kText, kChoice, kColor };
  Editor EditorOf(int row) const;
  // The choices a row's editor offers: a choice list's elements, the
  // standard colours; empty for a row edited as text.
  QStringList Choices(int row) const;
  // The icon a row shows: on a dark palette the module's dark SVG icon
  // where Qt SVG is at hand, else (and on a light one) its light PNG icon.
  QIcon RowIcon(const CFxPropertyDescription& desc);
  // Whether edits show their refusal in a message box (off in tests).
  void SetShowMessages(bool on) { m_showMessages = on; }

 signals:
  // After an edit the drawing changed (at least one object took it).
  void edited();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Fill();

  std::unique_ptr<CFxSelectionPalette> m_palette;
  CFxDatabase* m_db = nullptr;
  bool m_showMessages = true;
  QHash<QString, QIcon> m_darkIcons;  // drawn from the SVG once, by path
};
