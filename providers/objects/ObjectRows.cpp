/*
 * Builds the shared per-item collection and the palette's None test for the object providers.
 */
#include "providers/objects/ObjectRows.h"

#include "FxUtils.h"

namespace fx::objects {

CFxVariant ItemList(const std::vector<Item>& items) {
  CFxVariantCollection list(0);
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].skip) list.Add(CFxVariantCollectionElement(items[i].value, CFxVariant(long(i))));
  return CFxVariant(list);
}

bool ShowsAsNone(const OdCmColor& color) {
  return CFxUtils::ColorToDisplayString(color) == QLatin1String("None");
}


}  // namespace fx::objects
