/*
 * Brings dimensions in line with annotation scaling under the extended-data rules of the
 * annotation context. One method follows the dimension style's own annotative state; the other
 * also resets the overall scale override.
 */
#include "FxAnnotationContext.h"

#include "DbClasses.h"

void CFxObjectAnnotationContext::SetAnnotativeByStyle(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.openObject();
  OdDbDimensionPtr dimension = OdDbDimension::cast(object.get());
  if (dimension.isNull()) return;
  // The style's state is read from the style record's own extended data, so a style without scale
  // names makes the dimension plain.
  SetAnnotative(id, IsAnnotative(dimension->dimensionStyle()), true);
}

void CFxObjectAnnotationContext::UpdateDimensionsOverrides(const OdDbObjectId& id, bool annotative) {
  // Stops when the change fails or the dimension becomes plain. The object is opened for write
  // again because SetAnnotative released its own pointer. An object that is not a dimension still
  // gets the change; only the dimscale reset is skipped.
  if (!SetAnnotative(id, annotative, false) || !annotative) return;
  OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
  OdDbDimensionPtr dimension = OdDbDimension::cast(object.get());
  if (dimension.get() && dimension->dimscale() != 1.0) dimension->setDimscale(1.0);
}
