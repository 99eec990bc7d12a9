// What the block reference and multiple insert providers share: the
// block unit and annotation factors, the changes of position, rotation and
// scale that carry the reference's attributes and extended data along, the
// rows built on them, and the read-only wrap of the General linetype scale.
#pragma once

#include "framework/domain/FxBlocks.h"
#include "framework/FxRowNames.h"
#include "framework/FxValues.h"

#include "DbClasses.h"

namespace fx::blocks {

using Ref = OdDbBlockReference;

// Definition units over drawing units (INSUNITS); 1.0 when either is
// unitless, and when the quotient is zero or no finite number.
double BlockUnitFactor(const Ref& reference);
// The scale of the reference's current annotation scale when it is
// annotative; 1.0 otherwise, and for a factor that is zero or no finite number.
double ReferenceAnnotationFactor(const Ref& reference);
// The definition scales uniformly; also when it cannot be read.
bool ScalesUniformly(const Ref& reference);

// The changes. Each checks everything first (the attributes open for
// write, each survives the transformation), then moves the attributes and
// the extended data with the reference; on a refusal nothing is changed.
OdResult MoveTo(Ref* reference, const OdGePoint3d& position);
OdResult RotateTo(Ref* reference, double rotation);
OdResult ScaleTo(Ref* reference, const OdGeScale3d& scale);

// Scale X/Y/Z as shown: the factor over the block unit factor, times the
// annotation factor when `Annotated`.
template <int Axis, bool Annotated>
double ShownScale(const Ref* reference);
// Sets the shown value: 0 refused with "Value must be non-zero" (a cloud:
// not above 0, "Value must be positive and nonzero."), an equal value
// changes nothing, a uniform definition takes it on all three axes.
template <int Axis, bool Annotated>
long ScaleAxisTo(Ref* reference, double shown);
bool IsScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

// Position X/Y/Z in the UCS, moving attributes and extended data along.
Rows PositionRows(const Axes& axes);
// Scale X, Y and Z; Y and Z read-only for uniform definitions when asked.
template <bool Annotated>
Rows ScaleRows(bool uniformTest);

// "Name", "Rotation" (in [0, 2pi); 0 for a reference that follows the
// sheet's orientation, when `SheetAware`), the block units and their factor.
CFxString NameOf(const Ref* reference);
template <bool SheetAware>
double ShownRotation(const Ref* reference);
CFxString BlockUnitsOf(const Ref* reference);
double BlockUnitFactorOf(const Ref* reference);

// The General "LineScale" row: read-only for block references, editable
// for multiple inserts, and for tables and every other object the answer
// of the test it had before. Installed once, whichever provider comes first.
void WrapLineScale(const CKestrelonContainerPtr& container);
bool IsLineScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);

}  // namespace fx::blocks
