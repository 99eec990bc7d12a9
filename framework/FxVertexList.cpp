#include "FxVertexList.h"

namespace fx {

const CFxString* const kVertexGuid[3] = {&CFxPropertyType::kVertexXGUID, &CFxPropertyType::kVertexYGUID,
                                         &CFxPropertyType::kVertexZGUID};

CFxVariant VertexNumbers(long count) {
  CFxVariantCollection list(0);
  for (long i = 1; i <= count; ++i) list.Add(CFxVariantCollectionElement(CFxVariant(i), CFxVariant(i)));
  return CFxVariant(list);
}

bool IsPlaneTurnedAway(const OdGeVector3d& normal) {
  CFxDatabase* db = ACTIVE_DOCUMENT() ? ACTIVE_DOCUMENT()->GetFxDatabase() : nullptr;
  if (!db) return true;
  const OdGeVector3d viewZ = db->getUCSXDIR().crossProduct(db->getUCSYDIR());
  return !viewZ.isCodirectionalTo(normal, OdGeContext::gTol);
}

long SetVertexNumber(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return object && object->isWriteEnabled() ? kFxSetApplied : kFxSetRefused;
}

}  // namespace fx
