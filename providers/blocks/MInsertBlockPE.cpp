/*
 * Lists the properties of a multiple-insert block reference: the shared insertion point and scale
 * rows, then a Misc section with the name, rotation, the array's column and row counts and
 * spacings, and the block's units. Table builds that list once, in a function-local static, and
 * every call returns the same reference. GetPropertyNames has the Provider base fill the container
 * first and only then runs WrapLineScale over it.
 */
#include "providers/blocks/MInsertBlockPE.h"

#include "providers/blocks/BlockRows.h"

ODRX_DEFINE_MEMBERS(CFxMInsertBlockPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxMInsertBlockPE::s_Names;

namespace {
using MI = OdDbMInsertBlock;

// Counts of an array's rows and columns: 1 to 32767.
inline constexpr fx::Range kColumns = {1, 32767, QT_TRANSLATE_NOOP("errors", "Invalid value for property Columns")};
// Both ranges go to codec::Bounded on the Columns and Rows fields, each with its own translated
// error message; a count of zero or a negative count is outside them.
inline constexpr fx::Range kRows = {1, 32767, QT_TRANSLATE_NOOP("errors", "Invalid value for property Rows")};
}  // namespace

void CFxMInsertBlockPE::GetPropertyNames(const OdDbObject* object, CKestrelonContainerPtr& container,
                                         const OdRxClass* objectClass, const OdRxClass* providerClass) {
  // Runs before WrapLineScale, so the container already holds the base rows when the linetype
  // scale row is reworked.
  Provider::GetPropertyNames(object, container, objectClass, providerClass);
  fx::blocks::WrapLineScale(container);
}


const fx::Rows& CFxMInsertBlockPE::Table() {
  using namespace fx;
  using namespace fx::blocks;
  // Rotation is shown through ShownRotation<false> and written through RotateTo rather than set on
  // the field directly. The spacings go through Number with no range. The two block-unit rows are
  // given only a reader.
  static const Rows rows = fx::Table({
      PositionRows(row::kInsertionPoint),
      ScaleRows<false>(true),
      Section(kMisc,
              {
                  Text<MI, &NameOf>(QT_TRANSLATE_NOOP("property_types", "Name"), "Misc_Name").Declared(kAuto),
                  Angle<MI, &ShownRotation<false>, &RotateTo>(QT_TRANSLATE_NOOP("property_types", "Rotation"),
                                                              "Misc_Rotation"),
                  Field<codec::Bounded<kColumns>, MI, &MI::columns, &MI::setColumns>(
                      QT_TRANSLATE_NOOP("property_types", "Columns"), "Misc_Columns")
                      .Declared(kAuto),
                  Number<MI, &MI::columnSpacing, &MI::setColumnSpacing>(
                      QT_TRANSLATE_NOOP("property_types", "Column spacing"), "Misc_ColumnSpacing")
                      .Declared(kAuto),
                  Field<codec::Bounded<kRows>, MI, &MI::rows, &MI::setRows>(QT_TRANSLATE_NOOP("property_types", "Rows"),
                                                                            "Misc_Rows")
                      .Declared(kAuto),
                  Number<MI, &MI::rowSpacing, &MI::setRowSpacing>(QT_TRANSLATE_NOOP("property_types", "Row spacing"),
                                                                  "Misc_RowSpacing")
                      .Declared(kAuto),
                  Text<MI, &BlockUnitsOf>(QT_TRANSLATE_NOOP("property_types", "Block UnitSystem"), "Misc_BlockUnit"),
                  Number<MI, &BlockUnitFactorOf>(QT_TRANSLATE_NOOP("property_types", "Block UnitScale"),
                                                 "Misc_UnitFactor"),
              }),
  });
  return rows;
}
