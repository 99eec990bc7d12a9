/*
 * Lists dimension objects. Most kinds go through PrintDimension, which prints the common header
 * and, once the object casts to the kind, the annotative, related and type lines, the kind's
 * defining points, the default text and the style name, then any kind-specific tail and finally
 * the style overrides. The overrides come from comparing a record filled with the dimension's
 * effective settings against the style record the dimension refers to. The three-point angular
 * printer writes its lines directly and prints neither annotative lines nor overrides.
 */
#include "info/DimensionInfo.h"

#include "framework/domain/FxDimVars.h"
#include "info/AnnotativeInfo.h"
#include "info/InfoLines.h"

// Objects that are not dimensions print nothing. Otherwise a new, unsaved record is filled from
// the dimension and handed to PrintStyleOverrides as the effective side of the comparison.
void CFxDimensionInfo::PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const {
  OdDbDimensionPtr dimension = OdDbDimension::cast(object);
  if (dimension.isNull()) return;
  OdDbDimStyleTableRecordPtr effective = OdDbDimStyleTableRecord::createObject();
  dimension->getDimstyleData(effective.get());
  fxinfo::PrintStyleOverrides(*effective, dimension->dimensionStyle(), context);
}

// A null object prints nothing.
void CFxDimensionInfo::PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const {
  if (object) fxinfo::PrintAnnotative(*object, context);
}

namespace fxinfo {

// With onlyWithDictionary set, an object without an extension dictionary skips the related line
// entirely. Otherwise the line always appears, true or false according to the associativity check.
void PrintRelated(const OdDbEntity& object, CFxPrintInfoContext& context, bool onlyWithDictionary) {
  if (onlyWithDictionary && object.extensionDictionary().isNull()) return;
  context.PrintBool(info_items::tr("related"), fx::IsAssociativeDimension(&object));
}

// A single "type" line carrying the translated kind name the caller passes.
void PrintType(const CFxString& type, CFxPrintInfoContext& context) { context.PrintString(info_items::tr("type"), type); }

// Prints the position and the text stored on the dimension, without recomputing either.
void PrintDimensionText(const OdDbDimension& dimension, CFxPrintInfoContext& context) {
  context.PrintPoint(info_items::tr("default text position"), dimension.textPosition());
  context.PrintString(info_items::tr("default text"), Text(dimension.dimensionText()));
}

// If the id does not open to a dimension style record, no line is printed.
void PrintDimensionStyle(const OdDbObjectId& id, CFxPrintInfoContext& context) {
  OdDbObjectPtr record = id.openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.get()) context.PrintString(info_items::tr("DimensionStyle"), Text(style->getName()));
}

void PrintStyleOverrides(const OdDbDimStyleTableRecord& effective, const OdDbObjectId& id,
                         CFxPrintInfoContext& context) {
  // Prints nothing when the referenced style cannot be opened as a dimension style record.
  OdDbObjectPtr record = id.openObject();
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::cast(record.get());
  if (style.isNull()) return;
  bool first = true;
  for (const fx::DimVar* var : fx::DimVarOverrides(effective, *style)) {
    // The heading is printed once, just before the first override, so when no setting differs
    // neither the heading nor any line appears.
    if (first) context.PrintString(info_items::tr("Dimension style overrides"), QStringLiteral(":"));
    first = false;
    // Each value is formatted from the effective record, so it shows the setting the dimension
    // actually uses.
    context.PrintString(fx::DimVarLabel(*var), var->text(effective));
  }
}

}  // namespace fxinfo

namespace {

// The frame of a dimension printer: the common header, the annotative lines,
// "related" and "type", the kind's own points, the text and style lines,
// the kind's lines after them, the overrides.
template <class T, class Points, class Tail = void (*)(const T&)>
void PrintDimension(const CFxDimensionInfo& printer, const OdDbObject* object, CFxPrintInfoContext& context,
                    const CFxString& type, bool relatedWithDictionaryOnly, Points points, Tail tail = [](const T&) {}) {
  // The call is qualified so the base header runs instead of the derived PrintObjectInfo, which
  // would lead straight back here. It prints even when the cast below fails.
  printer.CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  // T selects the kind. A failed cast stops after the common header.
  OdSmartPtr<T> dimension = T::cast(object);
  if (dimension.isNull()) return;
  printer.PrintAnnotative(object, context);
  fxinfo::PrintRelated(*dimension, context, relatedWithDictionaryOnly);
  fxinfo::PrintType(type, context);
  // points and tail receive the cast object. Tail defaults to a no-op, so kinds without extra
  // lines pass only the points lambda.
  points(*dimension);
  fxinfo::PrintDimensionText(*dimension, context);
  fxinfo::PrintDimensionStyle(dimension->dimensionStyle(), context);
  tail(*dimension);
  // The overrides come last, after every line of the kind.
  printer.PrintOverrides(object, context);
}

// Where the text goes when it is moved.
void PrintTextMovement(const OdDbDimension& d, CFxPrintInfoContext& context) {
  // Printed as raw values: DIMTMOVE as its integer, DIMUPT as a boolean.
  context.PrintInt(info_items::tr("DIMTMOVE"), d.dimtmove());
  context.PrintBool(info_items::tr("DIMUPT"), d.dimupt());
}
}  // namespace

void CFxAlignedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // Passes false, so an aligned dimension prints the related line whether or not it has an
  // extension dictionary.
  PrintDimension<OdDbAlignedDimension>(*this, object, context, info_values::tr("aligned"), false, [&](const OdDbAlignedDimension& d) {
    context.PrintPoint(info_items::tr("1st extension  defining point"), d.xLine1Point());
    context.PrintPoint(info_items::tr("2nd extension  defining point"), d.xLine2Point());
    context.PrintPoint(info_items::tr("Dimension Line defining point"), d.dimLinePoint());
  });
}

void CFxRotatedDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // The rotated kind lists the same three points as the aligned kind, under its own labels.
  PrintDimension<OdDbRotatedDimension>(*this, object, context, info_values::tr("rotated"), false, [&](const OdDbRotatedDimension& d) {
    context.PrintPoint(info_items::tr("1st extension defining point"), d.xLine1Point());
    context.PrintPoint(info_items::tr("2st extension defining point"), d.xLine2Point());
    context.PrintPoint(info_items::tr("defining point"), d.dimLinePoint());
  });
}

void CFxArcDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // The arc, diametric, radial and jogged kinds pass true, so their related line appears only when
  // the object has an extension dictionary.
  PrintDimension<OdDbArcDimension>(*this, object, context, info_values::tr("arc"), true, [&](const OdDbArcDimension& d) {
    context.PrintPoint(info_items::tr("1st extension defining point"), d.xLine1Point());
    context.PrintPoint(info_items::tr("2st extension defining point"), d.xLine2Point());
    context.PrintPoint(info_items::tr("arc center defining point"), d.centerPoint());
    context.PrintPoint(info_items::tr("dimension arc defining point"), d.arcPoint());
  });
}

void CFxOrdinateDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // An ordinate dimension lists only its feature point and its leader end point.
  PrintDimension<OdDbOrdinateDimension>(*this, object, context, info_values::tr("ordinate"), false,
                                        [&](const OdDbOrdinateDimension& d) {
                                          context.PrintPoint(info_items::tr("feature defining point"), d.definingPoint());
                                          context.PrintPoint(info_items::tr("leader defining point"), d.leaderEndPoint());
                                        });
}

void CFx2LineAngularDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // The two-line angular kind lists the start and end of both lines and then the arc point.
  PrintDimension<OdDb2LineAngularDimension>(
      *this, object, context, info_values::tr("angular"), false, [&](const OdDb2LineAngularDimension& d) {
        context.PrintPoint(info_items::tr("1st extension defined line start point"), d.xLine1Start());
        context.PrintPoint(info_items::tr("1st extension defined line end point"), d.xLine1End());
        context.PrintPoint(info_items::tr("2st extension defined line start point"), d.xLine2Start());
        context.PrintPoint(info_items::tr("2st extension defined line end point"), d.xLine2End());
        context.PrintPoint(info_items::tr("dimension arc defined point"), d.arcPoint());
      });
}

void CFxDiametricDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // Diametric and radial dimensions are the kinds whose tail adds the text-movement lines after
  // the style name. The tail takes the base dimension type, which the cast object converts to.
  PrintDimension<OdDbDiametricDimension>(*this, object, context, info_values::tr("diameter"), true,
                                         [&](const OdDbDiametricDimension& d) {
                                           context.PrintPoint(info_items::tr("far defining point"), d.farChordPoint());
                                           context.PrintPoint(info_items::tr("defining point"), d.chordPoint());
                                         },
      [&](const OdDbDimension& d) { PrintTextMovement(d, context); });
}

void CFxRadialDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // The radial kind lists the centre and the chord point, then gets the same text-movement tail.
  PrintDimension<OdDbRadialDimension>(*this, object, context, info_values::tr("radial"), true, [&](const OdDbRadialDimension& d) {
    context.PrintPoint(info_items::tr("center defining point"), d.center());
    context.PrintPoint(info_items::tr("defining point"), d.chordPoint());
  },
      [&](const OdDbDimension& d) { PrintTextMovement(d, context); });
}

void CFxRadialDimensionLargeInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // A jogged radial dimension adds the jog point but gets no text-movement tail.
  PrintDimension<OdDbRadialDimensionLarge>(*this, object, context, info_values::tr("jogged"), true,
                                           [&](const OdDbRadialDimensionLarge& d) {
                                             context.PrintPoint(info_items::tr("center defining point"), d.center());
                                             context.PrintPoint(info_items::tr("chord defining point"), d.chordPoint());
                                             context.PrintPoint(info_items::tr("jog defining point"), d.jogPoint());
                                           });
}

void CFx3PointAngularDimensionInfo::PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const {
  // Written without PrintDimension: there are no annotative lines and no overrides, and
  // PrintRelated uses its default for the dictionary flag.
  CFxPrintObjectInfoPE::PrintObjectInfo(object, context);
  OdDb3PointAngularDimensionPtr d = OdDb3PointAngularDimension::cast(object);
  // An object that is not a three-point angular dimension stops after the common header.
  if (d.isNull()) return;
  fxinfo::PrintRelated(*d, context);
  fxinfo::PrintType(info_values::tr("angular"), context);
  context.PrintPoint(info_items::tr("1st extension defining point"), d->xLine1Point());
  context.PrintPoint(info_items::tr("2st extension defining point"), d->xLine2Point());
  context.PrintPoint(info_items::tr("arc center defining point"), d->centerPoint());
  context.PrintPoint(info_items::tr("dimension arc defining point"), d->arcPoint());
  fxinfo::PrintDimensionText(*d, context);
  fxinfo::PrintDimensionStyle(d->dimensionStyle(), context);
}
