#include "providers/blocks/BlockReferencePE.h"

#include "framework/FxAnnotative.h"
#include "framework/FxDynamicBlocks.h"
#include "framework/FxFieldText.h"
#include "framework/FxObjectRows.h"
#include "framework/FxPayloadRows.h"
#include "framework/FxStrings.h"
#include "providers/blocks/BlockRows.h"


#include "DbPolyline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

ODRX_DEFINE_MEMBERS(CFxBlockReferencePE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxBlockReferencePE::s_Names;

namespace {
using T = OdDbBlockReference;
using Dyn = fx::DynamicProperty;
using namespace fx::blocks;

const char* const kContext = "CFxBlockReferencePE";
const char* const kCloudSettings = QT_TRANSLATE_NOOP("property_groups", "Cloud Settings");
const char* const kBlockAttributes = QT_TRANSLATE_NOOP("property_groups", "BlockAttributes");
const char* const kCustom = QT_TRANSLATE_NOOP("property_groups", "Custom");

// More arcs than this make no cloud anyone could draw or edit.
const double kMaxCloudArcs = 10000.0;

const fx::Choice kFlipped = {QT_TRANSLATE_NOOP("property_values", "Flipped"), 1};
const fx::Choice kNotFlipped = {QT_TRANSLATE_NOOP("property_values", "Not flipped"), 0};

bool IsRotationReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return true;
  OdDbBlockTableRecordPtr block = Definition(*p);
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
       &CFxBlockReferencePE::GetCloudShape},
      {kCloudSettings, QT_TRANSLATE_NOOP("property_types", "Radius"), kDouble, nullptr, "Geometry_Radius",
       &CFxBlockReferencePE::GetCloudRadius, &CFxBlockReferencePE::SetCloudRadius},
      PositionRows(row::kPosition),
      ScaleRows<true>(false),
  });
  return rows;
}

// The annotative group shows the definition's state; the reference itself
// changes none of it here.
bool IsDefinitionAnnotative(const T& reference) {
  OdDbBlockTableRecordPtr block = Definition(reference);
  return block.get() && fx::IsAnnotative(block.get());
}

CFxVariant GetDefinitionAnnotative(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  return p.get() ? fx::YesNoList(IsDefinitionAnnotative(*p)) : CFxVariant();
}

CFxVariant GetDefinitionOrientation(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  OdDbBlockTableRecordPtr block = Definition(*p);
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
                                        nullptr, &CFxBlockReferencePE::GetAttribute,
                                        &CFxBlockReferencePE::SetAttribute,
                                        &CFxBlockReferencePE::IsAttributeReadOnly, nullptr,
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
                           &CFxBlockReferencePE::GetDynamicProperty,
                           &CFxBlockReferencePE::SetDynamicProperty,
                           &CFxBlockReferencePE::IsDynamicPropertyReadOnly};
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

// The length of the cloud's outline through its points: the box of two
// corners, the ellipse in that box, or the closed polygon of a freehand
// cloud.
double CloudOutlineLength(const fx::Cloud& cloud) {
  const OdGePoint3dArray& p = cloud.points;
  if (p.size() < 2) return 0.0;
  const double w = std::fabs(p[1].x - p[0].x), h = std::fabs(p[1].y - p[0].y);
  if (cloud.shape.compare(QLatin1String("Rectangular"), Qt::CaseInsensitive) == 0) return 2.0 * (w + h);
  if (cloud.shape.compare(QLatin1String("Elliptical"), Qt::CaseInsensitive) == 0) {
    const double a = w / 2.0, b = h / 2.0;  // Ramanujan's perimeter of an ellipse
    return OdaPI * (3.0 * (a + b) - std::sqrt((3.0 * a + b) * (a + 3.0 * b)));
  }
  double length = 0.0;
  for (unsigned i = 0; i < p.size(); ++i) length += (p[(i + 1) % p.size()] - p[i]).length();
  return length;
}

// The cloud's outline in world coordinates, counter-clockwise: the box of
// two corners, the ellipse in that box, or the freehand polygon.
std::vector<OdGePoint3d> CloudOutline(const fx::Cloud& cloud) {
  const OdGePoint3dArray& p = cloud.points;
  std::vector<OdGePoint3d> outline;
  if (p.size() < 2) return outline;
  const double z = p[0].z;
  if (cloud.shape.compare(QLatin1String("Rectangular"), Qt::CaseInsensitive) == 0) {
    outline = {p[0], OdGePoint3d(p[1].x, p[0].y, z), OdGePoint3d(p[1].x, p[1].y, z), OdGePoint3d(p[0].x, p[1].y, z)};
  } else if (cloud.shape.compare(QLatin1String("Elliptical"), Qt::CaseInsensitive) == 0) {
    const OdGePoint3d c((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, z);
    const double a = std::fabs(p[1].x - p[0].x) / 2, b = std::fabs(p[1].y - p[0].y) / 2;
    const int kSteps = 256;
    for (int i = 0; i < kSteps; ++i) {
      const double t = Oda2PI * i / kSteps;
      outline.emplace_back(c.x + a * std::cos(t), c.y + b * std::sin(t), z);
    }
  } else {
    outline.assign(p.begin(), p.end());
  }
  double area = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const OdGePoint3d& u = outline[i];
    const OdGePoint3d& v = outline[(i + 1) % outline.size()];
    area += u.x * v.y - v.x * u.y;
  }
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

// Points spaced evenly along the closed outline, `count` of them.
std::vector<OdGePoint3d> EvenlyAlong(const std::vector<OdGePoint3d>& outline, double length, int count) {
  std::vector<OdGePoint3d> out;
  const double step = length / count;
  double at = 0.0;  // distance of the next point from the start
  double walked = 0.0;
  for (size_t i = 0; i < outline.size() && int(out.size()) < count; ++i) {
    const OdGePoint3d& u = outline[i];
    const OdGePoint3d& v = outline[(i + 1) % outline.size()];
    const double side = u.distanceTo(v);
    while (int(out.size()) < count && at <= walked + side) {
      out.push_back(side > 0 ? u + (v - u) * ((at - walked) / side) : u);
      at += step;
    }
    walked += side;
  }
  return out;
}

// Draws the cloud anew in its block definition for `radius`: one closed
// polyline of arcs bulging outwards, each of about 120 degrees. Everything
// is worked out before the definition is changed.
OdResult RebuildCloud(OdDbBlockReference& reference, const fx::Cloud& cloud, double radius) {
  const std::vector<OdGePoint3d> outline = CloudOutline(cloud);
  double length = 0.0;
  for (size_t i = 0; i < outline.size(); ++i) length += outline[i].distanceTo(outline[(i + 1) % outline.size()]);
  if (outline.size() < 2 || !(length > 0.0)) return eOk;  // nothing to draw around
  const int count = std::max(3, int(std::ceil(length / (radius * std::sqrt(3.0)))));
  const OdGeScale3d scale = reference.scaleFactors();
  for (double f : {scale.sx, scale.sy, scale.sz})
    if (!std::isfinite(f) || f == 0.0) return eInvalidInput;  // no way back into the block
  const OdGeMatrix3d toBlock = BlockTransform(reference, scale).inverse();
  OdDbPolylinePtr arcs = OdDbPolyline::createObject();
  const std::vector<OdGePoint3d> points = EvenlyAlong(outline, length, count);
  for (size_t i = 0; i < points.size(); ++i) {
    const double chord = points[i].distanceTo(points[(i + 1) % points.size()]);
    const double sweep = 2.0 * std::asin(std::min(1.0, chord / (2.0 * radius)));
    const OdGePoint3d q = toBlock * points[i];
    if (!fx::IsFinitePoint(q)) return eInvalidInput;
    arcs->addVertexAt(unsigned(i), OdGePoint2d(q.x, q.y), std::tan(sweep / 4.0));
  }
  arcs->setClosed(true);
  OdDbObjectPtr definition = reference.blockTableRecord().openObject(OdDb::kForWrite);
  OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(definition.get());
  if (block.isNull()) return eInvalidInput;
  // Opened before anything changes, so that none of them can refuse later.
  std::vector<OdDbObjectPtr> old;
  for (OdDbObjectIteratorPtr entities = block->newIterator(); !entities->done(); entities->step())
    if (OdDbObjectPtr entity = entities->objectId().openObject(OdDb::kForWrite)) old.push_back(entity);
  for (const OdDbObjectPtr& entity : old) entity->erase();
  block->appendOdDbEntity(arcs.get());
  return eOk;
}

}  // namespace

const fx::Rows& CFxBlockReferencePE::Table() { return fx::NoRows(); }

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
  OdDbBlockTableRecordPtr block = Definition(*p);
  if (block.isNull() || !block->isFromExternalReference())
    fx::AddDynamicRows(container, BlockAnnotativeGroup().For(IsDefinitionAnnotative(*p)), kContext);
}

CFxVariant CFxBlockReferencePE::GetAttribute(const OdDbObject* object, const CFxPropertyDescription* desc,
                                             const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.get() ? CFxVariant(fx::ToQString(attribute->textString())) : CFxVariant();
}

long CFxBlockReferencePE::SetAttribute(OdDbObject* object, const CFxPropertyDescription* desc,
                                       const CFxVariant& value, const CFxVariant&) {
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

bool CFxBlockReferencePE::IsAttributeReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<T>(object);
  OdDbAttributePtr attribute = p.get() ? OpenAttribute(FindAttribute(*p, desc)) : OdDbAttributePtr();
  return attribute.isNull() || IsOnLockedLayer(*attribute);
}

CFxVariant CFxBlockReferencePE::GetDynamicProperty(const OdDbObject* object, const CFxPropertyDescription* desc,
                                                   const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return CFxVariant();
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property) return CFxVariant();
  if (!property->allowed.empty()) return AllowedValuesList(*property);
  return DynamicValue(property->kind, property->value);
}

long CFxBlockReferencePE::SetDynamicProperty(OdDbObject* object, const CFxPropertyDescription* desc,
                                             const CFxVariant& value, const CFxVariant&) {
  auto p = fx::Writable<T>(object);
  if (p.isNull()) return fx::kRefused;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property || property->readOnly) return fx::kRefused;
  Dyn::Value next;
  if (!TypedDynamicValue(*property, value, next)) return fx::kRefused;
  return fx::Result(fx::SetDynamicValue(*p, size_t(property - properties.data()), next));
}

bool CFxBlockReferencePE::IsDynamicPropertyReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<T>(object);
  if (p.isNull()) return true;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  return !property || property->readOnly || property->kind == Dyn::kPoint;
}

CFxVariant CFxBlockReferencePE::GetCloudShape(const OdDbObject* object, const CFxPropertyDescription*,
                                              const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  fx::Cloud cloud;
  if (p.isNull() || !fx::ReadCloud(*p, cloud)) return CFxVariant();
  return CFxVariant(fx::CloudShapeLabel(cloud.shape));
}

CFxVariant CFxBlockReferencePE::GetCloudRadius(const OdDbObject* object, const CFxPropertyDescription*,
                                               const CFxVariant&) {
  auto p = fx::Readable<T>(object);
  fx::Cloud cloud;
  if (p.isNull() || !fx::ReadCloud(*p, cloud)) return CFxVariant();
  return CFxVariant(cloud.radius, true);
}

long CFxBlockReferencePE::SetCloudRadius(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                         const CFxVariant&) {
  auto p = fx::Writable<T>(object);
  fx::Cloud cloud;
  if (p.isNull() || !fx::IsFiniteDouble(value) || !fx::ReadCloud(*p, cloud)) return fx::kRefused;
  const double radius = value.GetDouble();
  if (radius <= 0.0) return fx::kRefused;
  // The radius it has: the drawing's own outline stays.
  if (radius == cloud.radius) return fx::kApplied;
  if (!(CloudOutlineLength(cloud) / radius <= kMaxCloudArcs)) return fx::kRefused;
  const OdResult drawn = RebuildCloud(*p, cloud, radius);
  if (drawn != eOk) return fx::kRefused;
  return fx::Result(fx::WriteCloudRadius(p.get(), radius));
}
