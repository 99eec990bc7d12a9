#include "providers/media/ViewportPE.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"
#include "providers/media/MediaRows.h"

#include "DbLayout.h"
#include "DbViewTableRecords.h"
#include "FxAnnotationContext.h"

ODRX_DEFINE_MEMBERS(CFxViewportPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxViewportPE::s_Names;

namespace {
using Vp = OdDbViewport;

const char* const kView = QT_TRANSLATE_NOOP("property_groups", "View");

const fx::Axes kViewCenter = {{{QT_TRANSLATE_NOOP("property_types", "Center X"), "View_CenterX"},
                               {QT_TRANSLATE_NOOP("property_types", "Center Y"), "View_CenterY"},
                               {QT_TRANSLATE_NOOP("property_types", "Center Z"), "View_CenterZ"}}};

// The coordinate-system icon lists put "Yes" first with tag 0.
const fx::Choice kIconYes = {QT_TRANSLATE_NOOP("property_values", "Yes"), 0};
const fx::Choice kIconNo = {QT_TRANSLATE_NOOP("property_values", "No"), 1};

const fx::Choice kShadePlots[] = {
    {QT_TRANSLATE_NOOP("property_values", "As displayed"), OdDbViewport::kAsDisplayed},
    {QT_TRANSLATE_NOOP("property_values", "Wireframe"), OdDbViewport::kWireframe},
    {QT_TRANSLATE_NOOP("property_values", "Hidden"), OdDbViewport::kHidden},
    {QT_TRANSLATE_NOOP("property_values", "Rendered"), OdDbViewport::kRendered},
};

const fx::Choice kScaledToFit = {QT_TRANSLATE_NOOP("property_values", "Scaled to fit"), OdDbViewport::kScaleToFit};
const fx::Choice kCustomViewScale = {QT_TRANSLATE_NOOP("property_values", "Custom scale"), OdDbViewport::kCustomScale};

// The viewport the user works in: its number is the active one.
bool IsWorkedIn(const Vp* viewport) {
  CFxDatabase* db = fx::HostDatabase(viewport);
  return db && viewport->number() == db->GetActiveViewportNumber();
}

// The viewport that shows the whole current layout.
bool IsOverallViewport(const Vp* viewport) {
  OdDbDatabase* db = viewport->database();
  if (!db) return false;
  OdDbObjectPtr object = db->currentLayoutId().openObject();
  OdDbLayoutPtr layout = OdDbLayout::cast(object.get());
  return layout.get() && !layout->overallVportId().isNull() && layout->overallVportId() == viewport->objectId();
}

bool IsActiveViewport(const Vp* viewport) {
  OdDbDatabase* db = viewport->database();
  return db && db->activeViewportId() == viewport->objectId();
}

// The user works in the model: in model space itself or inside a viewport.
bool IsModelSpaceActive(const Vp* viewport) {
  if (ACTIVE_DOCUMENT() && ACTIVE_DOCUMENT()->IsInLayoutViewport()) return true;
  OdDbDatabase* db = viewport->database();
  return !db || db->currentLayoutId() == db->modelLayoutId();
}

bool HasClipEntity(const Vp* viewport) { return !viewport->nonRectClipEntityId().isNull(); }

// Two scales are one when they differ by no more than a millionth of the larger.
bool SameScale(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)); }

// The viewport being worked in shows its current view: the view centre
// moved by the target; another its centre in the current UCS, which is
// what typing a coordinate edits.
template <int Axis>
struct ViewCenterAxis : fx::codec::UcsAxis<Axis> {
  static CFxVariant Show(const Vp* viewport, const OdGePoint3d& center) {
    if (IsWorkedIn(viewport)) {
      const OdGePoint2d view = viewport->viewCenter();
      const OdGePoint3d target = viewport->viewTarget();
      const double shown[3] = {view.x + target.x, view.y + target.y, target.z};
      return CFxVariant(shown[Axis], true);
    }
    return fx::codec::UcsAxis<Axis>::Show(viewport, center);
  }
};

// The centre and size of the viewport being worked in are its view's: they
// are shown, not set.
bool IsViewReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto viewport = fx::Readable<Vp>(object);
  return viewport.isNull() || HasClipEntity(viewport.get()) || IsOverallViewport(viewport.get()) ||
         IsWorkedIn(viewport.get());
}

template <int Axis>
fx::Row CenterRow() {
  return fx::Field<ViewCenterAxis<Axis>, Vp, &Vp::centerPoint, &Vp::setCenterPoint>(
             kViewCenter[Axis].name, kViewCenter[Axis].icon, fx::kCoordinateGuid[Axis])
      .ReadOnlyWhen(&IsViewReadOnly);
}

bool IsOnFlag(const Vp* viewport) { return viewport->isOn(); }
void SetLockedFlag(Vp* viewport, bool locked) { fx::Switch<Vp, &Vp::setLocked, &Vp::setUnlocked>(viewport, locked); }

// The viewport's annotation scale: its name, and its factor when it has one.
struct ViewportScale {
  bool present = false;
  CFxString name;
  double factor = 0.0;
  bool hasFactor = false;
};

ViewportScale AnnotationScaleOf(const Vp* viewport) {
  ViewportScale s;
  OdDbAnnotationScalePtr scale = viewport->annotationScale();
  if (scale.isNull()) return s;
  OdString name;
  scale->getName(name);
  s.present = true;
  s.name = fx::ToQString(name);
  s.hasFactor = scale->getScale(s.factor) == eOk && std::isfinite(s.factor);
  return s;
}

// The annotation scale a viewport shows: the drawing's current one for the
// active viewport.
CFxString ShownAnnotationScale(const Vp* viewport) {
  CFxDatabase* db = fx::HostDatabase(viewport);
  if (db && IsActiveViewport(viewport)) return db->GetCurrentAnnotationScaleName();
  return AnnotationScaleOf(viewport).name;
}

// The drawing's scale names, with the viewport's own appended when the
// drawing's list lacks it.
std::vector<CFxString> AnnotationScaleNames(const Vp* viewport) {
  std::vector<CFxString> names = CFxObjectAnnotationContext::GetScales(viewport->database());
  const CFxString own = ShownAnnotationScale(viewport);
  if (!own.isEmpty() && std::find(names.begin(), names.end(), own) == names.end()) names.push_back(own);
  return names;
}

// "Scaled to fit", "Custom scale", then the drawing's scales; among scales
// of the viewport's ratio the one named like its annotation scale wins.
CFxVariant GetStandardScale(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto viewport = fx::Readable<Vp>(object);
  if (viewport.isNull()) return CFxVariant();
  const CFxScaleList scales(viewport->database(), CFxObjectAnnotationContext::m_bXRefScales, 2);
  const double custom = viewport->customScale();
  const ViewportScale annotation = AnnotationScaleOf(viewport.get());
  const bool annotationDiffers = !annotation.hasFactor || !SameScale(annotation.factor, custom);
  CFxVariantCollection list(viewport->standardScale() == Vp::kScaleToFit ? 0 : 1);
  for (const fx::Choice& c : {kScaledToFit, kCustomViewScale})
    list.Add(CFxVariantCollectionElement(CFxVariant(QCoreApplication::translate("property_values", c.label)),
                                         CFxVariant(c.tag)));
  bool found = viewport->standardScale() == Vp::kScaleToFit;
  long index = 2;
  for (const CFxScaleList::Entry& entry : scales.Entries()) {
    if (!found && entry.drawingUnits != 0.0 && SameScale(entry.paperUnits / entry.drawingUnits, custom) &&
        (annotationDiffers || entry.name == annotation.name)) {
      list.SetCurrent(index);
      found = true;
    }
    list.Add(CFxVariantCollectionElement(CFxVariant(entry.name), CFxVariant(entry.id)));
    ++index;
  }
  return CFxVariant(list);
}

CFxVariant GetAnnotationScale(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto viewport = fx::Readable<Vp>(object);
  if (viewport.isNull()) return CFxVariant();
  const std::vector<CFxString> names = AnnotationScaleNames(viewport.get());
  const CFxString shown = ShownAnnotationScale(viewport.get());
  // A viewport without an annotation scale has none chosen.
  CFxVariantCollection list(-1);
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == shown) list.SetCurrent(long(i));
    list.Add(CFxVariantCollectionElement(CFxVariant(names[i]), CFxVariant(long(i))));
  }
  return CFxVariant(list);
}

std::optional<OdString> UcsName(const Vp* viewport) {
  OdDbObjectPtr record = viewport->ucsName().openObject();
  OdDbUCSTableRecordPtr ucs = OdDbUCSTableRecord::cast(record.get());
  return ucs.get() ? std::optional<OdString>(ucs->getName()) : std::nullopt;
}

// No viewport is linked to a sheet view: the row shows nothing.
CFxVariant GetLinkedToSheetView(const OdDbObject*, const CFxPropertyDescription*, const CFxVariant&) {
  return CFxVariant();
}

// The overall viewport of a layout shows the sheet: it stays on.
long SetViewportOn(Vp* viewport, bool on) {
  if (on) {
    viewport->setOn();
    return fx::kApplied;
  }
  if (IsOverallViewport(viewport) || viewport->number() == 1) return fx::kRefused;
  viewport->setOff();
  return fx::kApplied;
}

// The two tags of its own, or a scale object of the drawing with a scale.
long SetStandardScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto viewport = fx::Writable<Vp>(object);
  if (viewport.isNull() || value.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
  const CFxVariant& tag = value.GetCollectionElement().GetTag();
  if (tag.GetType() == CFxVariant::kInt32) {
    if (tag.GetInt32() != kScaledToFit.tag && tag.GetInt32() != kCustomViewScale.tag) return fx::kRefused;
    return fx::Result(viewport->setStandardScale(Vp::StandardScaleType(tag.GetInt32())));
  }
  if (tag.GetType() != CFxVariant::kObjectId) return fx::kRefused;
  OdDbObjectPtr opened = tag.GetId().openObject();
  OdDbScalePtr scale = OdDbScale::cast(opened.get());
  if (scale.isNull() || !(scale->drawingUnits() > 0.0)) return fx::kRefused;
  const double factor = scale->paperUnits() / scale->drawingUnits();
  if (!std::isfinite(factor) || !(factor > 0.0)) return fx::kRefused;
  viewport->setStandardScale(Vp::kCustomScale);
  return fx::Result(viewport->setCustomScale(factor));
}

// A negative scale is told of; 0 is refused silently.
long SetCustomScale(Vp* viewport, double scale) {
  if (scale == 0.0) return fx::kRefused;
  if (scale < 0.0) return fx::Refuse(QT_TRANSLATE_NOOP("errors", "Invalid input"));
  // The scale it has: a viewport scaled to fit stays so.
  if (scale == viewport->customScale()) return fx::kApplied;
  viewport->setStandardScale(Vp::kCustomScale);
  return fx::Result(viewport->setCustomScale(scale));
}

// A scale of the drawing by name: the active viewport changes the drawing's
// current scale; another takes the scale, and its factor unless locked.
long SetAnnotationScale(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto viewport = fx::Writable<Vp>(object);
  if (viewport.isNull() || value.GetType() != CFxVariant::kCollectionElement) return fx::kRefused;
  const CFxVariant& chosen = value.GetCollectionElement().GetValue();
  if (chosen.GetType() != CFxVariant::kString) return fx::kRefused;
  const CFxString name = chosen.GetString();
  // The scale it shows: nothing changes, also where the viewport's own
  // scale differs from it.
  if (name == ShownAnnotationScale(viewport.get())) return fx::kApplied;
  OdDbAnnotationScalePtr scale = CFxObjectAnnotationContext::GetByName(name, viewport->database());
  if (scale.isNull()) return fx::kRefused;
  double factor = 1.0;
  if (scale->getScale(factor) != eOk) factor = 1.0;
  if (!std::isfinite(factor) || !(factor > 0.0)) return fx::kRefused;
  if (IsActiveViewport(viewport.get())) {
    CFxDatabase* db = fx::HostDatabase(viewport.get());
    if (!db) return fx::kRefused;
    db->SetCurrentAnnotationScale(name, factor);
    return fx::kApplied;
  }
  if (!viewport->isLocked()) viewport->setCustomScale(factor);
  return fx::Result(viewport->setAnnotationScale(scale.get()));
}

bool IsScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto viewport = fx::Readable<Vp>(object);
  return viewport.isNull() || HasClipEntity(viewport.get()) || viewport->isLocked();
}

bool IsViewportAnnotationScaleReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto viewport = fx::Readable<Vp>(object);
  if (viewport.isNull() || HasClipEntity(viewport.get())) return true;
  return IsOverallViewport(viewport.get()) || (!IsModelSpaceActive(viewport.get()) && viewport->isLocked());
}
}  // namespace

void CFxViewportPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  using namespace fx;
  if (!object || Vp::cast(object).isNull()) return;
  const Row ucsPerViewport = YesNo<Vp, &Vp::isUcsSavedWithViewport, &Vp::setUcsPerViewport>(
      QT_TRANSLATE_NOOP("property_types", "CCS per viewport"), "Misc_UcsPerViewport");
  // The scale lists hold the drawing's scales.
  const Row annotationScale = Direct(QT_TRANSLATE_NOOP("property_types", "Annotation Scale"), kCollection,
                                     "Misc_annotative", &GetAnnotationScale, &SetAnnotationScale)
                                  .ReadOnlyWhen(&IsViewportAnnotationScaleReadOnly);
  static const Rows sheet = fx::Table({
      Section(kMisc,
              {
                  YesNo<Vp, &IsOnFlag, &SetViewportOn>(QT_TRANSLATE_NOOP("property_types", "On"), "Misc_On"),
                  Field<codec::Flag<kYes, kNo>, Vp, &Vp::isNonRectClipOn>(
                      QT_TRANSLATE_NOOP("property_types", "Clipped"), "Misc_Clipped"),
                  YesNo<Vp, &Vp::isLocked, &SetLockedFlag>(QT_TRANSLATE_NOOP("property_types", "Display locked"),
                                                           "Misc_DisplayLocked"),
                  Direct(QT_TRANSLATE_NOOP("property_types", "Standard scale"), kAuto, "Misc_StandardScale",
                         &GetStandardScale, &SetStandardScale)
                      .ReadOnlyWhen(&IsScaleReadOnly),
                  Ratio<Vp, &Vp::customScale, &SetCustomScale>(QT_TRANSLATE_NOOP("property_types", "Custom scale"),
                                                               "Misc_CustomScale")
                      .Declared(kAuto)
                      .ReadOnlyWhen(&IsScaleReadOnly),
                  ucsPerViewport,
                  Choose<Vp, &Vp::shadePlot, &Vp::setShadePlot, kShadePlots>(
                      QT_TRANSLATE_NOOP("property_types", "Shade print"), "Misc_ShadePlot"),
                  Direct(QT_TRANSLATE_NOOP("property_types", "Linked to sheet view"), kAuto, "Misc_LinkedToSheetView",
                         &GetLinkedToSheetView),
                  annotationScale,
              }),
  });
  static const Rows inside = fx::Table({
      Section(kMisc,
              {
                  Flag<Vp, &Vp::isUcsIconVisible, &Vp::setUcsIconVisible, kIconYes, kIconNo>(
                      QT_TRANSLATE_NOOP("property_types", "CS icon on"), "Misc_UcsIconOn"),
                  Flag<Vp, &Vp::isUcsIconAtOrigin, &Vp::setUcsIconAtOrigin, kIconYes, kIconNo>(
                      QT_TRANSLATE_NOOP("property_types", "CS icon at origin"), "Misc_UcsIconAtOrigin"),
                  ucsPerViewport,
                  Text<Vp, &UcsName>(QT_TRANSLATE_NOOP("property_types", "CCS name"), "Misc_UcsName").Declared(kAuto),
                  annotationScale,
              }),
  });
  const bool insideViewport = ACTIVE_DOCUMENT() && ACTIVE_DOCUMENT()->IsInLayoutViewport();
  AddDynamicRows(container, insideViewport ? inside : sheet, "CFxViewportPE");
}

namespace {
// The viewport being worked in shows the size of its current view.
double ViewportHeight(const Vp* viewport) {
  if (IsWorkedIn(viewport) && ACTIVE_DOCUMENT()) return ACTIVE_DOCUMENT()->GetCurrentViewSize().y;
  return viewport->height();
}

double ViewportWidth(const Vp* viewport) {
  if (IsWorkedIn(viewport) && ACTIVE_DOCUMENT()) return ACTIVE_DOCUMENT()->GetCurrentViewSize().x;
  return viewport->width();
}
}  // namespace

const fx::Rows& CFxViewportPE::Table() {
  using namespace fx;
  using Ty = CFxPropertyType;
  using Size = codec::CheckedNumber<kPositiveInput>;
  static const Rows rows = fx::Table({
      Section(kView,
              {
                  CenterRow<0>(),
                  CenterRow<1>(),
                  CenterRow<2>(),
                  Field<Size, Vp, &ViewportHeight, &Vp::setHeight>(row::kHeight, "View_Height", &Ty::kHeightGUID)
                      .ReadOnlyWhen(&IsViewReadOnly),
                  Field<Size, Vp, &ViewportWidth, &Vp::setWidth>(row::kWidth, "View_Width", &Ty::kWidthGUID)
                      .ReadOnlyWhen(&IsViewReadOnly),
              }),
  });
  return rows;
}
