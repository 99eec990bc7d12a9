#include "providers/entity/EntityPE.h"

#include "FxUtils.h"
#include "framework/FxGeneralRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include "DbClasses.h"

ODRX_DEFINE_MEMBERS(CFxEntityPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxEntityPE::s_Names;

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

bool CFxEntityPE::HasDynamicProperties() const { return CFxPropertyPEImpl::HasDynamicProperties(); }

void CFxEntityPE::GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr&) {}

QString CFxEntityPE::tr(const char* text, const char* disambiguation, int n) {
  return QCoreApplication::translate("CFxEntityPE", text, disambiguation, n);
}

QString CFxEntityPE::trUtf8(const char* text, const char* disambiguation, int n) {
  return tr(text, disambiguation, n);
}

namespace {
using fx::Readable;
using fx::Writable;

template <class V>
CFxVariant Read(const OdDbObject* object, V (OdDbEntity::*get)() const) {
  auto e = Readable<OdDbEntity>(object);
  return e.get() ? CFxVariant((e.get()->*get)()) : CFxVariant();
}

// The entity open for write when the value is of the kind the row takes.
OdDbEntityPtr Target(OdDbObject* object, const CFxVariant& value, CFxVariant::Type kind) {
  auto e = Writable<OdDbEntity>(object);
  return e.get() && value.GetType() == kind ? e : OdDbEntityPtr();
}
}  // namespace

CFxVariant CFxEntityPE::GetColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Read(object, &OdDbEntity::color);
}

CFxVariant CFxEntityPE::GetLayer(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Read(object, &OdDbEntity::layerId);
}

CFxVariant CFxEntityPE::GetLinetype(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return Read(object, &OdDbEntity::linetypeId);
}

CFxVariant CFxEntityPE::GetLinetypeScale(const OdDbObject* object, const CFxPropertyDescription*,
                                         const CFxVariant&) {
  auto e = Readable<OdDbEntity>(object);
  return e.get() ? CFxVariant(e->linetypeScale(), false) : CFxVariant();
}

CFxVariant CFxEntityPE::GetPlotStyle(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto e = Readable<OdDbEntity>(object);
  return e.get() ? CFxVariant(fx::ToQString(e->plotStyleName())) : CFxVariant();
}

CFxVariant CFxEntityPE::GetLineweight(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto e = Readable<OdDbEntity>(object);
  return e.get() ? CFxVariant(long(e->lineWeight())) : CFxVariant();
}

CFxVariant CFxEntityPE::GetHyperlink(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto e = Readable<OdDbEntity>(object);
  CFxString link;
  if (e.isNull() || !CFxUtils::IsHyperLink(e.get(), link, nullptr)) link.clear();
  return CFxVariant(link);
}

CFxVariant CFxEntityPE::GetTransparency(const OdDbObject* object, const CFxPropertyDescription*,
                                        const CFxVariant&) {
  return Read(object, &OdDbEntity::transparency);
}

long CFxEntityPE::SetColor(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                           const CFxVariant&) {
  auto e = Writable<OdDbEntity>(object);
  OdCmColor color;
  if (e.isNull() || !fx::general::TakeColor(value, color)) return fx::kRefused;
  // Curves and polyface meshes pass the colour on to their vertices.
  const bool subents = e->isKindOf(OdDbCurve::desc()) || e->isKindOf(OdDbPolyFaceMesh::desc());
  return fx::Result(e->setColor(color, subents));
}

long CFxEntityPE::SetLayer(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                           const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kObjectId);
  if (e.isNull()) return fx::kRefused;
  // A null or erased id opens as nothing: there is no layer to take.
  OdDbLayerTableRecordPtr layer = fx::OpenAs<OdDbLayerTableRecord>(value.GetId());
  if (layer.isNull() || layer->isDependent()) return fx::kRefused;
  layer = nullptr;
  return fx::Result(e->setLayer(value.GetId(), e->isKindOf(OdDbCurve::desc()), false));
}

long CFxEntityPE::SetLinetype(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                              const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kObjectId);
  if (e.isNull()) return fx::kRefused;
  OdDbDimensionPtr dim = OdDbDimension::cast(e.get());
  if (dim.get() && dim->isConstraintDynamic()) return fx::kApplied;
  return fx::Result(e->setLinetype(value.GetId(), true));
}

long CFxEntityPE::SetLinetypeScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                   const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kDouble);
  return e.isNull() ? fx::kRefused : fx::Result(e->setLinetypeScale(value.GetDouble(), true));
}

long CFxEntityPE::SetPlotStyle(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kString);
  if (e.isNull()) return fx::kRefused;
  e->setPlotStyleName(fx::ToOdString(value.GetString()), true);
  return fx::kApplied;
}

long CFxEntityPE::SetLineweight(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                const CFxVariant&) {
  auto e = Writable<OdDbEntity>(object);
  OdDb::LineWeight weight = OdDb::kLnWtByLayer;
  if (e.isNull() || !fx::general::TakeLineweight(value, weight)) return fx::kRefused;
  return fx::Result(e->setLineWeight(weight, true));
}

long CFxEntityPE::SetHyperlink(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                               const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kString);
  if (e.isNull()) return fx::kRefused;
  return CFxUtils::SetHyperLink(object, value.GetString()) ? fx::kApplied : fx::kRefused;
}

long CFxEntityPE::SetTransparency(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value,
                                  const CFxVariant&) {
  OdDbEntityPtr e = Target(object, value, CFxVariant::kTransparency);
  if (e.isNull()) return fx::kRefused;
  e->setTransparency(value.GetTransparency(), true);
  return fx::kApplied;
}

bool CFxEntityPE::IsLinetypeScaleReadOnly(const OdDbObject*, const CFxPropertyDescription*) { return false; }

// Plot styles are named only in drawings that use named plot styles.
bool CFxEntityPE::IsPlotStyleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return fx::general::UsesColorPlotStyles(object ? object->database() : nullptr);
}
