// A codec the media rows share: a size or scale whose check speaks for
// every Double it refuses.
#pragma once

#include "framework/FxFields.h"

namespace fx::codec {

// A Double that the check takes; one that is no number is refused with the
// check's message as well, a value of another kind without a word.
template <const Check& C, bool Units = true>
struct CheckedNumber : Number<C, Units> {
  template <class T>
  static long Take(const T*, const CFxVariant& in, double& out) {
    if (in.GetType() != CFxVariant::kDouble) return fx::kRefused;
    return Checked(C, in.GetDouble(), [&out](double v) -> long {
      out = v;
      return kWrite;
    });
  }
};

}  // namespace fx::codec
