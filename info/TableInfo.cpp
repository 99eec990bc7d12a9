#include "info/TableInfo.h"

#include "info/InfoLines.h"

using fxinfo::Label;

CFxString CFxTableInfo::GetClassNameW(const OdDbObject*) const {
  return QCoreApplication::translate("entity_types", "Table");
}

void CFxTableInfo::Print(const OdDbTable& table, CFxPrintInfoContext& context) {
  context.PrintPoint(Label("Position"), table.position());
  context.PrintVector3D(Label("Normal"), table.normal());
  context.PrintVector3D(Label("Horizontal Dir"), table.direction());
  context.PrintInt(Label("Number of columns"), long(table.numColumns()));
  context.PrintInt(Label("Number of rows"), long(table.numRows()));
  // A style that does not open leaves its line out.
  OdDbObjectPtr obj = table.tableStyle().openObject();
  OdDbTableStylePtr style = OdDbTableStyle::cast(obj.get());
  if (style.get()) context.PrintString(Label("TableStyle"), fxinfo::Text(style->name()));
}
