/*
 * Prints a table's position, normal, horizontal direction, and column and row counts, then the
 * style's name when its style record opens. GetClassNameW gives the class name translated in the
 * entity_types context.
 */
#include "info/TableInfo.h"

#include "info/InfoLines.h"


CFxString CFxTableInfo::GetClassNameW(const OdDbObject*) const {
  return QCoreApplication::translate("entity_types", "Table");
}

void CFxTableInfo::Print(const OdDbTable& table, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("Position"), table.position());
  context.PrintVector3D(info_items::tr("Normal"), table.normal());
  context.PrintVector3D(info_items::tr("Horizontal Dir"), table.direction());
  // Both counts are widened to long for PrintInt.
  context.PrintInt(info_items::tr("Number of columns"), long(table.numColumns()));
  context.PrintInt(info_items::tr("Number of rows"), long(table.numRows()));
  // A style that does not open leaves its line out.
  OdDbObjectPtr obj = table.tableStyle().openObject();
  // cast yields null when the opened object is not a table style, and that also leaves the
  // TableStyle line out.
  OdDbTableStylePtr style = OdDbTableStyle::cast(obj.get());
  if (style.get()) context.PrintString(info_items::tr("TableStyle"), fxinfo::Text(style->name()));
}
