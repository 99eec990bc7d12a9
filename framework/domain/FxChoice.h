// A value the drawing stores as a number, and the word it is shown as.
#pragma once

namespace fx {

// A choice of a list: its label (context "property_values") and the database
// value it stands for.
struct Choice {
  const char* label;
  long tag;
};

}  // namespace fx
