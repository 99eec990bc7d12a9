// Every kind of dimension with real geometry, a leader and a tolerance frame:
// rotated (annotative, overridden), arc length, ordinates along each axis,
// radial (associative), diametric, a jogged large radial, both angular kinds,
// a three-vertex leader and a tolerance frame, and the annotative style the
// leader and frame tests switch to.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {

// "Annotative": a dimension style that scales with the sheet.
OdDbObjectId annotativeStyle(FxSampleBuilder& b) {
  // An existing "Annotative" record is reused, so this style is created once however many callers
  // ask for it.
  OdDbObjectId id = b.dimStyleId(L"Annotative");
  if (!id.isNull()) return id;
  OdDbDimStyleTableRecordPtr style = OdDbDimStyleTableRecord::createObject();
  style->setName(L"Annotative");
  style->setDimscale(0.0);
  id = odAddRecord(b.database()->getDimStyleTableId(), style.get());
  // makeAnnotative needs the record's id, so the record is added to the table before it is made
  // annotative at 1:1.
  b.makeAnnotative(id, QStringLiteral("1:1"));
  return id;
}

// Returns a dimension with the drawing's defaults and its text position, not yet in the drawing;
// callers set the geometry and then append it.
template <class T>
OdSmartPtr<T> dimension(FxSampleBuilder& b, const OdGePoint3d& text) {
  OdSmartPtr<T> d = T::createObject();
  d->setDatabaseDefaults(b.database());
  d->setTextPosition(text);
  return d;
}

// Marks a dimension as associative by giving it an extension dictionary holding an empty
// ACAD_DIMASSOC dictionary. It opens by id, so it must run after the dimension is appended.
void markAssociative(const OdDbObjectId& id) {
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  object->createExtensionDictionary();
  OdDbObjectPtr dictionary = object->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  OdDbDictionary::cast(dictionary.get())->setAt(L"ACAD_DIMASSOC", OdDbDictionary::createObject().get());
}

}  // namespace

OdDbObjectId rotatedDimension(FxSampleBuilder& b) {
  OdDbRotatedDimensionPtr d = dimension<OdDbRotatedDimension>(b, {1.5, -28, 0});
  d->setXLine1Point({0, -30, 0});
  d->setXLine2Point({3, -26, 0});
  d->setDimLinePoint({0, -28, 0});
  d->setDimlunit(4);
  d->setDimalt(true);
  // Dimension linear units 4 are architectural; "[]" is the alternate-unit suffix, where the
  // brackets stand for the alternate value.
  d->setDimapost(L"[]");
  return b.append(d.get());
}

OdDbObjectId annotativeRotatedDimension(FxSampleBuilder& b) {
  OdDbRotatedDimensionPtr d = dimension<OdDbRotatedDimension>(b, {10, -28, 0});
  d->setXLine1Point({8, -30, 0});
  d->setXLine2Point({12, -30, 0});
  d->setDimLinePoint({8, -28, 0});
  // At 90 degrees the dimension measures along Y, but both extension points lie at y = -30, so the
  // measured distance is 0.
  d->setRotation(OdaPI / 2);
  OdDbObjectId id = b.append(d.get());
  b.makeAnnotative(id, QStringLiteral("1:2"));
  return id;
}

OdDbObjectId arcLengthDimension(FxSampleBuilder& b) {
  OdDbArcDimensionPtr d = dimension<OdDbArcDimension>(b, {20, -25, 0});
  d->setCenterPoint({20, -30, 0});
  d->setXLine1Point({22, -30, 0});
  d->setXLine2Point({20, -28, 0});
  // The arc point lies on the radius 2 circle around (20,-30) at 45 degrees: 20 + 2·cos 45° ≈
  // 21.414, -30 + 2·sin 45° ≈ -28.586, between the extension points at 0 and 90 degrees.
  d->setArcPoint({21.414, -28.586, 0});
  d->setArcSymbolType(1);
  return b.append(d.get());
}

OdDbObjectId ordinateDimensionX(FxSampleBuilder& b) {
  OdDbOrdinateDimensionPtr d = dimension<OdDbOrdinateDimension>(b, {33, -36, 0});
  d->setOrigin({30, -40, 0});
  d->setDefiningPoint({33, -38, 0});
  d->setLeaderEndPoint({33, -36, 0});
  // Along X the ordinate is 33 - 30 = 3, from the defining point to the origin.
  d->useXAxis();
  return b.append(d.get());
}

OdDbObjectId ordinateDimensionY(FxSampleBuilder& b) {
  OdDbOrdinateDimensionPtr d = dimension<OdDbOrdinateDimension>(b, {37, -38, 0});
  d->setOrigin({30, -40, 0});
  d->setDefiningPoint({33, -38, 0});
  d->setLeaderEndPoint({36, -38, 0});
  // Along Y the ordinate is -38 - (-40) = 2; the extension line is held at a fixed length of 0.5.
  d->useYAxis();
  d->setDimfxlon(true);
  d->setDimfxl(0.5);
  return b.append(d.get());
}

OdDbObjectId radialDimension(FxSampleBuilder& b) {
  OdDbRadialDimensionPtr d = dimension<OdDbRadialDimension>(b, {42, -30, 0});
  d->setCenter({40, -30, 0});
  // The chord point lies sqrt(1.5² + 1²) ≈ 1.80 from the center, which gives the radius.
  d->setChordPoint({41.5, -31, 0});
  d->setExtArcOn(true);
  d->setDimcen(-0.09);
  OdDbObjectId id = b.append(d.get());
  markAssociative(id);
  return id;
}

OdDbObjectId diametricDimension(FxSampleBuilder& b) {
  OdDbDiametricDimensionPtr d = dimension<OdDbDiametricDimension>(b, {50, -30, 0});
  // The chord points are 4 apart, so the diameter is 4 about (50,-30); a center mark size of 0
  // draws no mark.
  d->setChordPoint({48, -30, 0});
  d->setFarChordPoint({52, -30, 0});
  d->setDimcen(0.0);
  d->setDimsd1(true);
  return b.append(d.get());
}

OdDbObjectId joggedRadialDimension(FxSampleBuilder& b) {
  OdDbRadialDimensionLargePtr d = dimension<OdDbRadialDimensionLarge>(b, {60, -26, 0});
  // The true center is 35 below the chord point, so the jog and the override center keep the drawn
  // line short.
  d->setCenter({60, -60, 0});
  d->setChordPoint({60, -25, 0});
  d->setOverrideCenter({62, -32, 0});
  d->setJogPoint({61, -29, 0});
  d->setJogAngle(OdaPI / 3);
  d->setDimsah(true);
  // Separate arrowheads are on, and only the first arrowhead is set, to the open arrow.
  d->setDimblk1(OdDmUtil::getArrowId(L"_Open", b.database()));
  return b.append(d.get());
}

OdDbObjectId twoLineAngularDimension(FxSampleBuilder& b) {
  OdDb2LineAngularDimensionPtr d = dimension<OdDb2LineAngularDimension>(b, {71, -31, 0});
  d->setXLine1Start({70, -35, 0});
  d->setXLine1End({75, -35, 0});
  d->setXLine2Start({70, -35, 0});
  d->setXLine2End({73, -32, 0});
  d->setArcPoint({73, -33, 0});
  // Both lines start at (70,-35): one runs along X, the other towards (73,-32), so the angle is 45
  // degrees. An angular decimal count of -1 takes the count from the linear decimal setting.
  d->setDimazin(1);
  d->setDimadec(-1);
  return b.append(d.get());
}

OdDbObjectId threePointAngularDimension(FxSampleBuilder& b) {
  OdDb3PointAngularDimensionPtr d = dimension<OdDb3PointAngularDimension>(b, {81, -31, 0});
  d->setCenterPoint({80, -35, 0});
  d->setXLine1Point({84, -35, 0});
  d->setXLine2Point({80, -31, 0});
  d->setArcPoint({82, -33, 0});
  // The extension points lie at 0 and 90 degrees around (80,-35), so the angle is 90; angular
  // units 1 are degrees, minutes and seconds.
  d->setDimaunit(1);
  d->setDimasz(0.25);
  return b.append(d.get());
}

OdDbObjectId threeVertexLeader(FxSampleBuilder& b) {
  OdDbLeaderPtr leader = OdDbLeader::createObject();
  leader->setDatabaseDefaults(b.database());
  leader->appendVertex({0, -45, 0});
  leader->appendVertex({2, -43, 0});
  leader->appendVertex({4, -43, 0});
  leader->setHasHookLine(true);
  leader->setDimasz(0.25);
  return b.append(leader.get());
}

OdDbObjectId toleranceFrame(FxSampleBuilder& b) {
  OdDbFcfPtr frame = OdDbFcf::createObject();
  frame->setDatabaseDefaults(b.database());
  frame->setLocation({10, -45, 0});
  // The braces switch the font for the symbol, and each %%v separates two boxes of the frame.
  frame->setText(L"{\\Fgdt;j}%%v0.1%%v%%vA");
  frame->setDimtxt(0.25);
  return b.append(frame.get());
}

OdDbObjectId annotativeDimensionStyle(FxSampleBuilder& b) { return annotativeStyle(b); }

// A dimension of no kind the module knows: the common dimension rows alone.
OdDbObjectId dimensionOfNoKind(FxSampleBuilder& b) {
  // The base dimension class, not a concrete kind, with only a text position and text height set.
  OdDbDimensionPtr d = dimension<OdDbDimension>(b, {90, -30, 0});
  d->setDimtxt(0.25);
  return b.append(d.get());
}

}  // namespace fxrecipe
