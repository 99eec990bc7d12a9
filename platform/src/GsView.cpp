/*
 * Registers the OdAbstractViewPE and OdGsView runtime classes and attaches a protocol extension to
 * OdGsView that reads a view's UCS. Initialisation runs both rxInit calls before addX, and
 * uninitialisation undoes the steps in reverse order.
 */
#include "GsView.h"

ODRX_DEFINE_MEMBERS(OdAbstractViewPE, OdRxObject, NO_CONSTR)
ODRX_DEFINE_MEMBERS(OdGsView, OdRxObject, RXIMPL_CONSTR)

void OdGsView::setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  // The origin is kept as given; both axes are normalised but not made orthogonal.
  m_origin = origin;
  m_xAxis = xAxis.normal();
  m_yAxis = yAxis.normal();
}

namespace {
class GsViewAbstractViewPE : public OdAbstractViewPE {
public:
  void getUcs(const OdRxObject* view, OdGePoint3d& origin, OdGeVector3d& xAxis,
              OdGeVector3d& yAxis) const override {
    OdGsViewPtr gsView = OdGsView::cast(view);
    // A null or non-OdGsView object throws, naming its class if it has one and the expected class.
    if (gsView.isNull()) throw OdError_NotThatKindOfClass(view ? view->isA() : nullptr, OdGsView::desc());
    origin = gsView->ucsOrigin();
    xAxis = gsView->ucsXAxis();
    yAxis = gsView->ucsYAxis();
  }
};
OdStaticRxObject<GsViewAbstractViewPE> g_gsViewPE;
}  // namespace

void odrxInitViewClasses() {
  OdAbstractViewPE::rxInit();
  OdGsView::rxInit();
  OdGsView::desc()->addX(OdAbstractViewPE::desc(), &g_gsViewPE);
}

void odrxUninitViewClasses() {
  OdGsView::desc()->delX(OdAbstractViewPE::desc());
  OdGsView::rxUninit();
  OdAbstractViewPE::rxUninit();
}
