// Dimensions on two styles: plain, with overrides, annotative, with
// separate arrowheads (one a user block), associative.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {

// "Metric": millimetre sizes, two decimals, comma as decimal separator.
OdDbObjectId metricStyle(FxSampleBuilder& b) {
  // A record already named "Metric" is reused, so overriddenMetricDimension, annotativeDimension
  // and metricDimensionStyle share one record whatever order they run in, and only the first call
  // reaches the creation below.
  OdDbObjectId id = b.dimStyleId(L"Metric");
  if (!id.isNull()) return id;
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
  style->setName(L"Metric");
  style->setDimasz(2.5);
  style->setDimtxt(2.5);
  style->setDimexe(1.25);
  style->setDimexo(0.625);
  style->setDimgap(0.625);
  style->setDimdec(2);
  style->setDimdsep(OdInt16(','));
  style->setDimtxsty(b.database()->getTextStyleStandardId());
  style->setDimclrd(OdCmColor::fromIndex(1));
  return odAddRecord(b.database()->getDimStyleTableId(), style.get());
}

OdDbAlignedDimensionPtr aligned(FxSampleBuilder& b, const OdGePoint3d& from, const OdGePoint3d& to,
                                const OdGePoint3d& line) {
  OdDbAlignedDimensionPtr dimension = OdDbAlignedDimension::createObject();
  dimension->setDatabaseDefaults(b.database());
  dimension->setXLine1Point(from);
  dimension->setXLine2Point(to);
  dimension->setDimLinePoint(line);
  // The text sits midway between the two extension line origins, on the dimension line's y, with z
  // forced to 0: for standardDimension, x = (0 + 4) / 2 = 2 at y = -9.
  dimension->setTextPosition(OdGePoint3d((from.x + to.x) / 2, line.y, 0));
  return dimension;
}

}  // namespace

OdDbObjectId standardDimension(FxSampleBuilder& b) {
  return b.append(aligned(b, {0, -10, 0}, {4, -10, 0}, {0, -9, 0}).get());
}

OdDbObjectId overriddenMetricDimension(FxSampleBuilder& b) {
  OdDbAlignedDimensionPtr dimension = aligned(b, {10, -10, 0}, {60, -10, 0}, {10, -5, 0});
  dimension->setDimensionStyle(metricStyle(b));
  // The style is set first, and the overrides from here on apply to this dimension alone, e.g.
  // arrows of 3.5 where "Metric" has 2.5.
  dimension->setDimasz(3.5);
  dimension->setDimtol(true);
  dimension->setDimtp(0.1);
  dimension->setDimtm(0.1);
  // The "<>" stands for the measured value, here the 50 units between x = 10 and x = 60, with "
  // mm" after it.
  dimension->setDimpost(L"<> mm");
  dimension->setDimzin(8);
  return b.append(dimension.get());
}

OdDbObjectId annotativeDimension(FxSampleBuilder& b) {
  OdDbAlignedDimensionPtr dimension = aligned(b, {0, -20, 0}, {8, -20, 0}, {0, -18, 0});
  dimension->setDimensionStyle(metricStyle(b));
  // makeAnnotative takes an id, so the dimension is appended before the scale "1:2" is added.
  OdDbObjectId id = b.append(dimension.get());
  b.makeAnnotative(id, QStringLiteral("1:2"));
  return id;
}

OdDbObjectId separateArrowsDimension(FxSampleBuilder& b) {
  // Block "Pointer" is two short strokes that meet at the origin from (-1, 0.3) and (-1, -0.3), an
  // open arrowhead.
  OdDbObjectId pointer = b.addBlock(L"Pointer", {{{0, 0, 0}, {-1, 0.3, 0}}, {{0, 0, 0}, {-1, -0.3, 0}}});
  OdDbAlignedDimensionPtr dimension = aligned(b, {10, -20, 0}, {14, -20, 0}, {10, -19, 0});
  // Dimsah turns on separate arrow blocks, so the first end takes the built-in "_Dot" arrow and
  // the second the user block.
  dimension->setDimsah(true);
  dimension->setDimblk1(OdDmUtil::getArrowId(L"_Dot", b.database()));
  dimension->setDimblk2(pointer);
  return b.append(dimension.get());
}

OdDbObjectId associativeDimension(FxSampleBuilder& b) {
  OdDbAlignedDimensionPtr dimension = aligned(b, {20, -20, 0}, {26, -20, 0}, {20, -17, 0});
  OdDbObjectId id = b.append(dimension.get());
  dimension->createExtensionDictionary();
  OdDbObjectPtr dictionary = dimension->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  // An empty dictionary is stored under "ACAD_DIMASSOC" in the dimension's extension dictionary,
  // which is made only after the dimension is appended.
  OdDbDictionary::cast(dictionary.get())->setAt(L"ACAD_DIMASSOC", OdDbDictionary::createObject().get());
  return id;
}

// The styles the dimensions above stand on, for their read-out.
OdDbObjectId standardDimensionStyle(FxSampleBuilder& b) { return b.database()->getDimStyleStandardId(); }

OdDbObjectId metricDimensionStyle(FxSampleBuilder& b) { return metricStyle(b); }

}  // namespace fxrecipe
