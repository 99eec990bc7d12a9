/*
 * Puts a drawing space on screen as one graphics item per entity and turns mouse and key input
 * into a selection of object ids. Show builds the scene and indexes each item by its entity's
 * handle in m_items. Redraw and RedrawAll rebuild items and highlight the selection again, so
 * m_items has to follow the scene for ItemOf to find what to highlight. Input runs from press to
 * move to release: a short left click goes to PickAt and a longer drag goes to WindowSelect. Both
 * end in Choose and SetSelection, which changes highlights and emits selectionChanged.
 */
#include "DrawingView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

FxDrawingView::FxDrawingView(QWidget* parent)
    : QGraphicsView(parent), m_band(QRubberBand::Rectangle, viewport()) {
  setScene(&m_scene);
  setBackgroundBrush(QColor(33, 40, 48));
  setRenderHint(QPainter::Antialiasing);
  // Keeps the scene point under the cursor fixed when the wheel scales the view.
  setTransformationAnchor(AnchorUnderMouse);
  setResizeAnchor(AnchorViewCenter);
  setDragMode(NoDrag);
  setMouseTracking(true);
  // World Y runs up.
  scale(1, -1);
}

void FxDrawingView::Show(const OdDbObjectId& spaceId, std::vector<OdDbObjectId>* undrawn) {
  m_space = spaceId;
  m_selection.clear();
  // The map is emptied before the scene deletes its items, so it never holds pointers to deleted
  // items.
  m_items.clear();
  m_scene.clear();
  // When the id is not a block record, the cast is null and the scene stays empty.
  OdDbBlockTableRecordPtr space = OdDbBlockTableRecord::cast(spaceId.openObject().get());
  if (space.get()) {
    for (const OdDbObjectId& id : space->entityIds()) {
      FxEntityItem* item = FxMakeItem(id);
      if (!item) {
        if (undrawn) undrawn->push_back(id);
        continue;
      }
      m_scene.addItem(item);
      m_items[OdUInt64(id.getHandle())] = item;
    }
  }
  // Room around the drawing to pan into.
  const QRectF bounds = m_scene.itemsBoundingRect();
  // This gives room to pan. For bounds of 200 by 100, the margin is 201, so the scene rect is 602
  // by 502. The +1 keeps a rect when the drawing is empty.
  const double margin = std::max(bounds.width(), bounds.height()) + 1;
  m_scene.setSceneRect(bounds.adjusted(-margin, -margin, margin, margin));
}

void FxDrawingView::Redraw(const std::vector<OdDbObjectId>& ids) {
  for (const OdDbObjectId& id : ids) {
    const OdUInt64 handle = OdUInt64(id.getHandle());
    // Deleting a graphics item also takes it out of the scene. When an id no longer makes an item,
    // its old item just vanishes.
    if (FxEntityItem* old = ItemOf(id)) {
      m_items.erase(handle);
      delete old;
    }
    if (FxEntityItem* item = FxMakeItem(id)) {
      m_scene.addItem(item);
      m_items[handle] = item;
    }
  }
  // Highlights the new items of any selected ids. Ids that have no item are skipped.
  Highlight(m_selection, true);
}

void FxDrawingView::RedrawAll() {
  const QPointF center = mapToScene(viewport()->rect().center());
  // Show clears the selection and resets the scene rect, so the selection and the view centre are
  // saved first and restored afterwards.
  std::vector<OdDbObjectId> selection = std::move(m_selection);
  Show(m_space);
  m_selection = std::move(selection);
  Highlight(m_selection, true);
  centerOn(center);
}

FxEntityItem* FxDrawingView::ItemOf(const OdDbObjectId& id) const {
  auto at = m_items.find(OdUInt64(id.getHandle()));
  return at == m_items.end() ? nullptr : at->second;
}

void FxDrawingView::ZoomExtents() {
  QRectF bounds = m_scene.itemsBoundingRect();
  // Isolated points or straight lines give an empty rect. Growing it by 1 on each side keeps
  // fitInView from getting a zero size.
  if (bounds.isEmpty()) bounds = bounds.adjusted(-1, -1, 1, 1);
  const double margin = 0.05 * std::max(bounds.width(), bounds.height());
  fitInView(bounds.adjusted(-margin, -margin, margin, margin), Qt::KeepAspectRatio);
}

void FxDrawingView::SetSelection(std::vector<OdDbObjectId> ids) {
  Highlight(m_selection, false);
  m_selection = std::move(ids);
  Highlight(m_selection, true);
  emit selectionChanged();
}

OdDbObjectId FxDrawingView::PickAt(const QPoint& viewPoint) const {
  // With kPickPixels at 4, the reach is a 9 by 9 pixel square centred on the click.
  const QRect reach(viewPoint - QPoint(kPickPixels, kPickPixels), QSize(2 * kPickPixels + 1, 2 * kPickPixels + 1));
  const QPointF at = mapToScene(viewPoint);
  // Four pixels measured in scene units. At 2 pixels per unit this is 2 units.
  const double tolerance = (mapToScene(QPoint(kPickPixels, 0)) - mapToScene(QPoint(0, 0))).manhattanLength();
  OdDbObjectId best;
  double bestDistance = tolerance;
  for (QGraphicsItem* item : items(reach, Qt::IntersectsItemBoundingRect)) {
    if (item->type() != FxEntityItem::Type) continue;
    const auto* entity = static_cast<const FxEntityItem*>(item);
    const double d = entity->DistanceTo(at);
    // Because the test is <=, a later item in the list wins a tie.
    if (d <= bestDistance) best = entity->Id(), bestDistance = d;
  }
  return best;
}

std::vector<OdDbObjectId> FxDrawingView::WindowSelect(const QPoint& from, const QPoint& to) const {
  const QRectF window = QRectF(mapToScene(from), mapToScene(to)).normalized();
  // A drag to the left selects by crossing, and a drag to the right selects what lies inside. The
  // bounding-rect query only narrows the candidates.
  const bool crossing = to.x() < from.x();
  std::vector<OdDbObjectId> ids;
  for (QGraphicsItem* item : m_scene.items(window, Qt::IntersectsItemBoundingRect)) {
    if (item->type() != FxEntityItem::Type) continue;
    const auto* entity = static_cast<const FxEntityItem*>(item);
    if (crossing ? entity->Crosses(window) : entity->Inside(window)) ids.push_back(entity->Id());
  }
  // Items come in stacking order; the selection keeps the drawing's order.
  std::sort(ids.begin(), ids.end(), [](const OdDbObjectId& a, const OdDbObjectId& b) {
    return OdUInt64(a.getHandle()) < OdUInt64(b.getHandle());
  });
  return ids;
}

void FxDrawingView::Choose(const std::vector<OdDbObjectId>& ids, bool toggle) {
  if (!toggle) {
    SetSelection(ids);
    return;
  }
  // Each id is removed if present and appended if absent. For example, {A,B} toggled with {B,C}
  // gives {A,C}.
  std::vector<OdDbObjectId> next = m_selection;
  for (const OdDbObjectId& id : ids) {
    auto at = std::find(next.begin(), next.end(), id);
    if (at == next.end())
      next.push_back(id);
    else
      next.erase(at);
  }
  SetSelection(std::move(next));
}

void FxDrawingView::Highlight(const std::vector<OdDbObjectId>& ids, bool on) {
  for (const OdDbObjectId& id : ids)
    if (FxEntityItem* item = ItemOf(id)) item->SetHighlighted(on);
}

void FxDrawingView::wheelEvent(QWheelEvent* event) {
  // One notch of 120 scales by about 1.197, and -120 scales by about 0.835.
  const double factor = std::pow(1.0015, event->angleDelta().y());
  scale(factor, factor);
  event->accept();
}

void FxDrawingView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    m_panning = true;
    m_panFrom = event->pos();
    setCursor(Qt::ClosedHandCursor);
  } else if (event->button() == Qt::LeftButton) {
    m_dragging = true;
    m_pressAt = event->pos();
  }
  // Every press is accepted and not passed on, so the base view's own mouse handling does not run.
  event->accept();
}

void FxDrawingView::mouseMoveEvent(QMouseEvent* event) {
  if (m_panning) {
    const QPoint delta = event->pos() - m_panFrom;
    m_panFrom = event->pos();
    // Moving the scroll bars against the mouse makes the drawing follow the cursor. m_panFrom
    // moves with each event, so each delta is incremental.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
  } else if (m_dragging && (event->pos() - m_pressAt).manhattanLength() > kPickPixels) {
    // Inside selection blue and solid, crossing green, as CAD programs show them.
    QPalette palette = m_band.palette();
    // The band appears only after the mouse moves more than kPickPixels, so a small jitter still
    // counts as a click.
    palette.setBrush(QPalette::Highlight, event->pos().x() < m_pressAt.x() ? QColor(0, 160, 60) : QColor(0, 90, 200));
    m_band.setPalette(palette);
    m_band.setGeometry(QRect(m_pressAt, event->pos()).normalized());
    m_band.show();
  }
  event->accept();
}

void FxDrawingView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && m_panning) {
    m_panning = false;
    unsetCursor();
  } else if (event->button() == Qt::LeftButton && m_dragging) {
    m_dragging = false;
    m_band.hide();
    const bool toggle = event->modifiers() & Qt::ShiftModifier;
    // The same threshold as mouseMoveEvent decides between a pick and a window. A click on empty
    // space clears the selection unless Shift is held.
    if ((event->pos() - m_pressAt).manhattanLength() <= kPickPixels) {
      const OdDbObjectId id = PickAt(event->pos());
      if (!id.isNull())
        Choose({id}, toggle);
      else if (!toggle)
        SetSelection({});
    } else {
      Choose(WindowSelect(m_pressAt, event->pos()), toggle);
    }
  }
  event->accept();
}

void FxDrawingView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    SetSelection({});
    event->accept();
    return;
  }
  // Other keys go to the base view, so its default key handling still works.
  QGraphicsView::keyPressEvent(event);
}
