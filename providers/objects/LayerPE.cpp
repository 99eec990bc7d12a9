#include "providers/objects/LayerPE.h"

#include "providers/objects/ObjectRows.h"

#include "DbClasses.h"
#include "FxDatabase.h"
#include "framework/domain/FxTransparency.h"
#include "framework/domain/FxStrings.h"

ODRX_DEFINE_MEMBERS(CFxLayerPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxLayerPE::s_Names;

namespace {
using L = OdDbLayerTableRecord;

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

// Compared by id: the current layer is never opened, so an erased or
// missing current layer, or no drawing at all, reads "No".
bool IsCurrent(const L* layer) {
  OdDbDatabase* db = WorkingDatabase(*layer);
  return db && !layer->objectId().isNull() && db->getCLAYER() == layer->objectId();
}

// Shown when it is not off.
bool IsShown(const L* layer) { return !layer->isOff(); }

long TransparencyOf(const L* layer) { return long(fx::TransparencyPercent(layer->transparency())); }

// Values of the layer as the active viewport shows it. Only a layout
// viewport freezes layers of its own; a model viewport never does.
bool FrozenInViewport(const L* layer) {
  OdDbObjectPtr opened = ActiveViewport(*layer).openObject();
  OdDbViewportPtr viewport = OdDbViewport::cast(opened.get());
  return viewport.get() && viewport->isLayerFrozenInViewport(layer->objectId());
}
OdCmColor ColorInViewport(const L* layer) { return layer->color(ActiveViewport(*layer)); }
OdString PrintStyleInViewport(const L* layer) { return layer->plotStyleName(ActiveViewport(*layer)); }
OdDbObjectId LinetypeInViewport(const L* layer) { return layer->linetypeObjectId(ActiveViewport(*layer)); }
OdDb::LineWeight LineweightInViewport(const L* layer) { return layer->lineWeight(ActiveViewport(*layer)); }
long TransparencyInViewport(const L* layer) {
  return long(fx::TransparencyPercent(layer->transparency(ActiveViewport(*layer))));
}

// The layer's own values; the accessors of a viewport are overloads.
OdCmColor ColorOf(const L* layer) { return layer->color(); }
OdString PrintStyleOf(const L* layer) { return layer->plotStyleName(); }
OdDbObjectId LinetypeOf(const L* layer) { return layer->linetypeObjectId(); }
OdDb::LineWeight LineweightOf(const L* layer) { return layer->lineWeight(); }
}  // namespace

const fx::Rows& CFxLayerPE::Table() {
  using namespace fx;
  using namespace fx::objects;
  typedef codec::YesNoText YN;
  // The host's layer lists find these rows by their untranslated names.
  static const Rows rows = Section(kGeneralAsIs, {
      AsIs<codec::Text, L, &L::getName>("Name"),
      AsIs<codec::Color, L, &ColorOf>("Color"),
      AsIs<codec::Text, L, &L::description>("Description"),
      AsIs<YesNoChoice, L, &L::isFrozen>("Frozen").Declared(kString),
      AsIs<YesNoChoice, L, &L::isLocked>("Locked").Declared(kString),
      AsIs<YesNoChoice, L, &L::isPlottable>("Printable").Declared(kString),
      AsIs<YN, L, &L::isHidden>("Hidden"),
      AsIs<codec::Text, L, &PrintStyleOf>("PrintStyle"),
      AsIs<codec::Id, L, &LinetypeOf>("LineStyle"),
      AsIs<codec::Count<>, L, &LineweightOf>("LineWeight"),
      AsIs<YN, L, &IsCurrent>("Activate"),
      AsIs<YesNoChoice, L, &IsShown>("Show").Declared(kString),
      AsIs<codec::Count<>, L, &TransparencyOf>("Transparency"),
      AsIs<YN, L, &L::VPDFLT>("FrozenInNewViewport"),
      AsIs<YN, L, &FrozenInViewport>("FrozenInViewport"),
      AsIs<codec::Color, L, &ColorInViewport>("ColorInViewport"),
      AsIs<codec::Text, L, &PrintStyleInViewport>("PrintStyleInViewport"),
      AsIs<codec::Id, L, &LinetypeInViewport>("LinetypeInViewport"),
      AsIs<codec::Count<>, L, &LineweightInViewport>("LineweightInViewport"),
      AsIs<codec::Count<>, L, &TransparencyInViewport>("TransparencyInViewport"),
  });
  return rows;
}
