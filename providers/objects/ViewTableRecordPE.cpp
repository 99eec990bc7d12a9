/*
 * Gives a named view's window corners, name, paper space flag and category as rows built once on
 * the first call of Table; GetWindow derives the corners from the stored centre and size.
 */
#include "providers/objects/ViewTableRecordPE.h"

#include "providers/objects/ObjectRows.h"

ODRX_DEFINE_MEMBERS(CFxViewTableRecordPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxViewTableRecordPE::s_Names;

namespace {
// The lower-left and upper-right corners of the view about its centre.
CFxVariant GetWindow(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto view = fx::Readable<OdDbViewTableRecord>(object);
  if (view.isNull()) return CFxVariant();
  const OdGePoint2d c = view->centerPoint();
  // A view centred at (10, 5), 8 wide and 4 high, gives corners (6, 3) and (14, 7), tagged 0 and
  // 1.
  const double halfWidth = view->width() / 2.0, halfHeight = view->height() / 2.0;
  CFxVariantCollection corners(0);
  corners.Add(CFxVariantCollectionElement(CFxVariant(OdGePoint2d(c.x - halfWidth, c.y - halfHeight)), CFxVariant(0L)));
  corners.Add(CFxVariantCollectionElement(CFxVariant(OdGePoint2d(c.x + halfWidth, c.y + halfHeight)), CFxVariant(1L)));
  return CFxVariant(corners);
}
}  // namespace

const fx::Rows& CFxViewTableRecordPE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using V = OdDbViewTableRecord;
  static const Rows rows = Section(kGeneralAsIs, {
                                                     Direct("Window", kCollection, nullptr, &GetWindow),
                                                     AsIs<codec::Text, V, &V::getName>("Name"),
                                                     AsIs<codec::Count<>, V, &V::isPaperspaceView>("IsPaperSpace"),
                                                     AsIs<codec::Text, V, &V::getCategoryName>("Class"),
                                                 });
  return rows;
}
