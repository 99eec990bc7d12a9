// Codecs the media rows share: a size or scale whose check speaks for every
// Double it refuses, and a list that takes only its own choices.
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

// A choice list that stores only its own choices: any other tag is
// refused. Labels are translated in "property_values" unless they are
// numbers shown as they are (Translate false).
template <const auto& Choices, bool Translate = true>
struct Listed {
  static constexpr int kKind = kAuto;
  typedef long Stored;
  template <class T, class V>
  static CFxVariant Show(const T*, const V& v) {
    return ChoiceList(std::begin(Choices), std::end(Choices), long(v), Translate);
  }
  template <class T>
  static long Take(const T*, const CFxVariant& in, long& out) {
    if (!ChosenTag(in, out)) return fx::kRefused;
    for (const Choice& c : Choices)
      if (c.tag == out) return kWrite;
    return fx::kRefused;
  }
};

}  // namespace fx::codec
