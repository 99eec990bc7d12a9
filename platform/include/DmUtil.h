// Arrowhead blocks of dimensions and leaders.
#pragma once

#include "DbObject.h"

namespace OdDmUtil {
// The block of an arrowhead by name ("_Dot", "dot", or a block of the
// drawing). A standard arrowhead missing from the drawing is made; the
// default closed filled arrowhead, an empty name and an unknown name give
// the null id.
OdDbObjectId getArrowId(const OdString& name, OdDbDatabase* db);
// The arrowhead's name: the standard name without its underscore ("Dot"),
// a user block's own name, empty for the null id or a block that does not open.
OdString arrowName(const OdDbObjectId& blockId);
}  // namespace OdDmUtil
