// The unit rows of linear, arc-length, ordinate and one-arrow dimensions:
// fraction type and measurement, primary units, the feet/inches and
// alternate tolerance rows, and the alternate units.
#pragma once

#include "providers/dimension/DimensionRows.h"

namespace fx::dimension {

// "Fractional type" (editable for architectural and fractional units) and
// "Measurement" (read-only), rows of the Text section.
Row FractionalTypeRow();
Row MeasurementRow();
// From "Dim scale linear" to "Alt suppress zeros inches".
Rows UnitRowsAfterMeasurement();
// The whole block: fractional type, measurement and the rows after them.
Rows UnitRows();

}  // namespace fx::dimension
