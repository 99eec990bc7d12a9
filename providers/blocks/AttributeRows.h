// The rows of a block reference's attributes: one per attribute, found
// again by its tag (case ignored) and its occurrence among those with it.
#pragma once

#include "FxPropertyPEImpl.h"

#include "DbBlockReference.h"

namespace fx::blocks {

// In category "BlockAttributes", each named by its tag; read-only on a
// locked layer and once the attribute is gone.
void AddAttributeRows(const OdDbBlockReference& reference, CKestrelonContainerPtr& container);

}  // namespace fx::blocks
