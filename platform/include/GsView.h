// Views of the drawing and what any kind of view tells about itself.
#pragma once

#include "Ge.h"
#include "RxObject.h"

// What a view reports about itself, whatever its class (graphics views,
// viewports, saved views). Attached to view classes as a protocol extension.
class OdAbstractViewPE : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdAbstractViewPE);

public:
  // The user coordinate system the view works in.
  virtual void getUcs(const OdRxObject* view, OdGePoint3d& origin, OdGeVector3d& xAxis,
                      OdGeVector3d& yAxis) const = 0;
};
typedef OdSmartPtr<OdAbstractViewPE> OdAbstractViewPEPtr;

// A view of the graphics system; it keeps the coordinate system the user
// works in there (the world's by default).
class OdGsView : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdGsView);

public:
  void setUcs(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  OdGePoint3d ucsOrigin() const { return m_origin; }
  OdGeVector3d ucsXAxis() const { return m_xAxis; }
  OdGeVector3d ucsYAxis() const { return m_yAxis; }

private:
  OdGePoint3d m_origin;
  OdGeVector3d m_xAxis = OdGeVector3d::kXAxis, m_yAxis = OdGeVector3d::kYAxis;
};
typedef OdSmartPtr<OdGsView> OdGsViewPtr;

// Registers both classes and attaches the graphics view's OdAbstractViewPE;
// odInitialize and odUninitialize call them.
void odrxInitViewClasses();
void odrxUninitViewClasses();
