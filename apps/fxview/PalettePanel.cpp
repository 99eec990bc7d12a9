/*
 * Shows a selection palette's merged rows as a two-column tree grouped under bold category items,
 * and edits their values in place. Each row item stores its row index under kRowRole, and the
 * delegate, EditorOf, Choices and Edit use it to reach the palette's row. Category items carry no
 * index, so they get no editor. A value the editor accepts is queued to Edit. Edit parses it,
 * applies it through the palette's Set, and collects the module's recorded messages. It then
 * refreshes the palette, rebuilds the tree, and emits edited when some object changed.
 */
#include "PalettePanel.h"

#include "ValueFormat.h"
#include "ValueParse.h"

#include "DrawingScene.h"
#include "FxSystemServices.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QStyledItemDelegate>
#ifdef FXVIEW_SVG_ICONS
#include <QSvgRenderer>
#endif

namespace {

// Index into m_palette->Rows(), set on column 1 by Fill; every Fill rebuilds the items, so an
// index holds only until the next one.
constexpr int kRowRole = Qt::UserRole + 1;

// An invalid colour gives a transparent square, so rows without a colour keep the icon space
// blank.
QIcon Swatch(const QColor& color) {
  QPixmap pixmap(12, 12);
  pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
  return QIcon(pixmap);
}

// True-colour values use their RGB and index colours use the index table. Any other kind, such as
// by layer or by block, gets the blank swatch.
QIcon Swatch(const OdCmColor& color) {
  if (color.isByColor()) return Swatch(QColor(color.red(), color.green(), color.blue()));
  if (color.isByACI()) return Swatch(FxIndexColor(color.colorIndex()));
  return Swatch(QColor());
}

// The colours the editor offers, as the parser reads them; index colours 1 to 7 follow the two by-colours.
const char* const kStandardColors[] = {"ByLayer", "ByBlock", "Red",     "Yellow", "Green",
                                       "Cyan",    "Blue",    "Magenta", "White"};

// The value column's editor: a list over the row's choices, else a line
// holding the shown text; what is chosen or typed goes to FxPalettePanel::Edit.
class ValueDelegate : public QStyledItemDelegate {
 public:
  explicit ValueDelegate(FxPalettePanel* panel) : QStyledItemDelegate(panel), m_panel(panel) {}

  // For colour rows, the first two choices are the by-colours with blank swatches, and choice i
  // from 2 on is index colour i-1, so "Red" at 2 is index 1. The colour list is editable so an
  // index or R,G,B can be typed.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const QVariant row = index.data(kRowRole);
    if (!row.isValid()) return nullptr;
    const FxPalettePanel::Editor kind = m_panel->EditorOf(row.toInt());
    if (kind == FxPalettePanel::Editor::kText) return new QLineEdit(parent);
    auto* combo = new QComboBox(parent);
    const QStringList choices = m_panel->Choices(row.toInt());
    if (kind == FxPalettePanel::Editor::kColor) {
      combo->setEditable(true);
      for (int i = 0; i < choices.size(); ++i)
        combo->addItem(Swatch(i < 2 ? QColor() : FxIndexColor(i - 1)), choices[i]);
    } else {
      combo->addItems(choices);
    }
    return combo;
  }
  // A varying row opens its line empty rather than showing the varies marker.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString shown = index.data(Qt::DisplayRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      combo->setCurrentText(shown);
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      line->setText(shown == CFxSelectionPalette::VariesText() ? QString() : shown);
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const int row = index.data(kRowRole).toInt();
    const QString shown = index.data(Qt::DisplayRole).toString();
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
      text = combo->currentText();
    else if (auto* line = qobject_cast<QLineEdit*>(editor))
      text = line->text();
    // Leaving the editor as it was is no edit (a varying row's line starts empty).
    if (text == shown || (text.isEmpty() && shown == CFxSelectionPalette::VariesText())) return;
    // The palette is read anew by the edit: do it once the editor is gone.
    QMetaObject::invokeMethod(m_panel, [panel = m_panel, row, text] { panel->Edit(row, text); }, Qt::QueuedConnection);
  }

 private:
  FxPalettePanel* m_panel;
};


}  // namespace

// Editing starts on a double click, on a click in a selected cell, or on the platform's edit key.
FxPalettePanel::FxPalettePanel(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderLabels({tr("Property"), tr("Value")});
  header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  setItemDelegateForColumn(1, new ValueDelegate(this));
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                  QAbstractItemView::EditKeyPressed);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
}

// With no objects, the active viewport's id becomes the selection, so the palette shows the
// current settings; without a database an empty selection stays empty. Each call builds a new
// palette and drops the previous rows.
void FxPalettePanel::ShowSelection(const std::vector<OdDbObjectId>& ids, CFxDatabase* db) {
  m_db = db;
  std::vector<OdDbObjectId> selection = ids;
  if (selection.empty() && db) selection.push_back(db->activeViewportId());
  m_palette = std::make_unique<CFxSelectionPalette>(std::move(selection));
  Fill();
}

// The tree is cleared first, so no item keeps a row index of a palette that is gone.
void FxPalettePanel::Release() {
  clear();
  m_palette.reset();
}

// A category header starts whenever a row's category differs from the previous row's, so rows of
// one category share a header only when they come together. Varying rows show the varies text and
// no swatch. Read-only rows get the disabled text colour and no ItemIsEditable flag, so the
// delegate never opens an editor for them.
void FxPalettePanel::Fill() {
  clear();
  if (!m_palette) return;
  QTreeWidgetItem* category = nullptr;
  const std::vector<CFxMergedRow>& rows = m_palette->Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const CFxMergedRow& row = rows[i];
    if (!category || category->text(0) != row.category) {
      category = new QTreeWidgetItem(this, {row.category});
      QFont bold = category->font(0);
      bold.setBold(true);
      category->setFont(0, bold);
      category->setFirstColumnSpanned(true);
      category->setExpanded(true);
    }
    const QString customType = row.desc->GetType().GetCustomType();
    const QString text = row.varies ? CFxSelectionPalette::VariesText() : FxValueText(row.value, customType, m_db);
    auto* item = new QTreeWidgetItem(category, {row.name, text});
    item->setIcon(0, RowIcon(*row.desc));
    item->setData(1, kRowRole, int(i));
    item->setToolTip(1, text);
    if (!row.varies && row.value.GetType() == CFxVariant::kColor) item->setIcon(1, Swatch(row.value.GetColor()));
    if (row.readOnly) {
      item->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
      item->setForeground(1, palette().brush(QPalette::Disabled, QPalette::Text));
    } else {
      item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
  }
}

// On a dark base (lightness below 128), the dark SVG is preferred, drawn once at 16 and 32 pixels
// and cached by path. An SVG that does not parse caches a null icon, so it is not tried again and
// the light icon is used.
QIcon FxPalettePanel::RowIcon(const CFxPropertyDescription& desc) {
#ifdef FXVIEW_SVG_ICONS
  const QString& dark = desc.GetDarkIcon();
  if (!dark.isEmpty() && palette().color(QPalette::Base).lightness() < 128) {
    auto at = m_darkIcons.find(dark);
    if (at == m_darkIcons.end()) {
      QIcon icon;
      QSvgRenderer svg(dark);
      for (int size : {16, 32}) {
        if (!svg.isValid()) break;
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
      }
      at = m_darkIcons.insert(dark, icon);
    }
    if (!at->isNull()) return *at;
  }
#endif
  return QIcon(desc.GetIcon());
}

// A palette change, such as a switch to a dark theme, rebuilds the rows so the icons and the
// greyed colours follow it.
void FxPalettePanel::changeEvent(QEvent* event) {
  QTreeWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && m_palette) Fill();
}

// Walks every tree item to find the one whose stored index equals the row Find returned; a
// negative result from Find means there is no such row.
QTreeWidgetItem* FxPalettePanel::RowItem(const QString& name, const QString& category) const {
  if (!m_palette) return nullptr;
  const int row = m_palette->Find(name, category);
  if (row < 0) return nullptr;
  for (QTreeWidgetItemIterator it(const_cast<FxPalettePanel*>(this)); *it; ++it)
    if ((*it)->data(1, kRowRole).isValid() && (*it)->data(1, kRowRole).toInt() == row) return *it;
  return nullptr;
}

// An out-of-range row or a missing palette is edited as text; otherwise the editor follows the
// type of the row's `first` value.
FxPalettePanel::Editor FxPalettePanel::EditorOf(int row) const {
  if (!m_palette || row < 0 || size_t(row) >= m_palette->Rows().size()) return Editor::kText;
  switch (m_palette->Rows()[size_t(row)].first.GetType()) {
    case CFxVariant::kCollection: return Editor::kChoice;
    case CFxVariant::kColor: return Editor::kColor;
    default: return Editor::kText;
  }
}

// Colour rows offer the nine standard names in the order createEditor pairs with swatches. Choice
// rows offer each collection element, formatted as the row would show it, so a choice matches the
// shown text.
QStringList FxPalettePanel::Choices(int row) const {
  QStringList out;
  const Editor kind = EditorOf(row);
  if (kind == Editor::kColor)
    for (const char* name : kStandardColors) out << QString::fromLatin1(name);
  if (kind != Editor::kChoice) return out;
  const CFxMergedRow& merged = m_palette->Rows()[size_t(row)];
  const QString customType = merged.desc->GetType().GetCustomType();
  for (const CFxVariantCollectionElement& e : merged.first.GetCollection().GetElements())
    out << FxValueText(e.GetValue(), customType, m_db);
  return out;
}

// Returns true only when no object refused, and emits edited when any object took the value. For
// example, with three objects selected, two applied and one refused give false, a message and
// edited.
bool FxPalettePanel::Edit(int row, const QString& text, QString* message, QString* title) {
  if (!m_palette || row < 0 || size_t(row) >= m_palette->Rows().size()) return false;
  const CFxMergedRow merged = m_palette->Rows()[size_t(row)];  // a copy: Refresh() reads the rows anew
  if (merged.readOnly) return false;
  const FxParsedValue parsed =
      FxParseValue(text, merged.desc->GetType().GetKind(), merged.desc->GetType().GetCustomType(), merged.first, m_db);
  QString why, boxTitle;
  bool taken = false, changed = false;
  if (!parsed.ok()) {
    why = parsed.error;
  } else {
    // Empties the messages left from earlier calls, so the loop below reads only those this Set
    // records.
    GetFxSystemServices()->TakeRecorded();
    const CFxBulkEditResult result = m_palette->Set(row, parsed.value);
    // The module's own box: its text and title, as it showed it.
    for (const CFxRecordedMessage& m : GetFxSystemServices()->TakeRecorded())
      if (m.kind == CFxRecordedMessage::kMessageBox && why.isEmpty()) why = m.text, boxTitle = m.title;
    // A refusal's own message is used only when the module showed no box.
    if (why.isEmpty() && result.refused > 0) why = result.firstMessage;
    taken = result.refused == 0;
    changed = result.applied > 0;
  }
  // Refresh and Fill run even after a parse error, so the cell returns to the stored value.
  m_palette->Refresh();
  Fill();
  if (changed) emit edited();
  if (message) *message = why;
  if (title) *title = boxTitle;
  // When the module gave no title, the box takes the row's name.
  if (!why.isEmpty() && m_showMessages)
    QMessageBox::warning(this, boxTitle.isEmpty() ? merged.name : boxTitle, why);
  return taken;
}
