/*
 * Provides the vertex number list 1..n for the Vertex row. It also tests whether the active
 * document's current view looks straight at a plane.
 */
#include "framework/FxVertexList.h"

#include "GsView.h"

namespace fx {

const CFxString* const kVertexGuid[3] = {&CFxPropertyType::kVertexXGUID, &CFxPropertyType::kVertexYGUID,
                                         &CFxPropertyType::kVertexZGUID};

CFxVariant VertexNumbers(long count) {
  CFxVariantCollection list(0);
  for (long i = 1; i <= count; ++i) list.Add(CFxVariantCollectionElement(CFxVariant(i), CFxVariant(i)));
  return CFxVariant(list);
}

bool FacesCurrentView(const OdGeVector3d& normal) {
  CFxDocument* doc = ACTIVE_DOCUMENT();
  OdRxObject* view = doc ? doc->GetCurrentView() : nullptr;
  if (!view || !OdAbstractViewPE::desc()) return false;
  // A view without the extension cannot say how it looks at the plane.
  OdAbstractViewPEPtr abstractView = OdAbstractViewPE::cast(view);
  if (abstractView.isNull()) return false;
  OdGePoint3d origin;
  OdGeVector3d xAxis, yAxis;
  abstractView->getUcs(view, origin, xAxis, yAxis);
  // X cross Y gives the UCS Z axis. It must point the same way as the normal within the global
  // tolerance, so an opposite normal gives false.
  return xAxis.crossProduct(yAxis).isCodirectionalTo(normal, OdGeContext::gTol);
}

}  // namespace fx
