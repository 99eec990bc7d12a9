// The rows both kinds of angular dimension add: the measured angle, its
// precision and its format.
#pragma once

#include "providers/dimension/DimensionRows.h"

namespace fx::dimension {

const Rows& AngularRows();

}  // namespace fx::dimension
