// Module code that takes only listed names.
#include "DbLine.h"

namespace {
double Length(const OdDbLine& line) { return line.startPoint().distanceTo(line.endPoint()); }
}  // namespace
