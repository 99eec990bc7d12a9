#include "info/DimensionInfo.h"

#include "framework/FxDimVars.h"
#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

void CFxDimensionInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  OdDbDimensionPtr dimension = OdDbDimension::cast(object);
  if (dimension.isNull()) return;
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  dimension->getDimstyleData(effective.get());
  fxinfo::PrintStyleOverrides(*effective, dimension->dimensionStyle(), context);
}

void CFxDimensionInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

namespace fxinfo {

void PrintRelated(const OdDbEntity& object, CFxPrintInfoContext& context, bool onlyWithDictionary) {
  if (onlyWithDictionary && object.extensionDictionary().isNull()) return;
  context.PrintBool(Label("related"), fx::IsAssociativeDimension(&object));
}

void PrintType(const char* type, CFxPrintInfoContext& context) { context.PrintString(Label("type"), Value(type)); }

void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintPoint(Label("default text position"), dimension.textPosition());
  context.PrintString(Label("default text"), Text(dimension.dimensionText()));
}

void PrintDimensionStyle(const OdDbObjectId& id, CFxPrintInfoContext& context) {
  OdDbObjectPtr record = id.openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.get()) context.PrintString(Label("DimensionStyle"), Text(style->getName()));
}

void PrintStyleOverrides(const OdDbDimStyleTableRecord& effective, const OdDbObjectId& id,
                         CFxPrintInfoContext& context) {
  OdDbObjectPtr record = id.openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.isNull()) return;
  bool first = true;
  for (const fx::DimVar* var : fx::DimVarOverrides(effective, *style)) {
    if (first) context.PrintString(Label("Dimension style overrides"), QStringLiteral(":"));
    first = false;
    context.PrintString(fx::DimVarLabel(*var), var->text(effective));
  }
}

}  // namespace fxinfo

namespace {
using fxinfo::Label;

// The frame of a dimension printer: the common header, the annotative lines,
// "related" and "type", the kind's own points, the text and style lines,
// the kind's lines after them, the overrides.
template <class T, class Points, class Tail = void (*)(const T&)>
void PrintDimension(const CFxDimensionInfo& printer, const OdDbObject* object, CFxPrintInfoContext& context,
                    const char* type, bool relatedWithDictionaryOnly, Points points, Tail tail = [](const T&) {}) {
  printer.CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdSmartPtr<T> dimension = T::cast(object);
  if (dimension.isNull()) return;
  printer.PrintAnnotative(object, context);
  fxinfo::PrintRelated(*dimension, context, relatedWithDictionaryOnly);
  fxinfo::PrintType(type, context);
  points(*dimension);
  fxinfo::PrintDimensionText(*dimension, context);
  fxinfo::PrintDimensionStyle(dimension->dimensionStyle(), context);
  tail(*dimension);
  printer.PrintOverrides(object, context);
}

// Where the text goes when it is moved.
void PrintTextMovement(const OdDbDimension& d, CFxPrintInfoContext& context) {
  context.PrintInt(QStringLiteral("DIMTMOVE"), d.dimtmove());
  context.PrintBool(QStringLiteral("DIMUPT"), d.dimupt());
}
}  // namespace

void CFxAlignedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbAlignedDimension>(*this, object, context, "aligned", false, [&](const OdDbAlignedDimension& d) {
    context.PrintPoint(Label("1st extension  defining point"), d.xLine1Point());
    context.PrintPoint(Label("2nd extension  defining point"), d.xLine2Point());
    context.PrintPoint(Label("Dimension Line defining point"), d.dimLinePoint());
  });
}

void CFxRotatedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbRotatedDimension>(*this, object, context, "rotated", false, [&](const OdDbRotatedDimension& d) {
    context.PrintPoint(Label("1st extension defining point"), d.xLine1Point());
    context.PrintPoint(Label("2st extension defining point"), d.xLine2Point());
    context.PrintPoint(Label("defining point"), d.dimLinePoint());
  });
}

void CFxArcDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbArcDimension>(*this, object, context, "arc", true, [&](const OdDbArcDimension& d) {
    context.PrintPoint(Label("1st extension defining point"), d.xLine1Point());
    context.PrintPoint(Label("2st extension defining point"), d.xLine2Point());
    context.PrintPoint(Label("arc center defining point"), d.centerPoint());
    context.PrintPoint(Label("dimension arc defining point"), d.arcPoint());
  });
}

void CFxOrdinateDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbOrdinateDimension>(*this, object, context, "ordinate", false,
                                        [&](const OdDbOrdinateDimension& d) {
                                          context.PrintPoint(Label("feature defining point"), d.definingPoint());
                                          context.PrintPoint(Label("leader defining point"), d.leaderEndPoint());
                                        });
}

void CFx2LineAngularDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDb2LineAngularDimension>(
      *this, object, context, "angular", false, [&](const OdDb2LineAngularDimension& d) {
        context.PrintPoint(Label("1st extension defined line start point"), d.xLine1Start());
        context.PrintPoint(Label("1st extension defined line end point"), d.xLine1End());
        context.PrintPoint(Label("2st extension defined line start point"), d.xLine2Start());
        context.PrintPoint(Label("2st extension defined line end point"), d.xLine2End());
        context.PrintPoint(Label("dimension arc defined point"), d.arcPoint());
      });
}

void CFxDiametricDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbDiametricDimension>(*this, object, context, "diameter", true,
                                         [&](const OdDbDiametricDimension& d) {
                                           context.PrintPoint(Label("far defining point"), d.farChordPoint());
                                           context.PrintPoint(Label("defining point"), d.chordPoint());
                                         },
      [&](const OdDbDimension& d) { PrintTextMovement(d, context); });
}

void CFxRadialDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbRadialDimension>(*this, object, context, "radial", true, [&](const OdDbRadialDimension& d) {
    context.PrintPoint(Label("center defining point"), d.center());
    context.PrintPoint(Label("defining point"), d.chordPoint());
  },
      [&](const OdDbDimension& d) { PrintTextMovement(d, context); });
}

void CFxRadialDimensionLargeInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  PrintDimension<OdDbRadialDimensionLarge>(*this, object, context, "jogged", true,
                                           [&](const OdDbRadialDimensionLarge& d) {
                                             context.PrintPoint(Label("center defining point"), d.center());
                                             context.PrintPoint(Label("chord defining point"), d.chordPoint());
                                             context.PrintPoint(Label("jog defining point"), d.jogPoint());
                                           });
}

void CFx3PointAngularDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDb3PointAngularDimensionPtr d = OdDb3PointAngularDimension::cast(object);
  if (d.isNull()) return;
  fxinfo::PrintRelated(*d, context);
  fxinfo::PrintType("angular", context);
  context.PrintPoint(Label("1st extension defining point"), d->xLine1Point());
  context.PrintPoint(Label("2st extension defining point"), d->xLine2Point());
  context.PrintPoint(Label("arc center defining point"), d->centerPoint());
  context.PrintPoint(Label("dimension arc defining point"), d->arcPoint());
  fxinfo::PrintDimensionText(*d, context);
  fxinfo::PrintDimensionStyle(d->dimensionStyle(), context);
}
