#include "providers/objects/ViewportTableRecordPE.h"

#include "framework/FxGeneralRows.h"
#include "framework/FxObjectRows.h"
#include "framework/domain/FxStrings.h"
#include "providers/objects/ObjectRows.h"

#include "DbClasses.h"
#include "FxAnnotationContext.h"
#include "FxLayerState.h"
#include "FxMessageBox.h"
#include "FxSystemServices.h"

#include <algorithm>
#include <cmath>

ODRX_DEFINE_MEMBERS(CFxViewportTableRecordPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxViewportTableRecordPE::s_Names;

namespace {
using V = OdDbViewportTableRecord;

const char* const kPrintStyle = QT_TRANSLATE_NOOP("property_groups", "PrintStyle");
const char* const kView = QT_TRANSLATE_NOOP("property_groups", "View");

using fx::Readable;
using fx::Writable;

// The drawing the settings are read from: the one the user works in, or
// the record's own when no drawing is open.
OdDbDatabase* ReadDrawing(const OdDbObject* record) {
  CFxDocument* doc = ACTIVE_DOCUMENT();
  if (doc && doc->GetFxDatabase()) return doc->GetFxDatabase();
  return record->database();
}

// The drawing the settings are written to: the record's own, or the one the
// user works in for a record outside a drawing.
OdDbDatabase* WriteDrawing(const OdDbObject* record) {
  if (OdDbDatabase* db = record->database()) return db;
  CFxDocument* doc = ACTIVE_DOCUMENT();
  return doc ? doc->GetFxDatabase() : nullptr;
}

// A current setting of the drawing, read through the record.
template <class F>
CFxVariant ReadSetting(const OdDbObject* object, F read) {
  auto record = Readable<OdDbViewportTableRecord>(object);
  OdDbDatabase* db = record.get() ? ReadDrawing(record.get()) : nullptr;
  return db ? read(*db) : CFxVariant();
}

// The drawing to write a setting to, when the record is open for write;
// null otherwise.
OdDbDatabase* SettingDrawing(OdDbObject* object) {
  auto record = Writable<OdDbViewportTableRecord>(object);
  return record.isNull() ? nullptr : WriteDrawing(record.get());
}

// The same, when the value is also of the kind the row takes.
OdDbDatabase* SettingTarget(OdDbObject* object, const CFxVariant& value, CFxVariant::Type kind) {
  OdDbDatabase* db = SettingDrawing(object);
  return value.GetType() == kind ? db : nullptr;
}

// A record of class T of this drawing, open for read; null for a null,
// erased or foreign id and for another class.
template <class T>
OdSmartPtr<T> RecordOf(OdDbDatabase* db, const OdDbObjectId& id) {
  if (id.isNull() || id.database() != db) return OdSmartPtr<T>();
  OdDbObjectPtr object = id.openObject();
  return T::cast(object.get());
}

bool UsesColorPlotStyles(const OdDbObject* object) {
  return fx::general::UsesColorPlotStyles(object ? WriteDrawing(object) : nullptr);
}

// The style sheet of the layout the user works in; empty for none.
OdString CurrentStyleSheet(OdDbDatabase* db) {
  OdDbObjectPtr opened = db->currentLayoutId().openObject();
  OdDbLayoutPtr layout = OdDbLayout::cast(opened.get());
  return layout.get() ? layout->getCurrentStyleSheet() : OdString();
}

// The style sheets offered: the host's list, and the current one after it
// when the host does not list it, so that the list always shows it.
std::vector<CFxString> StyleSheets(OdDbDatabase* db) {
  std::vector<CFxString> files = GetFxSystemServices()->GetPlotStyleTables();
  const CFxString current = fx::ToQString(CurrentStyleSheet(db));
  if (!current.isEmpty() && std::find(files.begin(), files.end(), current) == files.end()) files.push_back(current);
  return files;
}

const fx::Choice kNone = {QT_TRANSLATE_NOOP("property_values", "None"), 0};

// A current setting as an accessor of the record: read from the drawing
// the user works in (nothing without one), written to the record's own.
template <auto Get>
auto Setting(const V* record) {
  typedef std::decay_t<std::invoke_result_t<decltype(Get), const OdDbDatabase*>> Value;
  OdDbDatabase* db = ReadDrawing(record);
  return db ? std::optional<Value>(std::invoke(Get, db)) : std::nullopt;
}

template <auto Set>
long SettingTo(V* record, const typename fx::detail::SetterArgument<decltype(Set)>::type& value) {
  OdDbDatabase* db = WriteDrawing(record);
  if (!db) return fx::kRefused;
  std::invoke(Set, db, value);
  return fx::kApplied;
}

// The General row of a setting.
template <class C, auto Get, auto Set>
fx::general::Access CurrentSetting(FxIsReadOnlyMethod readOnly = nullptr) {
  return {&fx::FieldGet<C, V, &Setting<Get>>, &fx::FieldSet<C, V, &Setting<Get>, Set>, readOnly};
}

constexpr fx::Check kCurrentScale = {&fx::IsPositive, QT_TRANSLATE_NOOP("errors", "Value must be positive and non-zero.")};

// New objects take no hyperlink from the drawing: text is taken and kept nowhere.
CFxString NoHyperlink(const V*) { return CFxString(); }
long KeepNoHyperlink(V* record, const OdString&) { return WriteDrawing(record) ? fx::kApplied : fx::kRefused; }

// "None" (tag 0) first, then the style sheets (tags from 1), the layout's
// own selected.
CFxVariant GetPlotStyleTable(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return ReadSetting(object, [](OdDbDatabase& db) {
    const std::vector<CFxString> files = StyleSheets(&db);
    const CFxString current = fx::ToQString(CurrentStyleSheet(&db));
    CFxVariantCollection list(0);
    list.Add(CFxVariantCollectionElement(CFxVariant(QCoreApplication::translate("property_values", kNone.label)),
                                         CFxVariant(kNone.tag)));
    for (size_t i = 0; i < files.size(); ++i) {
      if (files[i] == current) list.SetCurrent(long(i + 1));
      list.Add(CFxVariantCollectionElement(CFxVariant(files[i]), CFxVariant(long(i + 1))));
    }
    return CFxVariant(list);
  });
}

// Told by the layout's style sheet: none, or the kind of plot styles the
// drawing uses.
CFxVariant GetPlotStyleType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return ReadSetting(object, [object](OdDbDatabase& db) {
    const char* type = CurrentStyleSheet(&db).isEmpty() ? kNone.label
                       : UsesColorPlotStyles(object)    ? QT_TRANSLATE_NOOP("property_values", "ByColor")
                                                        : QT_TRANSLATE_NOOP("property_values",
                                                                            "Named without translation table");
    return CFxVariant(QCoreApplication::translate("property_values", type));
  });
}

// The centre of the view in world coordinates, in the plane of its target.
OdGePoint3d ViewCenter(const OdDbViewportTableRecord* r) {
  return OdGePoint3d(r->target().x + r->centerPoint().x, r->target().y + r->centerPoint().y, 0.0);
}

CFxVariant GetAnnotationScale(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  return ReadSetting(object, [](OdDbDatabase& db) {
    CFxDatabase* host = fx::HostDatabase(&db);
    if (!host) return CFxVariant();
    const std::vector<CFxString> scales = CFxObjectAnnotationContext::GetScales(host);
    CFxVariantCollection list(0);
    for (size_t i = 0; i < scales.size(); ++i) {
      if (scales[i] == host->GetCurrentAnnotationScaleName()) list.SetCurrent(long(i));
      list.Add(CFxVariantCollectionElement(CFxVariant(scales[i]), CFxVariant(long(i))));
    }
    return CFxVariant(list);
  });
}

// Throws OdError_NotThatKindOfClass when the id is not a layer.
// A frozen or reference-dependent layer cannot be made current: the warning
// says why and nothing changes. An off layer becomes current after a
// warning, with the layer state kept so the change can be taken back.
long CurrentLayerTo(V* record, const OdDbObjectId& id) {
  OdDbDatabase* db = WriteDrawing(record);
  if (!db || id.isNull() || id.database() != db) return fx::kRefused;
  OdDbLayerTableRecordPtr layer = fx::OpenAs<OdDbLayerTableRecord>(id);
  if (layer.isNull()) return fx::kRefused;
  if (layer->isFrozen() || layer->isDependent()) {
    CFxMessageBox::warning(QCoreApplication::translate(
        "CFxViewportTableRecordPE",
        "Specified layer cannot be made active.<br><br>The following layers cannot be made active:<ul><li>"
        "Reference-dependent layers</li><li>Frozen layers"));
    return fx::kRefused;
  }
  if (layer->isOff())
    CFxMessageBox::warning(QCoreApplication::translate("CFxViewportTableRecordPE", "The active layer is hidden."));
  layer = nullptr;
  CFxLayErpHandler::SaveCurrentLayerState(ACTIVE_DOCUMENT());
  db->setCLAYER(id);
  return fx::kApplied;
}

// A linetype of the record's drawing.
long CurrentLinetypeTo(V* record, const OdDbObjectId& id) {
  OdDbDatabase* db = WriteDrawing(record);
  if (!db || RecordOf<OdDbLinetypeTableRecord>(db, id).isNull()) return fx::kRefused;
  db->setCELTYPE(id);
  return fx::kApplied;
}

// A transparency that is one.
long CurrentTransparencyTo(V* record, const OdCmTransparency& transparency) {
  if (transparency.method() == OdCmTransparency::kErrorValue) return fx::kRefused;
  return SettingTo<&OdDbDatabase::setCETRANSPARENCY>(record, transparency);
}

// "None" clears the layout's style sheet, another choice sets it; a tag of
// no choice changes nothing.
long SetPlotStyleTable(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto record = Writable<OdDbViewportTableRecord>(object);
  long tag = 0;
  if (record.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  OdDbDatabase* db = WriteDrawing(record.get());
  if (!db) return fx::kRefused;
  const std::vector<CFxString> files = StyleSheets(db);
  if (tag < 0 || tag > long(files.size())) return fx::kApplied;
  const OdString sheet = tag == kNone.tag ? OdString() : fx::ToOdString(files[size_t(tag - 1)]);
  OdDbObjectPtr opened = db->currentLayoutId().openObject();
  OdDbLayoutPtr layout = OdDbLayout::cast(opened.get());
  if (layout.isNull()) return fx::kRefused;
  const bool wasReadOnly = !layout->isWriteEnabled();
  if (layout->upgradeOpen() != eOk) return fx::kRefused;
  layout->setCurrentStyleSheet(sheet);
  if (wasReadOnly) layout->downgradeOpen();
  return fx::kApplied;
}

// The chosen scale by its name; a name the drawing does not list is refused.
long SetAnnotationScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  OdDbDatabase* db = SettingTarget(object, value, CFxVariant::kCollectionElement);
  CFxDatabase* host = fx::HostDatabase(db);
  if (!host) return fx::kRefused;
  const CFxVariant& chosen = value.GetCollectionElement().GetValue();
  if (chosen.GetType() != CFxVariant::kString) return fx::kRefused;
  OdDbAnnotationScalePtr scale = CFxObjectAnnotationContext::GetByName(chosen.GetString(), host);
  double factor = 0.0;
  if (scale.isNull() || scale->getScale(factor) != eOk) return fx::kRefused;
  host->SetCurrentAnnotationScale(chosen.GetString(), factor);
  return fx::kApplied;
}

// Plot styles are named only in drawings that use named plot styles.
bool IsCurrentPlotStyleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  return UsesColorPlotStyles(object);
}
}  // namespace

void CFxViewportTableRecordPE::GetPropertyNamesDynamic(const OdDbObject*, CKestrelonContainerPtr& container) {
  static const fx::Rows rows = fx::Section(
      fx::kMisc, {fx::Direct(QT_TRANSLATE_NOOP("property_types", "Annotation Scale"), fx::kCollection,
                             "Misc_annotative", &GetAnnotationScale, &SetAnnotationScale)});
  fx::AddDynamicRows(container, rows, "CFxViewportTableRecordPE");
}

const fx::Rows& CFxViewportTableRecordPE::Table() {
  using namespace fx;
  using T = CFxPropertyType;
  using D = OdDbDatabase;
  static constexpr Axes kViewCenter = {{{row::kCenter[0].name, "View_CenterX"},
                                        {row::kCenter[1].name, "View_CenterY"},
                                        {row::kCenter[2].name, "View_CenterZ"}}};
  static const Rows rows = fx::Table({
      general::GeneralRows({
          CurrentSetting<codec::Color, &D::getCECOLOR, &SettingTo<&D::setCECOLOR>>(),
          CurrentSetting<codec::Id, &D::getCLAYER, &CurrentLayerTo>(),
          CurrentSetting<codec::Id, &D::getCELTYPE, &CurrentLinetypeTo>(),
          CurrentSetting<codec::Number<kCurrentScale, false>, &D::getCELTSCALE, &SettingTo<&D::setCELTSCALE>>(
              &CFxPropertyPEImpl::IsReadOnlyFalse),
          {},  // the plot style: under "PrintStyle", below
          CurrentSetting<codec::Lineweight, &D::getCELWEIGHT, &SettingTo<&D::setCELWEIGHT>>(),
          {&FieldGet<codec::Text, V, &NoHyperlink>, &FieldSet<codec::Text, V, &NoHyperlink, &KeepNoHyperlink>},
          CurrentSetting<codec::Transparency, &D::getCETRANSPARENCY, &CurrentTransparencyTo>(),
      }),
      Section(kPrintStyle,
              {
                  Text<V, &Setting<&D::getCPLOTSTYLE>, &SettingTo<&D::setCPLOTSTYLE>>(
                      row::kStyle, "Plot_style_PlotStyle", &T::kPlotStyleGUID)
                      .ReadOnlyWhen(&IsCurrentPlotStyleReadOnly),
                  Direct(QT_TRANSLATE_NOOP("property_types", "Table"), kCollection, "Plot_style_PlotStyleTable",
                         &GetPlotStyleTable, &SetPlotStyleTable),
                  Direct(QT_TRANSLATE_NOOP("property_types", "Type"), kString, "Plot_style_PlotStyleType",
                         &GetPlotStyleType),
              }),
      Section(kView,
              {
                  WorldPoint<V, &ViewCenter>(kViewCenter),
                  Number<V, &V::height>(row::kHeight, "View_Height", &T::kHeightGUID).Declared(kAuto),
                  Number<V, &V::width>(row::kWidth, "View_Width", &T::kWidthGUID).Declared(kAuto),
              }),
      Section(kMisc,
              {
                  YesNo<V, &V::iconEnabled, &V::setIconEnabled>(QT_TRANSLATE_NOOP("property_types", "CS icon on"),
                                                                "Misc_UcsIconOn"),
                  YesNo<V, &V::iconAtOrigin, &V::setIconAtOrigin>(
                      QT_TRANSLATE_NOOP("property_types", "CS icon at origin"), "Misc_UcsIconAtOrigin"),
                  YesNo<V, &V::isUcsSavedWithViewport, &V::setUcsPerViewport>(
                      QT_TRANSLATE_NOOP("property_types", "CCS per View Tile"), "Misc_UcsPerViewport"),
                  // The named coordinate system's name; nothing for the world or a name that no longer opens.
                  Field<objects::RecordNameOf<OdDbUCSTableRecord>, V, &V::ucsName>(
                      QT_TRANSLATE_NOOP("property_types", "CCS name"), "Misc_UcsName")
                      .Declared(kAuto),
              }),
  });
  return rows;
}
