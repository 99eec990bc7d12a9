#include "providers/media/LightPE.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"

#include "FxSystemServices.h"

#include <algorithm>

ODRX_DEFINE_MEMBERS(CFxLightPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxLightPE::s_Names;

namespace {
using Lt = OdDbLight;
using Shadows = OdGiShadowParameters;

const char* const kAttenuation = QT_TRANSLATE_NOOP("property_groups", "Attenuation");
const char* const kShadowDetails = QT_TRANSLATE_NOOP("property_groups", "Render Shadow Details");

// A light's two-state lists put the first state first with tag 0.
const fx::Choice kOn = {QT_TRANSLATE_NOOP("property_values", "On"), 0};
const fx::Choice kOff = {QT_TRANSLATE_NOOP("property_values", "Off"), 1};
const fx::Choice kLightYes = {QT_TRANSLATE_NOOP("property_values", "Yes"), 0};
const fx::Choice kLightNo = {QT_TRANSLATE_NOOP("property_values", "No"), 1};
const fx::Choice kSoft = {QT_TRANSLATE_NOOP("property_values", "Soft (shadow map)"), 0};
const fx::Choice kSharp = {QT_TRANSLATE_NOOP("property_values", "Sharp"), 1};

// The palette's types and the light types they stand for.
const fx::Choice kTypes[] = {
    {QT_TRANSLATE_NOOP("property_values", "Spotlight"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Point"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Web"), 2},
};
const OdDbLight::LightType kLightTypes[] = {OdDbLight::kSpotLight, OdDbLight::kPointLight, OdDbLight::kWebLight};

const fx::Choice kMapSizes[] = {{"64", 64},     {"128", 128},   {"256", 256},   {"512", 512},
                                {"1024", 1024}, {"2048", 2048}, {"4096", 4096}};

bool IsMapSize(long size) {
  return std::any_of(std::begin(kMapSizes), std::end(kMapSizes), [size](const fx::Choice& c) { return c.tag == size; });
}

// Pixels of a shadow's soft edge.
bool IsShadowSoftness(long softness) { return softness >= 1 && softness <= 10; }

const fx::Axes kTarget = {{{QT_TRANSLATE_NOOP("property_types", "Target X"), "Geometry_TargetX"},
                           {QT_TRANSLATE_NOOP("property_types", "Target Y"), "Geometry_TargetY"},
                           {QT_TRANSLATE_NOOP("property_types", "Target Z"), "Geometry_TargetZ"}}};

// Characters a light's name cannot hold; the message lists all but the asterisk.
const char kInvalidNameCharacters[] = "<>/\\\"':;?*|,=`";

bool ShadowsOn(const Lt* light) { return light->shadowParameters().shadowsOn(); }
bool IsSoft(const Lt* light) { return light->shadowParameters().shadowType() == Shadows::kShadowMaps; }
OdUInt8 Softness(const Lt* light) { return light->shadowParameters().shadowMapSoftness(); }

// The shadow parameters with one change, written back.
template <class F>
long ChangeShadows(OdDbObject* object, F&& change) {
  auto light = fx::Writable<Lt>(object);
  if (light.isNull()) return fx::kRefused;
  Shadows parameters = light->shadowParameters();
  if (!change(parameters)) return fx::kRefused;
  return fx::Result(light->setShadowParameters(parameters));
}

long SetShadows(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  if (!fx::ChosenTag(value, tag)) return fx::kRefused;
  return ChangeShadows(object, [tag](Shadows& p) {
    p.setShadowsOn(tag == kOn.tag);
    return true;
  });
}

long SetShadowType(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  if (!fx::ChosenTag(value, tag)) return fx::kRefused;
  return ChangeShadows(object, [tag](Shadows& p) {
    p.setShadowType(tag == kSoft.tag ? Shadows::kShadowMaps : Shadows::kShadowsRayTraced);
    return true;
  });
}

const OdGiLightAttenuation& Attenuation(const Lt* light) { return light->lightAttenuation(); }
bool UsesLimits(const Lt* light) { return Attenuation(light).useLimits(); }
double StartLimit(const Lt* light) { return Attenuation(light).startLimit(); }
double EndLimit(const Lt* light) { return Attenuation(light).endLimit(); }
}  // namespace

void CFxLightPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  if (!object || Lt::cast(object).isNull()) return;
  static const fx::Rows target =
      fx::UcsPoint<Lt, &Lt::targetLocation, &Lt::setTargetLocation>(fx::kGeometry, kTarget);
  fx::AddDynamicRows(container, target, "CFxLightPE");
}

namespace {
CFxVariant GetLightType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto light = fx::Readable<Lt>(object);
  if (light.isNull()) return CFxVariant();
  long current = -1;
  for (long i = 0; i < long(std::size(kLightTypes)); ++i)
    if (kLightTypes[i] == light->lightType()) current = kTypes[i].tag;
  return fx::ChoiceList(std::begin(kTypes), std::end(kTypes), current);
}

CFxVariant GetFilterColor(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto light = fx::Readable<Lt>(object);
  return light.get() ? CFxVariant(light->lightColor()) : CFxVariant();
}

// Lights that point at something: spot, web and distant lights.
CFxVariant GetTargeted(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto light = fx::Readable<Lt>(object);
  if (light.isNull()) return CFxVariant();
  const bool targeted = light->lightType() != Lt::kPointLight;
  return fx::ChoiceList({kLightYes, kLightNo}, targeted ? kLightYes.tag : kLightNo.tag);
}

CFxVariant GetAttenuationType(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto light = fx::Readable<Lt>(object);
  if (light.isNull()) return CFxVariant();
  const char* text = QT_TRANSLATE_NOOP("property_values", "None");
  switch (light->lightAttenuation().attenuationType()) {
    case OdGiLightAttenuation::kInverseLinear: text = QT_TRANSLATE_NOOP("property_values", "Inverse Linear"); break;
    case OdGiLightAttenuation::kInverseSquare: text = QT_TRANSLATE_NOOP("property_values", "Inverse Square"); break;
    default: break;
  }
  return CFxVariant(QCoreApplication::translate("property_values", text));
}

// The sizes read as they are written: no translation.
CFxVariant GetMapSize(const OdDbObject* object, const CFxPropertyDescription*, const CFxVariant&) {
  auto light = fx::Readable<Lt>(object);
  if (light.isNull()) return CFxVariant();
  // Sizes in pixels, shown as numbers.
  return fx::ChoiceList(std::begin(kMapSizes), std::end(kMapSizes), light->shadowParameters().shadowMapSize(), false);
}

long SetLightName(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto light = fx::Writable<Lt>(object);
  if (light.isNull() || value.GetType() != CFxVariant::kString || value.GetString().isEmpty()) return fx::kRefused;
  const CFxString name = value.GetString();
  for (const char* c = kInvalidNameCharacters; *c; ++c)
    if (name.contains(QLatin1Char(*c))) {
      GetFxSystemServices()->MessageBox(
          QCoreApplication::translate("errors",
                                      "Invalid characters in name. The following characters are not valid in light "
                                      "names: <>/\\\"':;?|,=`"),
          QCoreApplication::translate("errors", "Invalid Name"), 0);
      return fx::kRefused;
    }
  return fx::Result(light->setName(fx::ToOdString(name)));
}

long SetLightType(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto light = fx::Writable<Lt>(object);
  long tag = 0;
  if (light.isNull() || !fx::ChosenTag(value, tag)) return fx::kRefused;
  if (tag < 0 || tag >= long(std::size(kLightTypes))) return fx::kApplied;
  return fx::Result(light->setLightType(kLightTypes[tag]));
}

long SetFilterColor(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  auto light = fx::Writable<Lt>(object);
  if (light.isNull() || value.GetType() != CFxVariant::kColor) return fx::kRefused;
  light->setLightColor(value.GetColor());
  return fx::kApplied;
}

// Whether a light has a target follows from its type: the choice is shown
// and taken, never stored.
long SetTargeted(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  return fx::Writable<Lt>(object).get() && fx::ChosenTag(value, tag) ? fx::kApplied : fx::kRefused;
}

// Only the sizes of the list are stored.
long SetMapSize(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  long tag = 0;
  if (!fx::ChosenTag(value, tag)) return fx::kRefused;
  return ChangeShadows(object, [tag](Shadows& p) {
    if (!IsMapSize(tag)) return false;
    p.setShadowMapSize(OdUInt16(tag));
    return true;
  });
}

long SetSoftness(OdDbObject* object, const CFxPropertyDescription*, const CFxVariant& value, const CFxVariant&) {
  if (value.GetType() != CFxVariant::kInt32) return fx::kRefused;
  const long softness = value.GetInt32();
  return ChangeShadows(object, [softness](Shadows& p) {
    if (!IsShadowSoftness(softness)) return false;
    p.setShadowMapSoftness(OdUInt8(softness));
    return true;
  });
}

bool IsShadowsReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !light->isOn();
}

bool IsShadowTypeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !light->isOn() || !ShadowsOn(light.get());
}

bool IsShadowMapReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !IsSoft(light.get());
}
}  // namespace

const fx::Rows& CFxLightPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Name"), kString, nullptr, "General_Name",
       &GetText<Lt, &Lt::name>, &SetLightName, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Type"), kCollection, nullptr, "General_Type", &GetLightType, &SetLightType,
       &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "On/Off Status"), kCollection, nullptr, "General_OnOffStatus",
       &GetFlagChoice<Lt, &Lt::isOn, kOn, kOff>, &SetFlagChoice<Lt, &Lt::setOn, kOn, kOff>,
       &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Shadows"), kCollection, nullptr, "General_Shadows",
       &GetFlagChoice<Lt, &ShadowsOn, kOn, kOff>, &SetShadows, &IsShadowsReadOnly},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Intensity factor"), kDouble, nullptr, "General_IntensityFactor",
       &GetDouble<Lt, &Lt::intensity, false>, &SetDouble<Lt, &Lt::setIntensity>, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Filter color"), kColor, nullptr, "General_FilterColor",
       &GetFilterColor, &SetFilterColor, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kGeneral, QT_TRANSLATE_NOOP("property_types", "Print glyph"), kCollection, nullptr, "General_PlotGlyph",
       &GetFlagChoice<Lt, &Lt::isPlottable, kLightYes, kLightNo>,
       &SetFlagChoice<Lt, &Lt::setIsPlottable, kLightYes, kLightNo>,
       &CFxPropertyPEImpl::IsReadOnlyFalse},
      UcsPoint<Lt, &Lt::position, &Lt::setPosition>(kGeometry, row::kPosition, &CFxPropertyPEImpl::IsReadOnlyFalse),
      {kGeometry, QT_TRANSLATE_NOOP("property_types", "Targeted"), kCollection, nullptr, "Geometry_Targeted",
       &GetTargeted, &SetTargeted, &CFxPropertyPEImpl::IsReadOnlyFalse},
      {kAttenuation, QT_TRANSLATE_NOOP("property_types", "Type"), kString, nullptr, "Attenuation_AttType",
       &GetAttenuationType},
      {kAttenuation, QT_TRANSLATE_NOOP("property_types", "Use limits"), kString, nullptr, "Attenuation_UseLimits",
       &GetYesNoText<Lt, &UsesLimits>},
      {kAttenuation, QT_TRANSLATE_NOOP("property_types", "Start limit offset"), kDouble, nullptr,
       "Attenuation_StartLimitOffset", &GetDouble<Lt, &StartLimit>},
      {kAttenuation, QT_TRANSLATE_NOOP("property_types", "End limit offset"), kDouble, nullptr,
       "Attenuation_EndLimitOffset", &GetDouble<Lt, &EndLimit>},
      {kShadowDetails, QT_TRANSLATE_NOOP("property_types", "Type"), kCollection, nullptr,
       "Render_Shadow_Details_RenShadows", &GetFlagChoice<Lt, &IsSoft, kSoft, kSharp>, &SetShadowType,
       &IsShadowTypeReadOnly},
      {kShadowDetails, QT_TRANSLATE_NOOP("property_types", "Map size"), kCollection, nullptr,
       "Render_Shadow_Details_MapSize", &GetMapSize, &SetMapSize, &IsShadowMapReadOnly},
      {kShadowDetails, QT_TRANSLATE_NOOP("property_types", "Softness"), kInt32, nullptr,
       "Render_Shadow_Details_Softness", &GetInt<Lt, &Softness>, &SetSoftness, &IsShadowMapReadOnly},
  });
  return rows;
}
