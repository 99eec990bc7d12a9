// Layers, styles, view records, groups and a viewport on a sheet.
#include "recipes/Recipes.h"

namespace fxrecipe {

namespace {
// The first viewport on the sheet.
OdDbObjectId sheetViewport(FxSampleBuilder& b) {
  // Paper space is opened only for read, to walk its entities.
  OdDbObjectPtr space = b.db()->getPaperSpaceId().safeOpenObject();
  // Each entity is opened just to test its class, and the loop returns the first viewport in the
  // order the sheet lists its entities.
  for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(space.get())->entityIds())
    if (id.safeOpenObject()->isKindOf(OdDbViewport::desc())) return id;
  // A null id when the sheet holds no viewport.
  return OdDbObjectId();
}
}  // namespace


OdDbObjectId paperSpaceViewport(FxSampleBuilder& b) {
  OdDbViewportPtr viewport = OdDbViewport::createObject();
  viewport->setDatabaseDefaults(b.db());
  // Appended straight to the paper space block record rather than through the builder, so it lands
  // on the sheet that sheetViewport searches.
  OdDbBlockTableRecordPtr sheet = openForWrite<OdDbBlockTableRecord>(b.db()->getPaperSpaceId());
  return sheet->appendOdDbEntity(viewport.get());
}

// Green, half transparent, not plotted, frozen in new viewports, with
// overrides in the sheet's viewport, where it is frozen too.
OdDbObjectId layerWithViewportOverrides(FxSampleBuilder& b) {
  const OdDbObjectId id = b.addLayer(L"Plans", OdCmColor::fromIndex(3));
  // Needs a viewport already on the sheet, such as the one paperSpaceViewport adds, so that recipe
  // must run first; otherwise this id is null.
  const OdDbObjectId viewportId = sheetViewport(b);
  OdDbLayerTableRecordPtr layer = openForWrite<OdDbLayerTableRecord>(id);
  layer->setDescription(L"Floor plans");
  // The layer's own alpha 127 and the viewport's 128 differ, so a read-out can tell the layer
  // value from the override.
  layer->setTransparency(OdCmTransparency::fromAlpha(127));
  layer->setIsPlottable(false);
  layer->setVPDFLT(true);
  layer->setPlotStyleName(L"Thin");
  // Each call that passes viewportId sets an override for that viewport only, and the layer-wide
  // values set above stay as they are.
  layer->setColor(OdCmColor::fromIndex(1), viewportId);
  layer->setLinetypeObjectId(b.linetypeId(L"DASHED"), viewportId);
  layer->setLineWeight(OdDb::kLnWt050, viewportId);
  layer->setPlotStyleName(L"Thick", viewportId);
  layer->setTransparency(OdCmTransparency::fromAlpha(128), viewportId);
  // Freezing in one viewport is recorded on the viewport, so it is opened for write while the
  // layer is still open through layer.
  OdDbViewportPtr viewport = openForWrite<OdDbViewport>(viewportId);
  viewport->freezeLayersInViewport(OdArray<OdDbObjectId>{id});
  return id;
}

OdDbObjectId frozenLockedLayer(FxSampleBuilder& b) {
  const OdDbObjectId id = b.addLayer(L"Archive", OdCmColor::fromIndex(8));
  OdDbLayerTableRecordPtr layer = openForWrite<OdDbLayerTableRecord>(id);
  layer->setIsFrozen(true);
  layer->setIsLocked(true);
  layer->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
  return id;
}

OdDbObjectId offLayer(FxSampleBuilder& b) {
  const OdDbObjectId id = b.addLayer(L"Furniture", OdCmColor::fromRGB(200, 120, 40));
  openForWrite<OdDbLayerTableRecord>(id)->setIsOff(true);
  return id;
}

OdDbObjectId verticalTextStyle(FxSampleBuilder& b) {
  const OdDbObjectId id = b.addTextStyle(L"Vertical", OdString(), L"simplex.shx");
  OdDbTextStyleTableRecordPtr style = openForWrite<OdDbTextStyleTableRecord>(id);
  style->setBigFontFileName(L"bigfont.shx");
  style->setIsVertical(true);
  style->setTextSize(2.5);
  return id;
}

// A fourth cell style, backgrounds on two of them, rows flowing upwards.
OdDbObjectId tableStyleWithBackgrounds(FxSampleBuilder& b) {
  OdDbTableStylePtr style = OdDbTableStyle::createObject();
  style->setName(L"Schedule");
  // "Totals" joins the cell styles _TITLE, _HEADER and _DATA that the calls below also address by
  // name.
  style->createCellStyle(L"Totals");
  style->setFlowDirection(OdDb::kBtoT);
  style->setBackgroundColor(OdCmColor::fromIndex(4), L"_TITLE");
  style->setBackgroundColor(OdCmColor::fromRGB(240, 240, 240), L"Totals");
  style->setAlignment(OdDb::kMiddleCenter, L"_TITLE");
  style->setAlignment(OdDb::kBottomRight, L"Totals");
  style->setColor(OdCmColor::fromIndex(1), L"_HEADER");
  style->setTextHeight(0.25, L"_TITLE");
  style->setTextStyle(b.textStyleId(L"Notes"), L"_DATA");
  style->setMargin(OdDb::kCellMarginLeft, 0.1, L"_DATA");
  style->setMargin(OdDb::kCellMarginTop, 0.05, L"_DATA");
  // A colour of kNone for the inside horizontal grid lines of data cells, while the only
  // lineweight set is on the title's bottom grid line.
  style->setGridColor(OdCmColor(OdCmEntityColor::kNone), OdDb::kHorzInside, L"_DATA");
  style->setGridLineWeight(OdDb::kLnWt035, OdDb::kHorzBottom, L"_TITLE");
  // Filed under "Schedule", the key table() in Media.cpp also uses.
  return odSetNamedObject(b.db(), L"ACAD_TABLESTYLE", L"Schedule", style.get());
}

// As older drawings may carry it: an alignment outside 1 to 9 and a text
// style reference to a record that is no text style.
OdDbObjectId tableStyleWithBadReferences(FxSampleBuilder& b) {
  OdDbTableStylePtr style = OdDbTableStyle::createObject();
  style->setName(L"Legacy");
  style->setAlignment(OdDb::CellAlignment(12), L"_DATA");
  // A layer id goes where a text style id is expected, the bad reference named above.
  style->setTextStyle(b.layerId(L"Walls"), L"_HEADER");
  return odSetNamedObject(b.db(), L"ACAD_TABLESTYLE", L"Legacy", style.get());
}

OdDbObjectId dashedLinetype(FxSampleBuilder& b) {
  // Adds a linetype named "CENTER"; the "DASHED" linetype other recipes use is looked up by them,
  // not made here.
  return b.addLinetype(L"CENTER", L"Center ____ _ ____ _", 2.0);
}

// Three elements, filled, with round outer caps and junction lines.
OdDbObjectId filledMlineStyle(FxSampleBuilder& b) {
  OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
  style->setName(L"Wall3");
  // Offsets 0.5, 0 and -0.5 put the middle element on the centre line; the last element gets a
  // null linetype id.
  style->addElement(0.5, OdCmColor::fromIndex(1), b.linetypeId(L"DASHED"));
  style->addElement(0.0, OdCmColor(OdCmEntityColor::kByLayer), b.db()->getLinetypeContinuousId());
  style->addElement(-0.5, OdCmColor::fromIndex(5), OdDbObjectId());
  style->setFilled(true);
  style->setFillColor(OdCmColor::fromIndex(2));
  style->setShowMiters(true);
  style->setStartRoundCap(true);
  style->setEndRoundCap(true);
  // A quarter of pi, so the start is cut at 45 degrees.
  style->setStartAngle(OdaPI / 4);
  return odSetNamedObject(b.db(), L"ACAD_MLINESTYLE", L"Wall3", style.get());
}

OdDbObjectId plainMlineStyle(FxSampleBuilder& b) {
  OdDbMlineStylePtr style = OdDbMlineStyle::createObject();
  style->setName(L"Plain");
  style->addElement(0.5);
  style->addElement(-0.5);
  style->setFillColor(OdCmColor::fromIndex(3));  // kept, but not filled
  style->setStartSquareCap(true);
  style->setEndInnerArcs(true);
  return odSetNamedObject(b.db(), L"ACAD_MLINESTYLE", L"Plain", style.get());
}

// The current model viewport, looking at (100, 50) through a named UCS.
OdDbObjectId activeModelViewport(FxSampleBuilder& b) {
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::createObject();
  ucs->setName(L"Site");
  ucs->setOrigin(OdGePoint3d(100, 50, 0));
  // The UCS record is added before the viewport refers to it.
  const OdDbObjectId ucsId = odAddRecord(b.db()->getUCSTableId(), ucs.get());
  // The existing active model viewport record is changed in place, not replaced.
  const OdDbObjectId id = b.db()->activeViewportId();
  OdDbViewportTableRecordPtr record = openForWrite<OdDbViewportTableRecord>(id);
  record->setTarget(OdGePoint3d(100, 40, 0));
  // The centre point counts from the target: (100, 40) + (0, 10) gives the (100, 50) named above.
  record->setCenterPoint(OdGePoint2d(0, 10));
  record->setHeight(80);
  record->setWidth(120);
  record->setIconAtOrigin(false);
  record->setUcs(ucsId);
  return id;
}

// A second model viewport whose named UCS was erased since.
OdDbObjectId viewportWithErasedUcs(FxSampleBuilder& b) {
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::createObject();
  ucs->setName(L"Old");
  const OdDbObjectId ucsId = odAddRecord(b.db()->getUCSTableId(), ucs.get());
  // Erased right after it is added, yet its id is still set on the record below, which thus refers
  // to an erased UCS.
  ucs->erase();
  OdDbViewportTableRecordPtr record = OdDbViewportTableRecord::createObject();
  record->setName(L"Left");
  record->setIconEnabled(false);
  record->setUcsPerViewport(false);
  record->setUcs(ucsId);
  // Added as a new record named "Left"; nothing here makes it active.
  return odAddRecord(b.db()->getViewportTableId(), record.get());
}

OdDbObjectId namedView(FxSampleBuilder& b) {
  OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
  view->setName(L"Entrance");
  view->setCenterPoint(OdGePoint2d(5, 2));
  view->setWidth(10);
  view->setHeight(4);
  view->setCategoryName(L"Plans");
  return odAddRecord(b.db()->getViewTableId(), view.get());
}

OdDbObjectId paperSpaceView(FxSampleBuilder& b) {
  OdDbViewTableRecordPtr view = OdDbViewTableRecord::createObject();
  view->setName(L"Title block");
  // Only a name and the paper space flag; centre, width and height are left unset.
  view->setIsPaperspaceView(true);
  return odAddRecord(b.db()->getViewTableId(), view.get());
}

// The first two objects of model space, not selectable as a whole.
OdDbObjectId groupOfTwo(FxSampleBuilder& b) {
  OdDbGroupPtr group = OdDbGroup::createObject();
  group->setName(L"Pair");
  group->setDescription(L"Two lines");
  group->setSelectable(false);
  OdDbObjectPtr space = b.db()->getModelSpaceId().safeOpenObject();
  const OdArray<OdDbObjectId>& ids = OdDbBlockTableRecord::cast(space.get())->entityIds();
  // Takes at most the first two entities in model space order, so the members depend on which
  // recipes ran before; with no entities the group stays empty.
  for (unsigned i = 0; i < 2 && i < ids.size(); ++i) group->append(ids[i]);
  return odSetNamedObject(b.db(), L"ACAD_GROUP", L"Pair", group.get());
}

OdDbObjectId emptyGroup(FxSampleBuilder& b) {
  OdDbGroupPtr group = OdDbGroup::createObject();
  group->setName(L"Nothing");
  // No entities are appended, so the group has no members.
  return odSetNamedObject(b.db(), L"ACAD_GROUP", L"Nothing", group.get());
}

}  // namespace fxrecipe
