/*
 * Adds one Custom row for each shown dynamic block property and serves those rows' reads, writes
 * and read-only tests. Each call reads the property list again through fx::DynamicProperties. It
 * finds the row's property by the index stored in its payload and checks that the name there still
 * matches, so a row that outlives a change to the list turns empty and read-only. Properties with
 * allowed values are shown and set as a choice list tagged by place. All others are converted by
 * kind in DynamicValue and TypedDynamicValue.
 */
#include "providers/blocks/DynamicBlockRows.h"

#include "framework/FxPayloadRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxDynamicBlocks.h"
#include "framework/domain/FxStrings.h"

#include <memory>
#include <vector>

namespace fx::blocks {

namespace {
using Dyn = fx::DynamicProperty;

const char* const kCustom = QT_TRANSLATE_NOOP("property_groups", "Custom");

// The flip choices carry the values a flip property stores: 1 for flipped, 0 for not.
const fx::Choice kFlipped = {QT_TRANSLATE_NOOP("property_values", "Flipped"), 1};
const fx::Choice kNotFlipped = {QT_TRANSLATE_NOOP("property_values", "Not flipped"), 0};

using Properties = std::vector<fx::DynamicProperty>;

// The property of a row: the one at its index, still of its name.
const fx::DynamicProperty* PropertyOf(const Properties& properties, const CFxPropertyDescription* desc) {
  const auto* row = fx::PayloadOf<CFxDynBlockDescription>(desc);
  // An index past the end, or a different name at that place, means the row no longer matches, so
  // the result is null.
  if (!row || row->Index() >= properties.size()) return nullptr;
  const auto& property = properties[row->Index()];
  return fx::ToQString(property.name) == row->PropertyName() ? &property : nullptr;
}

// A value of a dynamic property as the palette shows it.
CFxVariant DynamicValue(Dyn::Kind kind, const Dyn::Value& v) {
  // The value must hold the alternative its kind names; otherwise std::get throws
  // std::bad_variant_access.
  switch (kind) {
    case Dyn::kString: return CFxVariant(fx::ToQString(std::get<OdString>(v)));
    case Dyn::kInteger: return CFxVariant(long(std::get<OdInt32>(v)));
    // Any nonzero flip value shows as Flipped.
    case Dyn::kFlip: return fx::ChoiceList({kFlipped, kNotFlipped}, std::get<OdInt32>(v) ? 1 : 0);
    case Dyn::kReal: return CFxVariant(std::get<double>(v), false);
    case Dyn::kPoint: {
      const OdGePoint3d& point = std::get<OdGePoint3d>(v);
      // A point shows as text such as "1, 2, 0"; TypedDynamicValue refuses points, so this text
      // cannot be typed back.
      return CFxVariant(QStringLiteral("%1, %2, %3").arg(point.x).arg(point.y).arg(point.z));
    }
    // Every kind not listed above, angles among them, is read as a double.
    default: return CFxVariant(std::get<double>(v), true);
  }
}

// A property with allowed values: the choice of them, as text, each tagged
// with its place in the list.
CFxVariant AllowedValuesList(const fx::DynamicProperty& property) {
  const auto& allowed = property.allowed;
  CFxVariantCollection list(0);
  for (size_t i = 0; i < allowed.size(); ++i) {
    // The current entry is the allowed value equal to the property's value; when none is equal,
    // SetCurrent is never called.
    if (allowed[i] == property.value) list.SetCurrent(long(i));
    const CFxVariant shown = DynamicValue(property.kind, allowed[i]);
    // Doubles are labelled with up to 12 significant digits, integers as numbers and anything else
    // as its text. Allowed values {0.5, 1.0, 2.0} with value 1.0 list "0.5", "1", "2", and the
    // current tag is 1.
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
    // The tag is the allowed value's place: with three allowed values, tags 0 to 2 pass and -1 or
    // 3 is refused.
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
      // Only the two flip tags are accepted, stored as OdInt32 1 or 0.
      if (!fx::ChosenTag(value, tag) || (tag != kFlipped.tag && tag != kNotFlipped.tag)) return false;
      out = OdInt32(tag);
      return true;
    case Dyn::kPoint: return false;  // shown as text, moved by its grip
    default:
      // Real, angle and other numeric kinds need a finite double.
      if (!fx::IsFiniteDouble(value)) return false;
      out = value.GetDouble();
      return true;
  }
}

// Dynamic block rows (CFxDynBlockDescription): the property at the row's
// index, as long as it carries the row's name.
CFxVariant GetDynamicProperty(const OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant&) {
  auto p = fx::Readable<OdDbBlockReference>(object);
  if (p.isNull()) return CFxVariant();
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property) return CFxVariant();
  // A property with allowed values always shows as the choice list, whatever its kind.
  if (!property->allowed.empty()) return AllowedValuesList(*property);
  return DynamicValue(property->kind, property->value);
}

long SetDynamicProperty(OdDbObject* object, const CFxPropertyDescription* desc, const CFxVariant& value,
                        const CFxVariant&) {
  auto p = fx::Writable<OdDbBlockReference>(object);
  if (p.isNull()) return fx::kRefused;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  if (!property || property->readOnly) return fx::kRefused;
  Dyn::Value next;
  if (!TypedDynamicValue(*property, value, next)) return fx::kRefused;
  // The pointer difference gives the property's index in the fresh list, which PropertyOf has
  // already checked against the row's index and name.
  return fx::Result(fx::SetDynamicValue(*p, size_t(property - properties.data()), next));
}

bool IsDynamicPropertyReadOnly(const OdDbObject* object, const CFxPropertyDescription* desc) {
  auto p = fx::Readable<OdDbBlockReference>(object);
  if (p.isNull()) return true;
  const Properties properties = fx::DynamicProperties(*p);
  const auto* property = PropertyOf(properties, desc);
  // Points are read-only here, consistent with TypedDynamicValue, which refuses them.
  return !property || property->readOnly || property->kind == Dyn::kPoint;
}
}  // namespace

void AddDynamicBlockRows(const OdDbBlockReference& reference, CKestrelonContainerPtr& container) {
  const Properties properties = fx::DynamicProperties(reference);
  std::vector<std::unique_ptr<fx::PayloadDescription>> rows;
  // `i` counts every property, hidden ones too, so each row's stored index is its property's place
  // in the full list that later calls read again.
  for (OdUInt32 i = 0; i < properties.size(); ++i) {
    const auto& property = properties[i];
    if (!property.show) continue;
    const CFxString name = fx::ToQString(property.name);
    // Built per property rather than once, because angle properties take the angle type and the
    // others take none.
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

}  // namespace fx::blocks
