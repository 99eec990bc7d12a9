// Transparency as the palette shows it: a percentage of see-through.
#pragma once

#include "CmColor.h"

namespace fx {

// 100 - alpha / 255 x 100, cut towards zero, for a transparency given by
// alpha (255, opaque, is 0; 0 is 100); 0 for ByLayer, ByBlock and the rest.
inline int TransparencyPercent(const OdCmTransparency& t) {
  return t.isByAlpha() ? int(100.0 - t.alpha() / 255.0 * 100.0) : 0;
}

}  // namespace fx
