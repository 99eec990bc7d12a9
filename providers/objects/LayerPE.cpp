#include "providers/objects/LayerPE.h"

#include "providers/objects/ObjectRows.h"

#include "DbClasses.h"
#include "FxDatabase.h"
#include "framework/domain/FxTransparency.h"
#include "framework/domain/FxStrings.h"

ODRX_DEFINE_MEMBERS(CFxLayerPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxLayerPE::s_Names;

namespace {
using fx::Readable;

// The drawing the user works in; a layer read with no drawing open answers
// for its own drawing.
OdDbDatabase* WorkingDatabase(const OdDbLayerTableRecord& layer) {
  CFxDocument* doc = ACTIVE_DOCUMENT();
  if (doc && doc->GetFxDatabase()) return doc->GetFxDatabase();
  return layer.database();
}

OdDbObjectId ActiveViewport(const OdDbLayerTableRecord& layer) {
  OdDbDatabase* db = WorkingDatabase(layer);
  return db ? db->activeViewportId() : OdDbObjectId();
}

// A value of the layer as the active viewport shows it.
template <class F>
CFxVariant InViewport(const OdDbObject* object, F read) {
  auto layer = Readable<OdDbLayerTableRecord>(object);
  return layer.get() ? read(*layer, ActiveViewport(*layer)) : CFxVariant();
}

// Compared by id: the current layer is never opened, so an erased or
// missing current layer, or no drawing at all, reads "No".
CFxVariant GetActivate(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto layer = Readable<OdDbLayerTableRecord>(object);
  if (layer.isNull()) return CFxVariant();
  OdDbDatabase* db = WorkingDatabase(*layer);
  return fx::objects::YesNoText(db && !layer->objectId().isNull() && db->getCLAYER() == layer->objectId());
}

// "Yes" when the layer is shown, that is when it is not off.
CFxVariant GetShow(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto layer = Readable<OdDbLayerTableRecord>(object);
  return layer.get() ? fx::YesNoList(!layer->isOff()) : CFxVariant();
}

CFxVariant GetLayerTransparency(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto layer = Readable<OdDbLayerTableRecord>(object);
  return layer.get() ? CFxVariant(long(fx::TransparencyPercent(layer->transparency()))) : CFxVariant();
}

CFxVariant GetFrozenInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    // Only a layout viewport freezes layers of its own; a model viewport never does.
    OdDbObjectPtr opened = viewportId.openObject();
    OdDbViewportPtr viewport = OdDbViewport::cast(opened.get());
    return fx::objects::YesNoText(viewport.get() && viewport->isLayerFrozenInViewport(layer.objectId()));
  });
}

CFxVariant GetColorInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    return CFxVariant(layer.color(viewportId));
  });
}

CFxVariant GetPrintStyleInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    return CFxVariant(fx::ToQString(layer.plotStyleName(viewportId)));
  });
}

CFxVariant GetLinetypeInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    return CFxVariant(layer.linetypeObjectId(viewportId));
  });
}

CFxVariant GetLineweightInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    return CFxVariant(long(layer.lineWeight(viewportId)));
  });
}

CFxVariant GetTransparencyInViewport(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return InViewport(object, [](const OdDbLayerTableRecord& layer, const OdDbObjectId& viewportId) {
    return CFxVariant(long(fx::TransparencyPercent(layer.transparency(viewportId))));
  });
}
}  // namespace

const fx::Rows& CFxLayerPE::Table() {
  using namespace fx;
  using namespace fx::objects;
  using L = OdDbLayerTableRecord;
  // The host's layer lists find these rows by their untranslated names.
  static const Rows rows = {
      {kGeneralAsIs, "Name", kString, nullptr, nullptr, &GetText<L, &L::getName>},
      {kGeneralAsIs, "Color", kColor, nullptr, nullptr, &GetValue<L, static_cast<OdCmColor (L::*)() const>(&L::color)>},
      {kGeneralAsIs, "Description", kString, nullptr, nullptr, &GetText<L, &L::description>},
      {kGeneralAsIs, "Frozen", kString, nullptr, nullptr, &GetYesNoList<L, &L::isFrozen>},
      {kGeneralAsIs, "Locked", kString, nullptr, nullptr, &GetYesNoList<L, &L::isLocked>},
      {kGeneralAsIs, "Printable", kString, nullptr, nullptr, &GetYesNoList<L, &L::isPlottable>},
      {kGeneralAsIs, "Hidden", kString, nullptr, nullptr, &GetYesNoText<L, &L::isHidden>},
      {kGeneralAsIs, "PrintStyle", kString, nullptr, nullptr,
       &GetText<L, static_cast<OdString (L::*)() const>(&L::plotStyleName)>},
      {kGeneralAsIs, "LineStyle", kObjectId, nullptr, nullptr,
       &GetValue<L, static_cast<OdDbObjectId (L::*)() const>(&L::linetypeObjectId)>},
      {kGeneralAsIs, "LineWeight", kInt32, nullptr, nullptr,
       &GetLong<L, static_cast<OdDb::LineWeight (L::*)() const>(&L::lineWeight)>},
      {kGeneralAsIs, "Activate", kString, nullptr, nullptr, &GetActivate},
      {kGeneralAsIs, "Show", kString, nullptr, nullptr, &GetShow},
      {kGeneralAsIs, "Transparency", kInt32, nullptr, nullptr, &GetLayerTransparency},
      {kGeneralAsIs, "FrozenInNewViewport", kString, nullptr, nullptr, &GetYesNoText<L, &L::VPDFLT>},
      {kGeneralAsIs, "FrozenInViewport", kString, nullptr, nullptr, &GetFrozenInViewport},
      {kGeneralAsIs, "ColorInViewport", kColor, nullptr, nullptr, &GetColorInViewport},
      {kGeneralAsIs, "PrintStyleInViewport", kString, nullptr, nullptr, &GetPrintStyleInViewport},
      {kGeneralAsIs, "LinetypeInViewport", kObjectId, nullptr, nullptr, &GetLinetypeInViewport},
      {kGeneralAsIs, "LineweightInViewport", kInt32, nullptr, nullptr, &GetLineweightInViewport},
      {kGeneralAsIs, "TransparencyInViewport", kInt32, nullptr, nullptr, &GetTransparencyInViewport},
  };
  return rows;
}
