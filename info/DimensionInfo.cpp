#include "info/DimensionInfo.h"

#include "framework/FxDimVars.h"
#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

void CFxDimensionInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  OdDbDimensionPtr dimension = OdDbDimension::cast(object);
  if (dimension.isNull()) return;
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  dimension->getDimstyleData(effective.get());
  OdDbObjectPtr record = dimension->dimensionStyle().openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.isNull()) return;
  bool first = true;
  for (const fx::DimVar* var : fx::DimVarOverrides(*effective, *style)) {
    if (first) context.PrintString(fxinfo::Label("Dimension style overrides"), QStringLiteral(":"));
    first = false;
    context.PrintString(fx::DimVarLabel(*var), var->text(*effective));
  }
}

void CFxDimensionInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

namespace fxinfo {

void PrintRelated(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintBool(Label("related"), fx::IsAssociativeDimension(&dimension));
}

void PrintType(const char* type, CFxPrintInfoContext& context) { context.PrintString(Label("type"), Value(type)); }

void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintPoint(Label("default text position"), dimension.textPosition());
  context.PrintString(Label("default text"), Text(dimension.dimensionText()));
}

void PrintDimensionStyle(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  OdDbObjectPtr record = dimension.dimensionStyle().openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.get()) context.PrintString(Label("DimensionStyle"), Text(style->getName()));
}

}  // namespace fxinfo

void CFxAlignedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  using fxinfo::Label;
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbAlignedDimensionPtr dimension = OdDbAlignedDimension::cast(object);
  if (dimension.isNull()) return;
  PrintAnnotative(object, context);
  fxinfo::PrintRelated(*dimension, context);
  fxinfo::PrintType("aligned", context);
  context.PrintPoint(Label("1st extension  defining point"), dimension->xLine1Point());
  context.PrintPoint(Label("2nd extension  defining point"), dimension->xLine2Point());
  context.PrintPoint(Label("Dimension Line defining point"), dimension->dimLinePoint());
  fxinfo::PrintDimensionText(*dimension, context);
  fxinfo::PrintDimensionStyle(*dimension, context);
  PrintOverrides(object, context);
}
