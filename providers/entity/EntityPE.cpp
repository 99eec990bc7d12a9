/*
 * Supplies the general rows every entity shows: colour, layer, linetype, linetype scale, plot
 * style, lineweight, hyperlink and transparency. Table hands GeneralRows a getter, a setter and
 * sometimes a read-only check for each. Most getters go through FieldGet with a codec. Most
 * setters go through FieldSet with a codec and a writer from the anonymous namespace. The writers
 * pass true as the second argument of OdDbEntity's setters, the doSubents flag. The hyperlink is
 * read and written through CFxUtils instead.
 */
#include "providers/entity/EntityPE.h"

#include "FxUtils.h"
#include "framework/FxGeneralRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include "DbClasses.h"

ODRX_DEFINE_MEMBERS(CFxEntityPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxEntityPE::s_Names;

// The list gives the order of the rows. Only linetype scale and plot style carry a read-only
// check.
const fx::Rows& CFxEntityPE::Table() {
  static const fx::Rows rows = fx::general::GeneralRows({
      {&GetColor, &SetColor},
      {&GetLayer, &SetLayer},
      {&GetLinetype, &SetLinetype},
      {&GetLinetypeScale, &SetLinetypeScale, &IsLinetypeScaleReadOnly},
      {&GetPlotStyle, &SetPlotStyle, &IsPlotStyleReadOnly},
      {&GetLineweight, &SetLineweight},
      {&GetHyperlink, &SetHyperlink},
      {&GetTransparency, &SetTransparency},
  });
  return rows;
}

// Defers to the base class's answer.
bool CFxEntityPE::HasDynamicProperties() const { return CFxPropertyPEImpl::HasDynamicProperties(); }

// Entities add no dynamic property names here, and the container is left unchanged.
void CFxEntityPE::GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr&) {}

QString CFxEntityPE::tr(const char* text, const char* disambiguation, int n) {
  return QCoreApplication::translate("CFxEntityPE", text, disambiguation, n);
}

// Forwards to tr, so both use the context "CFxEntityPE".
QString CFxEntityPE::trUtf8(const char* text, const char* disambiguation, int n) {
  return tr(text, disambiguation, n);
}

namespace {
using E = OdDbEntity;
using namespace fx;

// What the General rows read and write on an entity.
CFxString HyperlinkOf(const E* e) {
  CFxString link;
  // When no hyperlink is found, the link is cleared so no partial text is returned.
  if (!CFxUtils::IsHyperLink(e, link, nullptr)) link.clear();
  return link;
}

// Curves and polyface meshes pass the colour on to their vertices.
OdResult ColorTo(E* e, const OdCmColor& color) {
  // For example, a curve or a polyface mesh passes true as doSubents, and any other entity passes
  // false.
  return e->setColor(color, e->isKindOf(OdDbCurve::desc()) || e->isKindOf(OdDbPolyFaceMesh::desc()));
}

// A null or erased id opens as nothing: there is no layer to take.
OdResult LayerTo(E* e, const OdDbObjectId& id) {
  OdDbLayerTableRecordPtr layer = fx::OpenAs<OdDbLayerTableRecord>(id);
  // An xref-dependent layer is refused with eInvalidInput, the same as an id that does not open as
  // a layer.
  if (layer.isNull() || layer->isDependent()) return eInvalidInput;
  // The opened layer is released before setLayer, so it is not held open while the entity changes.
  // setLayer gets doSubents only for curves, and false for the hidden-layer flag.
  layer = nullptr;
  return e->setLayer(id, e->isKindOf(OdDbCurve::desc()), false);
}

// A dimension under a dynamic constraint keeps its linetype.
OdResult LinetypeTo(E* e, const OdDbObjectId& id) {
  OdDbDimensionPtr dim = OdDbDimension::cast(e);
  // Returns eOk without changing anything, so the write counts as done while the linetype stays.
  if (dim.get() && dim->isConstraintDynamic()) return eOk;
  return e->setLinetype(id, true);
}

OdResult LinetypeScaleTo(E* e, double scale) { return e->setLinetypeScale(scale, true); }
// This writer and TransparencyTo return nothing, dropping any result from the entity's setter.
void PlotStyleTo(E* e, const OdString& name) { e->setPlotStyleName(name, true); }
OdResult LineweightTo(E* e, const OdDb::LineWeight& weight) { return e->setLineWeight(weight, true); }
void TransparencyTo(E* e, const OdCmTransparency& transparency) { e->setTransparency(transparency, true); }

}  // namespace

CFxVariant CFxEntityPE::GetColor(const OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& c) {
  return FieldGet<codec::Color, E, &E::color>(object, d, c);
}

CFxVariant CFxEntityPE::GetLayer(const OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& c) {
  return FieldGet<codec::Id, E, &E::layerId>(object, d, c);
}

CFxVariant CFxEntityPE::GetLinetype(const OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& c) {
  return FieldGet<codec::Id, E, &E::linetypeId>(object, d, c);
}

CFxVariant CFxEntityPE::GetLinetypeScale(const OdDbObject* object, const CFxPropertyDescription* d,
                                         const CFxVariant& c) {
  return FieldGet<codec::Number<kAnyNumber, false>, E, &E::linetypeScale>(object, d, c);
}

CFxVariant CFxEntityPE::GetPlotStyle(const OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& c) {
  return FieldGet<codec::Text, E, &E::plotStyleName>(object, d, c);
}

CFxVariant CFxEntityPE::GetLineweight(const OdDbObject* object, const CFxPropertyDescription* d,
                                      const CFxVariant& c) {
  return FieldGet<codec::Lineweight, E, &E::lineWeight>(object, d, c);
}

// Empty text, not nothing, for an object that is no entity.
CFxVariant CFxEntityPE::GetHyperlink(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  // A non-entity opens as null and yields an empty string rather than an empty variant.
  auto e = Readable<E>(object);
  return CFxVariant(e.get() ? HyperlinkOf(e.get()) : CFxString());
}

CFxVariant CFxEntityPE::GetTransparency(const OdDbObject* object, const CFxPropertyDescription* d,
                                        const CFxVariant& c) {
  return FieldGet<codec::Transparency, E, &E::transparency>(object, d, c);
}

long CFxEntityPE::SetColor(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                           const CFxVariant& c) {
  return FieldSet<codec::Color, E, &E::color, &ColorTo>(object, d, value, c);
}

long CFxEntityPE::SetLayer(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                           const CFxVariant& c) {
  return FieldSet<codec::Id, E, &E::layerId, &LayerTo>(object, d, value, c);
}

long CFxEntityPE::SetLinetype(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                              const CFxVariant& c) {
  return FieldSet<codec::Id, E, &E::linetypeId, &LinetypeTo>(object, d, value, c);
}

long CFxEntityPE::SetLinetypeScale(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                                   const CFxVariant& c) {
  return FieldSet<codec::Number<>, E, &E::linetypeScale, &LinetypeScaleTo>(object, d, value, c);
}

long CFxEntityPE::SetPlotStyle(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                               const CFxVariant& c) {
  return FieldSet<codec::Text, E, &E::plotStyleName, &PlotStyleTo>(object, d, value, c);
}

long CFxEntityPE::SetLineweight(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                                const CFxVariant& c) {
  return FieldSet<codec::Lineweight, E, &E::lineWeight, &LineweightTo>(object, d, value, c);
}

long CFxEntityPE::SetHyperlink(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  // Refused when the object is not a writable entity or the value is not a string. Otherwise the
  // result depends on whether CFxUtils::SetHyperLink succeeds on the original object.
  if (Writable<E>(object).isNull() || value.GetType() != CFxVariant::kString) return fx::kRefused;
  return CFxUtils::SetHyperLink(object, value.GetString()) ? fx::kApplied : fx::kRefused;
}

long CFxEntityPE::SetTransparency(OdDbObject* object, const CFxPropertyDescription* d, const CFxVariant& value,
                                  const CFxVariant& c) {
  return FieldSet<codec::Transparency, E, &E::transparency, &TransparencyTo>(object, d, value, c);
}

// Always false, so linetype scale is editable on every entity.
bool CFxEntityPE::IsLinetypeScaleReadOnly(const OdDbObject*, const CFxPropertyDescription*) { return false; }

// Plot styles are named only in drawings that use named plot styles.
bool CFxEntityPE::IsPlotStyleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  // Read-only when the drawing uses colour-dependent plot styles. A null object passes a null
  // database to UsesColorPlotStyles.
  return fx::general::UsesColorPlotStyles(object ? object->database() : nullptr);
}
