/*
 * Implements the position, rotation and scale changes of block references and the rows built on
 * them. MoveTo, RotateTo and ScaleTo each turn the new value into a transformation from the
 * current state and pass it to Carry. Carry opens the attributes for write through OpenAttributes,
 * checks that every attribute text survives the transformation, sets the reference's own value,
 * and only then moves the attributes and extended data. Shown scales pass through the block unit
 * factor and, when asked, the annotation factor; ScaleAxisTo undoes this before calling ScaleTo.
 * WrapLineScale keeps the line-scale row's earlier test in one file-level slot.
 */
#include "providers/blocks/BlockRows.h"

#include "framework/FxAnnotative.h"
#include "framework/FxObjectRows.h"
#include "framework/domain/FxCloud.h"

#include "FxSystemServices.h"
#include "FxUtils.h"

#include <vector>

namespace fx::blocks {

namespace {

// Negative factors pass, and they mirror the block; zero and non-finite factors are refused.
bool IsUsableFactor(double f) { return std::isfinite(f) && f != 0.0; }

bool IsRegular(const OdGeScale3d& s) { return IsUsableFactor(s.sx) && IsUsableFactor(s.sy) && IsUsableFactor(s.sz); }

// Any axis other than 0 and 1 selects Z.
double& AxisOf(OdGeScale3d& s, int axis) { return axis == 0 ? s.sx : (axis == 1 ? s.sy : s.sz); }
double AxisOf(const OdGeScale3d& s, int axis) { return axis == 0 ? s.sx : (axis == 1 ? s.sy : s.sz); }

bool IsFiniteMatrix(const OdGeMatrix3d& m) {
  for (const auto& row : m.entry)
    for (double e : row)
      if (!std::isfinite(e)) return false;
  return true;
}

// A text survives the transformation when its baseline and up directions
// stay apart and of a length (what OdDbText::transformBy needs).
bool SurvivesTransform(const OdDbText& text, const OdGeMatrix3d& m) {
  // Builds the text's baseline and up directions in world space from its plane and rotation, then
  // transforms both. A transformation that collapses the up direction gives u = 0, and one that
  // folds both directions onto one line gives n = 0; either case fails.
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(text.normal());
  const double r = text.rotation();
  const OdGeVector3d along = (toWorld * OdGeVector3d(std::cos(r), std::sin(r), 0.0)).transformBy(m);
  const OdGeVector3d up = (toWorld * OdGeVector3d(-std::sin(r), std::cos(r), 0.0)).transformBy(m);
  const double a = along.length(), u = up.length(), n = along.crossProduct(up).length();
  return a > 1e-12 && u > 1e-12 && n > 1e-12 && std::isfinite(a * u) && std::isfinite(text.height() * u);
}

// The reference's attributes, opened for write for the change and closed
// to read again when it is over.
class OpenAttributes {
public:
  // Stops at the first attribute that cannot be upgraded and returns false. The attributes
  // upgraded before it stay recorded, so the destructor returns them to read.
  bool Open(const Ref& reference) {
    for (OdDbObjectIteratorPtr it = reference.attributeIterator(); !it->done(); it->step()) {
      OdDbObjectPtr obj = it->objectId().openObject(OdDb::kForRead);
      OdDbAttributePtr attribute = OdDbAttribute::cast(obj.get());
      if (attribute.isNull()) continue;  // not an attribute: nothing of ours to carry
      const bool wasWritable = attribute->isWriteEnabled();
      if (!wasWritable && attribute->upgradeOpen() != eOk) return false;
      m_open.push_back({attribute, wasWritable});
    }
    return true;
  }
  // Runs on every return path of Carry. Attributes that were already writable beforehand are left
  // as they were.
  ~OpenAttributes() {
    for (Entry& e : m_open)
      if (!e.wasWritable) e.attribute->downgradeOpen();
  }
  bool AllSurvive(const OdGeMatrix3d& m) const {
    for (const Entry& e : m_open)
      if (!SurvivesTransform(*e.attribute, m)) return false;
    return true;
  }
  void TransformAll(const OdGeMatrix3d& m) {
    for (Entry& e : m_open) e.attribute->transformBy(m);
  }

private:
  struct Entry {
    OdDbAttributePtr attribute;
    bool wasWritable;
  };
  std::vector<Entry> m_open;
};

// Checks, then moves the attributes and extended data by the change and
// sets the reference's own value.
template <class SetOwn>
OdResult Carry(Ref* reference, const OdGeMatrix3d& change, SetOwn&& setOwn) {
  // Every check comes before any change, so a refusal leaves the reference, its attributes and its
  // extended data untouched.
  if (!reference || !reference->isWriteEnabled() || !IsFiniteMatrix(change)) return eInvalidInput;
  OpenAttributes attributes;
  if (!attributes.Open(*reference) || !attributes.AllSurvive(change)) return eInvalidInput;
  // The reference's own setter runs before the attributes move; if it fails, no attribute is
  // transformed.
  const OdResult own = setOwn();
  if (own != eOk) return own;
  attributes.TransformAll(change);
  reference->xDataTransformBy(change);
  return eOk;
}

}  // namespace

double BlockUnitFactor(const Ref& reference) {
  OdDbBlockTableRecordPtr block = BlockDefinition(reference);
  OdDbDatabase* db = reference.database();
  if (block.isNull() || !db) return 1.0;
  const int blockUnits = block->blockInsertUnits(), drawingUnits = db->getINSUNITS();
  // Code 0 means unitless, and either side unitless gives 1.0. Otherwise the factor is the ratio
  // of the two scaling factors: 2 for the block's units over 0.5 for the drawing's gives 4.
  if (blockUnits == 0 || drawingUnits == 0) return 1.0;
  const double factor = CFxUtils::GetUnitScalingFactor(blockUnits) / CFxUtils::GetUnitScalingFactor(drawingUnits);
  return IsUsableFactor(factor) ? factor : 1.0;
}

double ReferenceAnnotationFactor(const Ref& reference) {
  if (!IsAnnotative(&reference)) return 1.0;
  const double factor = AnnotationFactor(&reference);
  return IsUsableFactor(factor) ? factor : 1.0;
}

bool ScalesUniformly(const Ref& reference) {
  OdDbBlockTableRecordPtr block = BlockDefinition(reference);
  // Only kAny lets the axes differ; any other setting of the definition counts as uniform.
  return block.isNull() || block->blockScaling() != OdDbBlockTableRecord::kAny;
}

OdResult MoveTo(Ref* reference, const OdGePoint3d& position) {
  if (!reference || !fx::IsFinitePoint(position)) return eInvalidInput;
  // The change is the shift from the current position to the new one: moving from (1,2,0) to
  // (4,6,0) translates by (3,4,0).
  const OdGeMatrix3d change = OdGeMatrix3d::translation(position - reference->position());
  return Carry(reference, change, [&] { return reference->setPosition(position); });
}

OdResult RotateTo(Ref* reference, double rotation) {
  if (!reference || !std::isfinite(rotation)) return eInvalidInput;
  // Turns by the difference of the two angles, about the reference's normal and through its
  // insertion point, so the attributes turn around the same point as the block.
  const OdGeMatrix3d change =
      OdGeMatrix3d::rotation(rotation - reference->rotation(), reference->normal(), reference->position());
  return Carry(reference, change, [&] { return reference->setRotation(rotation); });
}

OdResult ScaleTo(Ref* reference, const OdGeScale3d& scale) {
  // The current factors must be regular as well. The change is the new block transform times the
  // inverse of the current one, which takes the present geometry to where the new scale puts it.
  if (!reference || !IsRegular(scale) || !IsRegular(reference->scaleFactors())) return eInvalidInput;
  const OdGeMatrix3d change =
      BlockTransform(*reference, scale) * BlockTransform(*reference, reference->scaleFactors()).inverse();
  return Carry(reference, change, [&] { return reference->setScaleFactors(scale); });
}

template <int Axis, bool Annotated>
double ShownScale(const Ref* p) {
  // With a stored X of 2, a block unit factor of 0.5 and an annotation factor of 4, the shown
  // value is 2 / 0.5 * 4 = 16.
  const double annotation = Annotated ? ReferenceAnnotationFactor(*p) : 1.0;
  return AxisOf(p->scaleFactors(), Axis) / BlockUnitFactor(*p) * annotation;
}

template <int Axis, bool Annotated>
long ScaleAxisTo(Ref* p, double v) {
  // Clouds are checked first and show a message box for any value not above 0. Other references
  // are refused only at 0, so negative factors stay allowed for them.
  if (IsCloud(*p) && v <= 0.0) {
    GetFxSystemServices()->MessageBox(
        QCoreApplication::translate("CFxCommandScale", "Value must be positive and nonzero."),
        QCoreApplication::translate("errors", "Error"), 0);
    return fx::kRefused;
  }
  if (v == 0.0) return Refuse(QT_TRANSLATE_NOOP("errors", "Value must be non-zero"));
  const OdGeScale3d old = p->scaleFactors();
  if (!IsRegular(old)) return fx::kRefused;  // a singular reference has no scale to change from
  const double unit = BlockUnitFactor(*p), annotation = Annotated ? ReferenceAnnotationFactor(*p) : 1.0;
  // Compares in shown units, so sending back the displayed value counts as applied without
  // touching the reference.
  if (AxisOf(old, Axis) / unit * annotation == v) return fx::kApplied;
  // Undoes the display conversion: a shown 16 with unit factor 0.5 and annotation factor 4 stores
  // 16 * 0.5 / 4 = 2. An overflow to infinity or an underflow to 0 is refused on the next line.
  const double stored = v * unit / annotation;
  if (!IsUsableFactor(stored)) return fx::kRefused;
  OdGeScale3d next = old;
  // A non-cloud reference of a uniform definition takes the value on all three axes. Clouds and
  // non-uniform definitions change only the edited axis.
  if (!IsCloud(*p) && ScalesUniformly(*p))
    next = OdGeScale3d(stored, stored, stored);
  else
    AxisOf(next, Axis) = stored;
  return Result(ScaleTo(p, next));
}

bool IsScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = Readable<Ref>(object);
  return p.isNull() || ScalesUniformly(*p);
}

Rows PositionRows(const Axes& axes) { return Section(kGeometry, {UcsPoint<Ref, &Ref::position, &MoveTo>(axes)}); }

template <bool Annotated>
Rows ScaleRows(bool uniformTest) {
  // X never gets this test. Y and Z get it only when uniformTest is true.
  FxIsReadOnlyMethod sideAxes = uniformTest ? &IsScaleReadOnly : nullptr;
  return Section(kGeometry, {
      Ratio<Ref, &ShownScale<0, Annotated>, &ScaleAxisTo<0, Annotated>>(
          QT_TRANSLATE_NOOP("property_types", "Scale X"), "Geometry_ScaleX"),
      Ratio<Ref, &ShownScale<1, Annotated>, &ScaleAxisTo<1, Annotated>>(
          QT_TRANSLATE_NOOP("property_types", "Scale Y"), "Geometry_ScaleY").ReadOnlyWhen(sideAxes),
      Ratio<Ref, &ShownScale<2, Annotated>, &ScaleAxisTo<2, Annotated>>(
          QT_TRANSLATE_NOOP("property_types", "Scale Z"), "Geometry_ScaleZ").ReadOnlyWhen(sideAxes),
  });
}
// Explicit instantiations for both settings, because the template bodies exist only in this file.
template Rows ScaleRows<true>(bool);
template Rows ScaleRows<false>(bool);

CFxString NameOf(const Ref* p) { return BlockName(*p); }

template <bool SheetAware>
double ShownRotation(const Ref* p) {
  // A sheet-oriented definition always shows 0, which matches its read-only rotation row;
  // otherwise the angle is normalized.
  if constexpr (SheetAware) {
    OdDbBlockTableRecordPtr block = BlockDefinition(*p);
    if (block.get() && IsOrientedToSheet(block.get())) return 0.0;
  }
  return NormalizedAngle(p->rotation());
}
template double ShownRotation<true>(const Ref*);
template double ShownRotation<false>(const Ref*);

CFxString BlockUnitsOf(const Ref* p) {
  OdDbBlockTableRecordPtr block = BlockDefinition(*p);
  // A missing definition is reported as unit code 0.
  return CFxUtils::GetStringForUnitScalingFactor(block.get() ? block->blockInsertUnits() : 0);
}

double BlockUnitFactorOf(const Ref* p) { return BlockUnitFactor(*p); }

namespace {
// The test the row had before the wrap: one row, one slot.
FxIsReadOnlyMethod g_lineScaleBefore = nullptr;
}  // namespace

bool IsLineScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  // Multiple inserts are tested first, because they are also block references and would otherwise
  // fall under the next rule. Tables are block references too, and they go to the earlier test.
  if (object && object->isKindOf(OdDbMInsertBlock::desc())) return false;
  if (object && object->isKindOf(Ref::desc()) && !object->isKindOf(OdDbTable::desc())) return true;
  // With no earlier test, the row is editable.
  return g_lineScaleBefore ? g_lineScaleBefore(object, desc) : false;
}

void WrapLineScale(const CKestrelonContainerPtr& container) {
  CFxPropertyDescriptionImpl* d = FindRow(container, kGeneral, row::kLineScale);
  // Returns when the row is absent or already wrapped. A second wrap would save this function as
  // its own earlier test, and the fallback would then call itself without end.
  if (!d || d->GetIsReadOnlyMethod() == &IsLineScaleReadOnly) return;
  // One slot for the whole program: it holds the test of the row most recently wrapped.
  g_lineScaleBefore = d->GetIsReadOnlyMethod();
  d->PutIsReadOnlyMethod(&IsLineScaleReadOnly);
}

}  // namespace fx::blocks
