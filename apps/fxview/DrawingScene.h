// The drawing as graphics items: one item per entity of a space, its outline
// flattened into the scene's plane (world X and Y), in the colour it shows.
#pragma once

#include "DbDatabase.h"

#include <QColor>
#include <QGraphicsItem>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <vector>
#include <QGraphicsScene>

// An entity of the drawing in the scene. Its path is what is drawn; picking
// measures the distance to the outline's edges, and for filled kinds
// (solids, faces, filled hatches, text boxes) the inside counts as well.
class FxEntityItem : public QGraphicsItem {
 public:
  enum { Type = UserType + 1 };
  // A text's letters: glyphs shared by every text of the same words, set in
  // place by their transform; drawn filled (picking takes the text's box,
  // part of the outline).
  struct Glyphs {
    QPainterPath path;
    QTransform transform;
  };
  // outline: the polylines drawn and measured.
  FxEntityItem(const OdDbObjectId& id, QList<QPolygonF> outline, std::vector<Glyphs> glyphs, bool filled,
               const QColor& color);
  int type() const override { return Type; }
  QRectF boundingRect() const override { return m_bounds; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  const OdDbObjectId& Id() const { return m_id; }
  const QPen& pen() const { return m_pen; }
  bool Filled() const { return m_filled; }
  const QList<QPolygonF>& Outline() const { return m_outline; }
  // Distance in scene units from the point to the outline; 0 inside a filled one.
  double DistanceTo(const QPointF& point) const;
  // The outline crosses the rectangle or lies in it (crossing selection).
  bool Crosses(const QRectF& rect) const;
  // The whole outline lies in the rectangle (window selection).
  bool Inside(const QRectF& rect) const { return rect.contains(m_bounds); }

  void SetHighlighted(bool on);

 private:
  OdDbObjectId m_id;
  bool m_filled;
  QList<QPolygonF> m_outline;
  std::vector<Glyphs> m_glyphs;
  QRectF m_bounds;
  QColor m_color;
  QPen m_pen;
};

// The RGB of a colour index (1-255; 7 shows white on the dark background).
QColor FxIndexColor(int index);
// The colour an entity shows: its own, its layer's when by layer; `byBlock`
// (the inserting reference's) when by block.
QColor FxEntityColor(const OdDbEntity& entity, const QColor& byBlock);

// The points of a polyline segment from p to q whose bulge is the tangent of
// a quarter of its sweep (positive counter-clockwise): after p, up to q.
std::vector<OdGePoint3d> FxBulgePoints(const OdGePoint3d& p, const OdGePoint3d& q, double bulge);

// The item of an entity: its outline, inserts with their block's entities;
// null when it has nothing to draw (or does not open).
FxEntityItem* FxMakeItem(const OdDbObjectId& id);
