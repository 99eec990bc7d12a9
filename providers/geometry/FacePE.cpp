/*
 * Gives a 3D face's geometry rows: a vertex list over its four corners, the point of the chosen
 * corner, and one visibility row for each edge. One template, instantiated per edge index 0 to 3,
 * produces all four edge rows. Each reads visibility from the face and writes it with the face's
 * make-visible or make-invisible call.
 */
#include "providers/geometry/FacePE.h"

#include "framework/FxVertexList.h"

ODRX_DEFINE_MEMBERS(CFxFacePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxFacePE::s_Names;

namespace {
using namespace fx;
using F = OdDbFace;

// Flag rows show Visible for 1 and Hidden for 0.
const Choice kVisible = {QT_TRANSLATE_NOOP("property_values", "Visible"), 1};
const Choice kHidden = {QT_TRANSLATE_NOOP("property_values", "Hidden"), 0};

template <OdUInt16 Edge>
bool IsEdgeVisible(const F* face) {
  // Starts as visible, so a query that does not set the flag reports the edge as visible.
  bool visible = true;
  face->isEdgeVisibleAt(Edge, visible);
  return visible;
}

template <OdUInt16 Edge>
OdResult SetEdgeVisible(F* face, bool visible) {
  return visible ? face->makeEdgeVisibleAt(Edge) : face->makeEdgeInvisibleAt(Edge);
}

template <OdUInt16 Edge>
Row EdgeRow(const char* name) {
  return Flag<F, &IsEdgeVisible<Edge>, &SetEdgeVisible<Edge>, kVisible, kHidden>(name, nullptr);
}
}  // namespace

// Built once, on the first call, and then reused.
const fx::Rows& CFxFacePE::Table() {
  // The corners show no icons.
  static constexpr Axes kCorners = {
      {{row::kVertexAxes[0].name, nullptr}, {row::kVertexAxes[1].name, nullptr}, {row::kVertexAxes[2].name, nullptr}}};
  static const Rows rows = fx::Table({
      Section(kGeometry,
              {
                  VertexList<F, &FourVertices<F>>(kGeometry, nullptr),
                  VertexPoint<F, &FourVertices<F>, &F::getVertexAt, &F::setVertexAt>(kCorners),
                  EdgeRow<0>(QT_TRANSLATE_NOOP("property_types", "Edge 1")),
                  EdgeRow<1>(QT_TRANSLATE_NOOP("property_types", "Edge 2")),
                  EdgeRow<2>(QT_TRANSLATE_NOOP("property_types", "Edge 3")),
                  EdgeRow<3>(QT_TRANSLATE_NOOP("property_types", "Edge 4")),
              }),
  });
  return rows;
}
