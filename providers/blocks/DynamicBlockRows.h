// The rows of a dynamic block reference's properties: one per property it
// shows, found again by its index as long as it carries the row's name.
#pragma once

#include "FxPropertyPEImpl.h"

#include "DbBlockReference.h"

namespace fx::blocks {

// In category "Custom", each named as its property; a point is shown as
// text and moved by its grip, never typed.
void AddDynamicBlockRows(const OdDbBlockReference& reference, CKestrelonContainerPtr& container);

}  // namespace fx::blocks
