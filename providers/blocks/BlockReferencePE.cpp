/*
 * Supplies the property rows of a block reference, built anew for each object.
 * GetPropertyNamesDynamic first wraps the General line-scale row. It then adds either the cloud
 * rows or the geometry and block rows, then one row per shown dynamic block property and one per
 * attribute. Last comes the annotative group, unless the definition comes from an external
 * reference. The fixed tables are built once on first use and shared between objects. The
 * annotative rows only report the definition's state, and their setters accept a write without
 * changing anything.
 */
#include "providers/blocks/BlockReferencePE.h"

#include "framework/FxAnnotative.h"
#include "framework/domain/FxCloud.h"
#include "framework/FxObjectRows.h"
#include "framework/domain/FxStrings.h"
#include "providers/blocks/AttributeRows.h"
#include "providers/blocks/BlockRows.h"
#include "providers/blocks/DynamicBlockRows.h"


ODRX_DEFINE_MEMBERS(CFxBlockReferencePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxBlockReferencePE::s_Names;

namespace {
using T = OdDbBlockReference;
using namespace fx::blocks;

const char* const kContext = "CFxBlockReferencePE";
const char* const kCloudSettings = QT_TRANSLATE_NOOP("property_groups", "Cloud Settings");

// Rotation is read-only for an object that is not a readable reference. It is also read-only when
// the definition follows the sheet's orientation, where the shown rotation is always 0.
bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return true;
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(*p);
  return block.get() && fx::IsOrientedToSheet(block.get());
}

const fx::Rows& GeometryAndBlockRows() {
  using namespace fx;
  // Built on the first call and reused. The scale rows here run the uniform test, so Y and Z turn
  // read-only when the definition scales uniformly.
  static const Rows rows = Table({
      PositionRows(row::kPosition),
      ScaleRows<true>(true),
      Section(kMisc,
              {
                  Text<T, &NameOf>(QT_TRANSLATE_NOOP("property_types", "Name"), "Misc_Name").Declared(kAuto),
                  Angle<T, &ShownRotation<true>, &RotateTo>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                            "Misc_Rotation")
                      .ReadOnlyWhen(&IsRotationReadOnly),
                  Text<T, &BlockUnitsOf>(QT_TRANSLATE_NOOP("property_types", "Block Units"), "Misc_BlockUnit"),
                  Number<T, &BlockUnitFactorOf>(QT_TRANSLATE_NOOP("property_types", "Block Unit Scale"),
                                                "Misc_UnitFactor"),
              }),
  });
  return rows;
}

// Cloud rows: the shape and radius of a revision cloud drawn as a block.
std::optional<fx::Cloud> CloudOf(const T* p) {
  // Empty when ReadCloud fails; the shape and radius getters then give no value either.
  fx::Cloud cloud;
  return fx::ReadCloud(*p, cloud) ? std::optional<fx::Cloud>(cloud) : std::nullopt;
}

std::optional<CFxString> CloudShape(const T* p) {
  const auto cloud = CloudOf(p);
  return cloud ? std::optional<CFxString>(fx::CloudShapeLabel(cloud->shape)) : std::nullopt;
}

std::optional<double> CloudRadius(const T* p) {
  const auto cloud = CloudOf(p);
  return cloud ? std::optional<double>(cloud->radius) : std::nullopt;
}

// Positive radii that give the outline a bounded number of arcs.
OdResult SetCloudRadius(T* p, double radius) { return fx::SetCloudRadius(*p, radius); }

const fx::Rows& CloudRows() {
  using namespace fx;
  // Cloud settings come first. The scale rows are built without the uniform test, so this provider
  // never makes Y and Z read-only for clouds.
  static const Rows rows = Table({
      Section(kCloudSettings,
              {
                  Text<T, &CloudShape>(QT_TRANSLATE_NOOP("property_types", "Shape"), "Misc_Name").Declared(kAuto),
                  Number<T, &CloudRadius, &SetCloudRadius>(QT_TRANSLATE_NOOP("property_types", "Radius"),
                                                           "Geometry_Radius"),
              }),
      PositionRows(row::kPosition),
      ScaleRows<true>(false),
  });
  return rows;
}

// The annotative group shows the definition's state; the reference itself
// changes none of it here.
bool IsDefinitionAnnotative(const T& reference) {
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(reference);
  return block.get() && fx::IsAnnotative(block.get());
}

CFxVariant GetDefinitionAnnotative(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  return p.get() ? fx::YesNoList(IsDefinitionAnnotative(*p)) : CFxVariant();
}

CFxVariant GetDefinitionOrientation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(*p);
  return fx::YesNoList(block.get() && fx::MatchesSheetOrientation(block.get()));
}

// Accepts the value on a writable reference without changing anything, because the annotative
// state belongs to the definition.
long KeepAnnotative(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return fx::Writable<T>(object).get() ? fx::kApplied : fx::kRefused;
}

// Annotation scales are editable only when the definition is annotative; an unreadable object
// counts as read-only.
bool IsScaleOfPlainDefinition(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = fx::Readable<T>(object);
  return p.isNull() || !IsDefinitionAnnotative(*p);
}

const fx::AnnotativeGroup& BlockAnnotativeGroup() {
  using namespace fx;
  // Built once. The annotation-scale row gets the no-op setter and the plain-definition test in
  // place of its defaults, and the annotative and orientation rows are always read-only.
  static const AnnotativeGroup group = [] {
    Row scale = AnnotationScaleRow<T>(kMisc, CFxBlockReferencePE::kEditAnnotationScales);
    scale.set = &KeepAnnotative;
    scale.readOnly = &IsScaleOfPlainDefinition;
    return AnnotativeGroup(
        AnnotativeRow<T>(kMisc, &KeepAnnotative, &CFxPropertyPEImpl::IsReadOnlyTrue, &GetDefinitionAnnotative),
        {scale, MatchOrientationRow<T>(kMisc, &KeepAnnotative, &CFxPropertyPEImpl::IsReadOnlyTrue,
                                       &GetDefinitionOrientation)});
  }();
  return group;
}

}  // namespace

CFxString CFxBlockReferencePE::GetClassNameW(const OdDbObject* object) const {
  auto p = fx::Readable<T>(object);
  // An unreadable object gets the provider's generic name; either name is translated in the
  // entity_types context.
  return QCoreApplication::translate("entity_types", p.get() ? fx::BlockReferenceKind(*p) : kDisplayName);
}

void CFxBlockReferencePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  auto p = fx::Readable<T>(object);
  // Nothing is added for an object that is not a block reference, or when there is no container.
  if (p.isNull() || container.isNull()) return;
  // Installs the line-scale read-only test; a row that is already wrapped is left as it is.
  WrapLineScale(container);
  // Clouds get the cloud rows in place of the name, rotation and block-unit rows.
  fx::AddDynamicRows(container, fx::IsCloud(*p) ? CloudRows() : GeometryAndBlockRows(), kContext);
  AddDynamicBlockRows(*p, container);
  AddAttributeRows(*p, container);
  // A missing definition still gets the annotative group, which then shows the definition as not
  // annotative.
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(*p);
  if (block.isNull() || !block->isFromExternalReference())
    fx::AddDynamicRows(container, BlockAnnotativeGroup().For(IsDefinitionAnnotative(*p)), kContext);
}


const fx::Rows& CFxBlockReferencePE::Table() { return fx::NoRows(); }
