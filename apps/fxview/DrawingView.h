// The drawing in a view a CAD user knows: dark, Y up, zoom with the wheel
// about the cursor, pan with the middle button, pick with a click, a window
// from left to right selects what lies inside, from right to left what it
// crosses; Shift adds and removes, Escape clears.
#pragma once

#include "DrawingScene.h"

#include <QGraphicsView>
#include <QRubberBand>

#include <unordered_map>
#include <vector>

class FxDrawingView : public QGraphicsView {
  Q_OBJECT

 public:
  explicit FxDrawingView(QWidget* parent = nullptr);

  // Draws a space of the drawing (a block record: model space, a sheet's
  // paper space); the selection is cleared. The entities with nothing to
  // draw come back in `undrawn`.
  void Show(const OdDbObjectId& space, std::vector<OdDbObjectId>* undrawn = nullptr);
  // Draws these objects anew (after an edit), the view and the selection kept.
  void Redraw(const std::vector<OdDbObjectId>& ids);
  // Draws the whole space anew (after an edit of what many entities show:
  // a layer, a block's contents), the view and the selection kept.
  void RedrawAll();
  const OdDbObjectId& Space() const { return m_space; }
  void ZoomExtents();

  const std::vector<OdDbObjectId>& Selection() const { return m_selection; }
  void SetSelection(std::vector<OdDbObjectId> ids);

  // How near, in pixels, a click must come to an outline to pick it.
  static constexpr int kPickPixels = 4;
  // The object a click at this point of the view picks: the nearest within
  // reach, null for none.
  OdDbObjectId PickAt(const QPoint& viewPoint) const;
  // What a drag from `from` to `to` (view points) selects.
  std::vector<OdDbObjectId> WindowSelect(const QPoint& from, const QPoint& to) const;

 signals:
  void selectionChanged();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Choose(const std::vector<OdDbObjectId>& ids, bool toggle);
  void Highlight(const std::vector<OdDbObjectId>& ids, bool on);
  FxEntityItem* ItemOf(const OdDbObjectId& id) const;

  QGraphicsScene m_scene;
  OdDbObjectId m_space;
  std::unordered_map<OdUInt64, FxEntityItem*> m_items;  // by handle
  std::vector<OdDbObjectId> m_selection;
  QRubberBand m_band;
  QPoint m_pressAt, m_panFrom;
  bool m_dragging = false, m_panning = false;
};
