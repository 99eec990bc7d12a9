/*
 * Lists a point's rows: its thickness and its position, which is read and written in the current
 * UCS. The table is built once.
 */
#include "providers/geometry/PointPE.h"

#include "framework/FxValues.h"

ODRX_DEFINE_MEMBERS(CFxPointPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxPointPE::s_Names;

const fx::Rows& CFxPointPE::Table() {
  using namespace fx;
  using P = OdDbPoint;
  static const Rows rows = fx::Table({
      ThicknessRow<P>(),
      Section(kGeometry, {UcsPoint<P, &P::position, &P::setPosition>(row::kPosition)}),
  });
  return rows;
}
