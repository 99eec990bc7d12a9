#include "FxVertexList.h"

namespace fx {

const CFxString* const kVertexGuid[3] = {&CFxPropertyType::kVertexXGUID, &CFxPropertyType::kVertexYGUID,
                                         &CFxPropertyType::kVertexZGUID};

CFxVariant VertexNumbers(long count) {
  CFxVariantCollection list(0);
  for (long i = 1; i <= count; ++i) list.Add(CFxVariantCollectionElement(CFxVariant(i), CFxVariant(i)));
  return CFxVariant(list);
}

long SetVertexNumber(OdDbObject*, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return kFxSetApplied;
}

}  // namespace fx
