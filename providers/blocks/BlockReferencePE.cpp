#include "providers/blocks/BlockReferencePE.h"

#include "framework/FxAnnotative.h"
#include "framework/domain/FxCloud.h"
#include "framework/domain/FxDynamicBlocks.h"
#include "framework/domain/FxFieldText.h"
#include "framework/FxObjectRows.h"
#include "framework/FxPayloadRows.h"
#include "framework/domain/FxStrings.h"
#include "providers/blocks/BlockRows.h"

#include "DbPolyline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

ODRX_DEFINE_MEMBERS(CFxBlockReferencePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxBlockReferencePE::s_Names;

namespace {
CFxVariant GetAttribute(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
long SetAttribute(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                  const CFxVariant& context);
bool IsAttributeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
CFxVariant GetDynamicProperty(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
long SetDynamicProperty(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                        const CFxVariant& context);
bool IsDynamicPropertyReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc);
CFxVariant GetCloudShape(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
CFxVariant GetCloudRadius(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& context);
long SetCloudRadius(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                    const CFxVariant& context);

using T = OdDbBlockReference;
using Dyn = fx::DynamicProperty;
using namespace fx::blocks;

const char* const kContext = "CFxBlockReferencePE";
const char* const kCloudSettings = QT_TRANSLATE_NOOP("property_groups", "Cloud Settings");
const char* const kBlockAttributes = QT_TRANSLATE_NOOP("property_groups", "BlockAttributes");
const char* const kCustom = QT_TRANSLATE_NOOP("property_groups", "Custom");

const fx::Choice kFlipped = {QT_TRANSLATE_NOOP("property_values", "Flipped"), 1};
const fx::Choice kNotFlipped = {QT_TRANSLATE_NOOP("property_values", "Not flipped"), 0};

bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return true;
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(*p);
  return block.get() && fx::IsOrientedToSheet(block.get());
}

const fx::Rows& GeometryAndBlockRows() {
  using namespace fx;
  using Ty = CFxPropertyType;
  static const Rows rows = Table({
      PositionRows(row::kPosition),
      ScaleRows<true>(true),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Name"), kAuto, nullptr, "Misc_Name", &GetName},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Misc_Rotation",
       &GetRotation<true>, &SetRotation, &IsRotationReadOnly},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Block Units"), kString, nullptr, "Misc_BlockUnit",
       &GetBlockUnits},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Block Unit Scale"), kDouble, nullptr, "Misc_UnitFactor",
       &GetBlockUnitScale},
  });
  return rows;
}

const fx::Rows& CloudRows() {
  using namespace fx;
  static const Rows rows = Table({
      {kCloudSettings, QT_TRANSLATE_NOOP("property_types", "Shape"), kAuto, nullptr, "Misc_Name",
       &GetCloudShape},
      {kCloudSettings, QT_TRANSLATE_NOOP("property_types", "Radius"), kDouble, nullptr, "Geometry_Radius",
       &GetCloudRadius, &SetCloudRadius},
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

long KeepAnnotative(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&, const CFxVariant&) {
  return fx::Writable<T>(object).get() ? fx::kApplied : fx::kRefused;
}

bool IsScaleOfPlainDefinition(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = fx::Readable<T>(object);
  return p.isNull() || !IsDefinitionAnnotative(*p);
}

const fx::AnnotativeGroup& BlockAnnotativeGroup() {
  using namespace fx;
  static const AnnotativeGroup group = [] {
    Row scale = AnnotationScaleRow<T>(kMisc);
    scale.set = &KeepAnnotative;
    scale.readOnly = &IsScaleOfPlainDefinition;
    return AnnotativeGroup(
        AnnotativeRow<T>(kMisc, &KeepAnnotative, &CFxPropertyPEImpl::IsReadOnlyTrue, &GetDefinitionAnnotative),
        {scale, MatchOrientationRow<T>(kMisc, &KeepAnnotative, &CFxPropertyPEImpl::IsReadOnlyTrue,
                                       &GetDefinitionOrientation)});
  }();
  return group;
}

// Attributes are told apart by tag without regard to case, in counting
// them and in finding them again.
CFxString Folded(const OdString& tag) { return fx::ToQString(tag).toCaseFolded(); }

OdDbAttributePtr OpenAttribute(const OdDbObjectId& id, OdDb::OpenMode mode = OdDb::kForRead) {
  OdDbObjectPtr obj = id.openObject(mode);
  return OdDbAttribute::cast(obj.get());
}

// The attribute a row stands for: the one at the row's occurrence among
// those with its tag; null when there is no such attribute (any more).
OdDbObjectId FindAttribute(const T& reference, const CFxPropertyDescription* desc) {
  const auto* row = fx::PayloadOf<CFxAttributeDescription>(desc);
  if (!row) return OdDbObjectId();
  const CFxString tag = row->Tag().toCaseFolded();
  OdUInt32 seen = 0;
  for (OdDbObjectIteratorPtr it = reference.attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr attribute = OpenAttribute(it->objectId());
    if (attribute.isNull() || Folded(attribute->tag()) != tag) continue;
    if (seen++ == row->Occurrence()) return it->objectId();
  }
  return OdDbObjectId();
}

bool IsOnLockedLayer(const OdDbEntity& entity) {
  OdDbObjectPtr obj = entity.layerId().openObject();
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::cast(obj.get());
  return layer.get() && layer->isLocked();
}

void AddAttributeRows(const T& reference, CKestrelonContainerPtr& container) {
  static const fx::Row kAttributeRow = {kBlockAttributes, nullptr, fx::kString, &CFxPropertyType::kAttributeGUID,
                                        nullptr, &GetAttribute, &SetAttribute, &IsAttributeReadOnly, nullptr,
                                        QT_TRANSLATE_NOOP("property_descriptions",
                                                          "Specifies the BlockAttribute value.")};
  std::map<CFxString, OdUInt32> count;
  std::vector<std::unique_ptr<fx::PayloadDescription>> rows;
  for (OdDbObjectIteratorPtr it = reference.attributeIterator(); !it->done(); it->step()) {
    OdDbAttributePtr attribute = OpenAttribute(it->objectId());
    if (attribute.isNull()) continue;
    const CFxString tag = fx::ToQString(attribute->tag());
    const auto [at, first] = count.try_emplace(tag.toCaseFolded(), 0);
    if (!first) ++at->second;
    auto row = std::make_unique<CFxAttributeDescription>(tag, at->second);
    fx::FillPayloadRow(*row, kAttributeRow, tag);
    rows.push_back(std::move(row));
  }
  fx::AddPayloadRows(container, std::move(rows));
}

using Properties = std::vector<fx::DynamicProperty>;

// The property of a row: the one at its index, still of its name.
const fx::DynamicProperty* PropertyOf(const Properties& properties, const CFxPropertyDescription* desc) {
  const auto* row = fx::PayloadOf<CFxDynBlockDescription>(desc);
  if (!row || row->Index() >= properties.size()) return nullptr;
  const auto& property = properties[row->Index()];
  return fx::ToQString(property.name) == row->PropertyName() ? &property : nullptr;
}

void AddDynamicBlockRows(const T& reference, CKestrelonContainerPtr& container) {
  const Properties properties = fx::DynamicProperties(reference);
  std::vector<std::unique_ptr<fx::PayloadDescription>> rows;
  for (OdUInt32 i = 0; i < properties.size(); ++i) {
    const auto& property = properties[i];
    if (!property.show) continue;
    const CFxString name = fx::ToQString(property.name);
    const fx::Row shape = {kCustom,
                           nullptr,
                           fx::kAuto,
                           property.kind == Dyn::kAngle ? &CFxPropertyType::kAngleGUID : nullptr,
                           nullptr,
                           &GetDynamicProperty,
                           &SetDynamicProperty,
                           &IsDynamicPropertyReadOnly};
    auto row = std::make_unique<CFxDynBlockDescription>(i, name);
    fx::FillPayloadRow(*row, shape, name);
    row->SetDescription(fx::ToQString(property.description));
    rows.push_back(std::move(row));
  }
  fx::AddPayloadRows(container, std::move(rows));
}

// A value of a dynamic property as the palette shows it.
CFxVariant DynamicValue(Dyn::Kind kind, const Dyn::Value& v) {
  switch (kind) {
    case Dyn::kString: return CFxVariant(fx::ToQString(std::get<OdString>(v)));
    case Dyn::kInteger: return CFxVariant(long(std::get<OdInt32>(v)));
    case Dyn::kFlip: return fx::ChoiceList({kFlipped, kNotFlipped}, std::get<OdInt32>(v) ? 1 : 0);
    case Dyn::kReal: return CFxVariant(std::get<double>(v), false);
    case Dyn::kPoint: {
      const OdGePoint3d& point = std::get<OdGePoint3d>(v);
      return CFxVariant(QStringLiteral("%1, %2, %3").arg(point.x).arg(point.y).arg(point.z));
    }
    default: return CFxVariant(std::get<double>(v), true);
  }
}

// A property with allowed values: the choice of them, as text, each tagged
// with its place in the list.
CFxVariant AllowedValuesList(const fx::DynamicProperty& property) {
  const auto& allowed = property.allowed;
  CFxVariantCollection list(0);
  for (size_t i = 0; i < allowed.size(); ++i) {
    if (allowed[i] == property.value) list.SetCurrent(long(i));
    const CFxVariant shown = DynamicValue(property.kind, allowed[i]);
    const CFxString label = shown.GetType() == CFxVariant::kDouble ? QString::number(shown.GetDouble(), 'g', 12)
                            : shown.GetType() == CFxVariant::kInt32 ? QString::number(shown.GetInt32())
                                                                    : shown.GetString();
    list.Add(CFxVariantCollectionElement(CFxVariant(label), CFxVariant(long(i))));
  }
  return CFxVariant(list);
}

// What the palette sent for the property, as the property holds it: one
// of its allowed values (chosen by place), or a value of its kind. False
// for anything else.
bool TypedDynamicValue(const fx::DynamicProperty& property, const CFxVariant& value, Dyn::Value& out) {
  long tag = 0;
  const auto& allowed = property.allowed;
  if (!allowed.empty()) {
    if (!fx::ChosenTag(value, tag) || tag < 0 || size_t(tag) >= allowed.size()) return false;
    out = allowed[size_t(tag)];
    return true;
  }
  switch (property.kind) {
    case Dyn::kString:
      if (value.GetType() != CFxVariant::kString) return false;
      out = fx::ToOdString(value.GetString());
      return true;
    case Dyn::kInteger:
      if (value.GetType() != CFxVariant::kInt32) return false;
      out = OdInt32(value.GetInt32());
      return true;
    case Dyn::kFlip:
      if (!fx::ChosenTag(value, tag) || (tag != kFlipped.tag && tag != kNotFlipped.tag)) return false;
      out = OdInt32(tag);
      return true;
    case Dyn::kPoint: return false;  // shown as text, moved by its grip
    default:
      if (!fx::IsFiniteDouble(value)) return false;
      out = value.GetDouble();
      return true;
  }
}

}  // namespace

CFxString CFxBlockReferencePE::GetClassNameW(const OdDbObject* object) const {
  auto p = fx::Readable<T>(object);
  return QCoreApplication::translate("entity_types", p.get() ? fx::BlockReferenceKind(*p) : kDisplayName);
}

void CFxBlockReferencePE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  auto p = fx::Readable<T>(object);
  if (p.isNull() || container.isNull()) return;
  WrapLineScale(container);
  fx::AddDynamicRows(container, fx::IsCloud(*p) ? CloudRows() : GeometryAndBlockRows(), kContext);
  AddDynamicBlockRows(*p, container);
  AddAttributeRows(*p, container);
  OdDbBlockTableRecordPtr block = fx::BlockDefinition(*p);
  if (block.isNull() || !block->isFromExternalReference())
    fx::AddDynamicRows(container, BlockAnnotativeGroup().For(IsDefinitionAnnotative(*p)), kContext);
}

namespace {
// Attribute rows (CFxAttributeDescription): the attribute of the row's
// tag and occurrence; none once it is gone.
CFxVariant GetAttribute(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.get() ? CFxVariant(fx::ToQString(attribute->textString())) : CFxVariant();
}

// Keeps the attribute's fields whose codes the new text still holds.
long SetAttribute(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value, const CFxVariant&) {
  auto p = fx::Writable<T>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  OdDbAttributePtr attribute = OpenAttribute(FindAttribute(*p, desc));
  if (attribute.isNull() || IsOnLockedLayer(*attribute)) return fx::kRefused;
  const bool wasWritable = attribute->isWriteEnabled();
  if (!wasWritable && attribute->upgradeOpen() != eOk) return fx::kRefused;
  const bool set = fx::SetTextKeepingFields(*attribute, fx::ToOdString(value.GetString()));
  if (!wasWritable) attribute->downgradeOpen();
  return set ? fx::kApplied : fx::kRefused;
}

// Read-only on a locked layer, and when the attribute is gone.
bool IsAttributeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<T>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.isNull() || IsOnLockedLayer(*attribute);
}

// Dynamic block rows (CFxDynBlockDescription): the property at the row's
// index, as long as it carries the row's name.
CFxVariant GetDynamicProperty(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property) return CFxVariant();
  if (!property->allowed.empty()) return AllowedValuesList(*property);
  return DynamicValue(property->kind, property->value);
}

long SetDynamicProperty(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                        const CFxVariant&) {
  auto p = fx::Writable<T>(object);
  if (p.isNull()) return fx::kRefused;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property || property->readOnly) return fx::kRefused;
  Dyn::Value next;
  if (!TypedDynamicValue(*property, value, next)) return fx::kRefused;
  return fx::Result(fx::SetDynamicValue(*p, size_t(property - properties.data()), next));
}

bool IsDynamicPropertyReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return true;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  return !property || property->readOnly || property->kind == Dyn::kPoint;
}

// Cloud rows.
CFxVariant GetCloudShape(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  fx::Cloud cloud;
  if (p.isNull() || !fx::ReadCloud(*p, cloud)) return CFxVariant();
  return CFxVariant(fx::CloudShapeLabel(cloud.shape));
}

CFxVariant GetCloudRadius(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  fx::Cloud cloud;
  if (p.isNull() || !fx::ReadCloud(*p, cloud)) return CFxVariant();
  return CFxVariant(cloud.radius, true);
}

// Positive radii that give the outline a bounded number of arcs.
long SetCloudRadius(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto p = fx::Writable<T>(object);
  if (p.isNull() || !fx::IsFiniteDouble(value)) return fx::kRefused;
  return fx::Result(fx::SetCloudRadius(*p, value.GetDouble()));
}
}  // namespace

const fx::Rows& CFxBlockReferencePE::Table() { return fx::NoRows(); }
