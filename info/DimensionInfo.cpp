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
    if (first) context.PrintString(info_items::tr("Dimension style overrides"), QStringLiteral(":"));
    first = false;
    context.PrintString(fx::DimVarLabel(*var), var->text(*effective));
  }
}

void CFxDimensionInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

namespace fxinfo {

void PrintRelated(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintBool(info_items::tr("related"), fx::IsAssociativeDimension(&dimension));
}

void PrintType(const CFxString& type, CFxPrintInfoContext& context) { context.PrintString(info_items::tr("type"), type); }

void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("default text position"), dimension.textPosition());
  context.PrintString(info_items::tr("default text"), Text(dimension.dimensionText()));
}

void PrintDimensionStyle(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  OdDbObjectPtr record = dimension.dimensionStyle().openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.get()) context.PrintString(info_items::tr("DimensionStyle"), Text(style->getName()));
}

}  // namespace fxinfo

void CFxAlignedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDbAlignedDimensionPtr dimension = OdDbAlignedDimension::cast(object);
  if (dimension.isNull()) return;
  PrintAnnotative(object, context);
  fxinfo::PrintRelated(*dimension, context);
  fxinfo::PrintType(info_values::tr("aligned"), context);
  context.PrintPoint(info_items::tr("1st extension  defining point"), dimension->xLine1Point());
  context.PrintPoint(info_items::tr("2nd extension  defining point"), dimension->xLine2Point());
  context.PrintPoint(info_items::tr("Dimension Line defining point"), dimension->dimLinePoint());
  fxinfo::PrintDimensionText(*dimension, context);
  fxinfo::PrintDimensionStyle(*dimension, context);
  PrintOverrides(object, context);
}
