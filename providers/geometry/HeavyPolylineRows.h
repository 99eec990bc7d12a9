// Rows 2D and 3D polylines share: how the polyline is fitted (each offers
// its own fits) and whether it is closed.
#pragma once

#include "framework/FxValues.h"

namespace fx::geometry {

// Choosing the fit the polyline has keeps it as it is: fitting again would
// compute anew the fit vertices the drawing holds.
template <class P, auto Fit>
OdResult Refit(P* p, long type) {
  return long(p->polyType()) == type ? eOk : Fit(p, type);
}

// The length along the polyline.
template <class P>
double CurveLengthOf(const P* p) {
  return CurveLength(*p);
}

// The fit and whether the polyline is closed, rows of the Misc section.
template <class P, const auto& FitChoices, auto Fit>
Rows FitAndClosedRows() {
  return {
      Choose<P, &P::polyType, &Refit<P, Fit>, FitChoices>(QT_TRANSLATE_NOOP("property_types", "Fit/Smooth"),
                                                          "Misc_FitSmooth"),
      YesNo<P, &P::isClosed, &Switch<P, &P::makeClosed, &P::makeOpen>>(QT_TRANSLATE_NOOP("property_types", "Closed"),
                                                                       "Misc_Closed"),
  };
}

}  // namespace fx::geometry
