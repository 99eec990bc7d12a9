/*
 * Presents a light's properties as rows in four sections (General, Geometry, Attenuation and
 * Render Shadow Details), held in one static table. When the object is a light, a target-point row
 * is also added for that object. Small getters and setters adapt OdDbLight's shadow and
 * attenuation values to the row templates. Each shadow setter copies the light's whole shadow
 * parameters, changes one field and writes them back. Read-only predicates lock the shadow rows
 * according to whether the light is on, whether shadows are on, and whether shadow maps are used.
 */
#include "providers/media/LightPE.h"

#include "framework/FxObjectRows.h"
#include "framework/FxValues.h"
#include "framework/domain/FxStrings.h"
#include "providers/media/MediaRows.h"

#include "FxSystemServices.h"

// The base is CFxPropertyPEImpl, as in the class declaration, not the CFxEntityPE that the other
// providers here derive from.
ODRX_DEFINE_MEMBERS(CFxLightPE, CFxPropertyPEImpl, RXIMPL_CONSTR)

fx::DescriptorList CFxLightPE::s_Names;

namespace {
using Lt = OdDbLight;
using Shadows = OdGiShadowParameters;

// Section titles are only marked for translation here; the text is looked up in the
// property_groups context.
const char* const kAttenuation = QT_TRANSLATE_NOOP("property_groups", "Attenuation");
const char* const kShadowDetails = QT_TRANSLATE_NOOP("property_groups", "Render Shadow Details");

// A light's two-state lists put the first state first with tag 0.
const fx::Choice kOn = {QT_TRANSLATE_NOOP("property_values", "On"), 0};
const fx::Choice kOff = {QT_TRANSLATE_NOOP("property_values", "Off"), 1};
const fx::Choice kLightYes = {QT_TRANSLATE_NOOP("property_values", "Yes"), 0};
const fx::Choice kLightNo = {QT_TRANSLATE_NOOP("property_values", "No"), 1};
// Tag 0 pairs with shadow maps (IsSoft true) and tag 1 with ray-traced shadows, as SetSoftShadows
// maps them.
const fx::Choice kSoft = {QT_TRANSLATE_NOOP("property_values", "Soft (shadow map)"), 0};
const fx::Choice kSharp = {QT_TRANSLATE_NOOP("property_values", "Sharp"), 1};

// The palette's types and the light types they stand for.
const fx::Choice kTypes[] = {
    {QT_TRANSLATE_NOOP("property_values", "Spotlight"), 0},
    {QT_TRANSLATE_NOOP("property_values", "Point"), 1},
    {QT_TRANSLATE_NOOP("property_values", "Web"), 2},
};
// Parallel to kTypes: entry i is the light type of kTypes[i]. LightTypeTag scans this array, and
// SetLightType indexes it directly by tag, which relies on each kTypes tag equalling its index.
const OdDbLight::LightType kLightTypes[] = {OdDbLight::kSpotLight, OdDbLight::kPointLight, OdDbLight::kWebLight};

// Each label matches its tag, so choosing "512" stores a 512-pixel map.
const fx::Choice kMapSizes[] = {{"64", 64},     {"128", 128},   {"256", 256},   {"512", 512},
                                {"1024", 1024}, {"2048", 2048}, {"4096", 4096}};

// Labels and row ids of the three target coordinates, in X, Y, Z order.
const fx::Axes kTarget = {{{QT_TRANSLATE_NOOP("property_types", "Target X"), "Geometry_TargetX"},
                           {QT_TRANSLATE_NOOP("property_types", "Target Y"), "Geometry_TargetY"},
                           {QT_TRANSLATE_NOOP("property_types", "Target Z"), "Geometry_TargetZ"}}};

// Characters a light's name cannot hold; the message lists all but the asterisk.
const char kInvalidNameCharacters[] = "<>/\\\"':;?*|,=`";

// Each reads the light's shadow parameters afresh. IsSoft is true only for shadow maps, so
// ray-traced shadows count as sharp.
bool ShadowsOn(const Lt* light) { return light->shadowParameters().shadowsOn(); }
bool IsSoft(const Lt* light) { return light->shadowParameters().shadowType() == Shadows::kShadowMaps; }
OdUInt8 Softness(const Lt* light) { return light->shadowParameters().shadowMapSoftness(); }

// The shadow parameters with one change, written back.
template <class F>
OdResult ChangeShadows(Lt* light, F&& change) {
  // The copy keeps every other shadow field as it was, so writing it back alters only what the
  // change touched.
  Shadows parameters = light->shadowParameters();
  change(parameters);
  return light->setShadowParameters(parameters);
}

OdResult SetShadowsOn(Lt* light, bool on) {
  return ChangeShadows(light, [on](Shadows& p) { p.setShadowsOn(on); });
}

// True selects shadow maps and false selects ray-traced shadows; no other shadow type is set here.
OdResult SetSoftShadows(Lt* light, bool soft) {
  return ChangeShadows(
      light, [soft](Shadows& p) { p.setShadowType(soft ? Shadows::kShadowMaps : Shadows::kShadowsRayTraced); });
}

// The size is passed through as given; the map-size row's list is what limits it to the listed
// sizes.
OdResult SetMapSize(Lt* light, OdUInt16 size) {
  return ChangeShadows(light, [size](Shadows& p) { p.setShadowMapSize(size); });
}

// The Softness row that uses this setter bounds the value to 1 through 10.
OdResult SetSoftness(Lt* light, OdUInt8 softness) {
  return ChangeShadows(light, [softness](Shadows& p) { p.setShadowMapSoftness(softness); });
}

// A light's two states: the first one's tag means the first, any other
// tag the second.
template <const fx::Choice& First, const fx::Choice& Second>
struct FirstOrSecond : fx::codec::Flag<First, Second> {
  template <class T>
  static long Take(const T*, const CFxVariant& in, bool& first) {
    long tag = 0;
    // A value that names no choice is refused before first is written.
    if (!fx::ChosenTag(in, tag)) return fx::kRefused;
    // With kSoft and kSharp, tag 0 gives first true (soft), and tag 1 gives false (sharp).
    first = tag == First.tag;
    return fx::kWrite;
  }
};

OdUInt16 MapSize(const Lt* light) { return light->shadowParameters().shadowMapSize(); }

// Shared by the three limit getters, whose rows have no setter.
const OdGiLightAttenuation& Attenuation(const Lt* light) { return light->lightAttenuation(); }
bool UsesLimits(const Lt* light) { return Attenuation(light).useLimits(); }
double StartLimit(const Lt* light) { return Attenuation(light).startLimit(); }
double EndLimit(const Lt* light) { return Attenuation(light).endLimit(); }
}  // namespace

void CFxLightPE::GetPropertyNamesDynamic(const OdDbObject* object, CKestrelonContainerPtr& container) {
  // A null object, or one that is not a light, adds nothing.
  if (!object || Lt::cast(object).isNull()) return;
  // Built once and shared by every light the palette asks about.
  static const fx::Rows target =
      fx::Section(fx::kGeometry, {fx::UcsPoint<Lt, &Lt::targetLocation, &Lt::setTargetLocation>(kTarget)});
  fx::AddDynamicRows(container, target, "CFxLightPE");
}

namespace {
// The palette's tag of the light's type; none for a type it does not list.
long LightTypeTag(const Lt* light) {
  // Stays -1 when the light's type is none of the listed ones, such as a distant light, so no
  // entry is marked current.
  long current = -1;
  for (long i = 0; i < long(std::size(kLightTypes)); ++i)
    if (kLightTypes[i] == light->lightType()) current = kTypes[i].tag;
  return current;
}

// The tag indexes kLightTypes directly, so it must be 0, 1 or 2, as the kTypes choices supply.
OdResult SetLightType(Lt* light, long tag) { return light->setLightType(kLightTypes[tag]); }

// Lights that point at something: spot, web and distant lights.
bool IsTargeted(const Lt* light) { return light->lightType() != Lt::kPointLight; }

// Whether a light has a target follows from its type: the choice is shown
// and taken, never stored.
void KeepTargeted(Lt*, bool) {}

// Any type other than the two inverse kinds shows as "None". The text is translated in the same
// context it was marked in.
CFxString AttenuationKind(const Lt* light) {
  const char* text = QT_TRANSLATE_NOOP("property_values", "None");
  switch (light->lightAttenuation().attenuationType()) {
    case OdGiLightAttenuation::kInverseLinear: text = QT_TRANSLATE_NOOP("property_values", "Inverse Linear"); break;
    case OdGiLightAttenuation::kInverseSquare: text = QT_TRANSLATE_NOOP("property_values", "Inverse Square"); break;
    default: break;
  }
  return QCoreApplication::translate("property_values", text);
}

// An empty name is refused without a message. A name holding any forbidden character is refused
// after a message box. Otherwise setName's result decides.
long SetLightName(Lt* light, const OdString& name) {
  if (name.isEmpty()) return fx::kRefused;
  const CFxString text = fx::ToQString(name);
  // One check per forbidden character: for example, "Lamp:1" hits ':' and is refused.
  for (const char* c = kInvalidNameCharacters; *c; ++c)
    if (text.contains(QLatin1Char(*c))) {
      GetFxSystemServices()->MessageBox(
          QCoreApplication::translate("errors",
                                      "Invalid characters in name. The following characters are not valid in light "
                                      "names: <>/\\\"':;?|,=`"),
          QCoreApplication::translate("errors", "Invalid Name"), 0);
      return fx::kRefused;
    }
  // fx::Result turns setName's OdResult into the row's result.
  return fx::Result(light->setName(name));
}

// Shadows can be switched only while the light is on.
bool IsShadowsReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !light->isOn();
}

// The shadow type also needs shadows to be on; all three conditions must pass for the row to be
// editable.
bool IsShadowTypeReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !light->isOn() || !ShadowsOn(light.get());
}

// Map size and softness apply only to shadow maps, so they lock for ray-traced shadows; the
// light's on/off state is not checked here.
bool IsShadowMapReadOnly(const OdDbObject* object, const CFxPropertyDescription*) {
  auto light = fx::Readable<Lt>(object);
  return light.isNull() || !IsSoft(light.get());
}
}  // namespace

// Built once on the first call and returned by reference for every light.
const fx::Rows& CFxLightPE::Table() {
  using namespace fx;
  static const Rows rows = fx::Table({
      Section(kGeneral,
              {
                  Text<Lt, &Lt::name, &SetLightName>(QT_TRANSLATE_NOOP("property_types", "Name"), "General_Name"),
                  Choose<Lt, &LightTypeTag, &SetLightType, kTypes>(QT_TRANSLATE_NOOP("property_types", "Type"),
                                                                   "General_Type")
                      .Declared(kCollection),
                  Flag<Lt, &Lt::isOn, &Lt::setOn, kOn, kOff>(QT_TRANSLATE_NOOP("property_types", "On/Off Status"),
                                                             "General_OnOffStatus")
                      .Declared(kCollection),
                  Field<FirstOrSecond<kOn, kOff>, Lt, &ShadowsOn, &SetShadowsOn>(
                      QT_TRANSLATE_NOOP("property_types", "Shadows"), "General_Shadows")
                      .Declared(kCollection)
                      .ReadOnlyWhen(&IsShadowsReadOnly),
                  Ratio<Lt, &Lt::intensity, &Lt::setIntensity>(QT_TRANSLATE_NOOP("property_types", "Intensity factor"),
                                                               "General_IntensityFactor"),
                  ColorValue<Lt, &Lt::lightColor, &Lt::setLightColor>(
                      QT_TRANSLATE_NOOP("property_types", "Filter color"), "General_FilterColor"),
                  Flag<Lt, &Lt::isPlottable, &Lt::setIsPlottable, kLightYes, kLightNo>(
                      QT_TRANSLATE_NOOP("property_types", "Print glyph"), "General_PlotGlyph")
                      .Declared(kCollection),
              }),
      Section(kGeometry,
              {
                  UcsPoint<Lt, &Lt::position, &Lt::setPosition>(row::kPosition),
                  Flag<Lt, &IsTargeted, &KeepTargeted, kLightYes, kLightNo>(
                      QT_TRANSLATE_NOOP("property_types", "Targeted"), "Geometry_Targeted")
                      .Declared(kCollection),
              }),
      Section(
          kAttenuation,
          {
              Text<Lt, &AttenuationKind>(QT_TRANSLATE_NOOP("property_types", "Type"),
                                                            "Attenuation_AttType"),
              YesNoText<Lt, &UsesLimits>(QT_TRANSLATE_NOOP("property_types", "Use limits"), "Attenuation_UseLimits"),
              Number<Lt, &StartLimit>(QT_TRANSLATE_NOOP("property_types", "Start limit offset"),
                                      "Attenuation_StartLimitOffset"),
              Number<Lt, &EndLimit>(QT_TRANSLATE_NOOP("property_types", "End limit offset"),
                                    "Attenuation_EndLimitOffset"),
          }),
      Section(kShadowDetails,
              {
                  Field<FirstOrSecond<kSoft, kSharp>, Lt, &IsSoft, &SetSoftShadows>(
                      QT_TRANSLATE_NOOP("property_types", "Type"), "Render_Shadow_Details_RenShadows")
                      .Declared(kCollection)
                      .ReadOnlyWhen(&IsShadowTypeReadOnly),
                  // Sizes in pixels, shown as numbers; only those of the list are stored.
                  Field<codec::StrictList<kMapSizes, false>, Lt, &MapSize, &SetMapSize>(
                      QT_TRANSLATE_NOOP("property_types", "Map size"), "Render_Shadow_Details_MapSize")
                      .Declared(kCollection)
                      .ReadOnlyWhen(&IsShadowMapReadOnly),
                  // Pixels of a shadow's soft edge.
                  Count<Lt, &Softness, &SetSoftness, 1, 10>(QT_TRANSLATE_NOOP("property_types", "Softness"),
                                                            "Render_Shadow_Details_Softness")
                      .ReadOnlyWhen(&IsShadowMapReadOnly),
              }),
  });
  return rows;
}
