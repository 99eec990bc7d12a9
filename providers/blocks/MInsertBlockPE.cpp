#include "providers/blocks/MInsertBlockPE.h"

#include "providers/blocks/BlockRows.h"

ODRX_DEFINE_MEMBERS(CFxMInsertBlockPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMInsertBlockPE::s_Names;

namespace {
using MI = OdDbMInsertBlock;

// The largest count of an array's rows or columns.
const long kMaxCount = 32767;

template <OdResult (MI::*Set)(OdUInt16)>
long SetCount(OdDbObject* object, const CFxVariant& value, const char* message) {
  auto p = fx::Writable<MI>(object);
  if (p.isNull() || value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  const long count = value.GetInt32();
  if (count < 1 || count > kMaxCount) return fx::Refuse(message);
  return fx::Result((p.get()->*Set)(OdUInt16(count)));
}
}  // namespace

void CFxMInsertBlockPE::GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container,
                                         const OdRxClass* objectClass, const OdRxClass* providerClass) {
  Provider::GetPropertyNames(object, container, objectClass, providerClass);
  fx::blocks::WrapLineScale(container);
}

namespace {
// 1 to 32767; other counts are refused with "Invalid value for property
// Columns" ("... Rows").
long SetColumns(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetCount<&MI::setColumns>(object, value, QT_TRANSLATE_NOOP("errors", "Invalid value for property Columns"));
}

long SetRows(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  return SetCount<&MI::setRows>(object, value, QT_TRANSLATE_NOOP("errors", "Invalid value for property Rows"));
}
}  // namespace

const fx::Rows& CFxMInsertBlockPE::Table() {
  using namespace fx;
  using namespace fx::blocks;
  using Ty = CFxPropertyType;
  static const Rows rows = fx::Table({
      PositionRows(row::kInsertionPoint),
      ScaleRows<false>(true),
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Name"), kAuto, nullptr, "Misc_Name", &GetName},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Rotation"), kDouble, &Ty::kAngleGUID, "Misc_Rotation",
       &GetRotation<false>, &SetRotation},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Columns"), kAuto, nullptr, "Misc_Columns",
       &GetInt<MI, &MI::columns>, &SetColumns},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Column spacing"), kAuto, nullptr, "Misc_ColumnSpacing",
       &GetDouble<MI, &MI::columnSpacing>, &SetDouble<MI, &MI::setColumnSpacing>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Rows"), kAuto, nullptr, "Misc_Rows", &GetInt<MI, &MI::rows>,
       &SetRows},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Row spacing"), kAuto, nullptr, "Misc_RowSpacing",
       &GetDouble<MI, &MI::rowSpacing>, &SetDouble<MI, &MI::setRowSpacing>},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Block UnitSystem"), kString, nullptr, "Misc_BlockUnit",
       &GetBlockUnits},
      {kMisc, QT_TRANSLATE_NOOP("property_types", "Block UnitScale"), kDouble, nullptr, "Misc_UnitFactor",
       &GetBlockUnitScale},
  });
  return rows;
}
