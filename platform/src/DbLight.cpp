/*
 * Holds a light entity's name, type, on and plot flags, intensity, color, position, target, shadow
 * parameters and attenuation. Setters that return OdResult pass a validity check to
 * odWriteFieldIf. The checks are a non-empty name, one of four light types, a finite intensity,
 * finite points, and shadow settings in range. The remaining setters write without checks.
 * dwgOutFields writes each field in turn and splits the shadow and attenuation objects into
 * separate values.
 */
#include "DbLight.h"

#include "DbFields.h"

ODRX_DEFINE_MEMBERS(OdDbLight, OdDbEntity, NEWOBJ_CONSTR)

OdString OdDbLight::name() const { return odReadField(this, m_name); }
OdResult OdDbLight::setName(const OdString& v) { return odWriteFieldIf(this, m_name, v, !v.isEmpty()); }
OdDbLight::LightType OdDbLight::lightType() const { return odReadField(this, m_type); }
OdResult OdDbLight::setLightType(LightType v) {
  // Only the four listed types are accepted; any other value cast to LightType is refused.
  return odWriteFieldIf(this, m_type, v, v == kDistantLight || v == kPointLight || v == kSpotLight || v == kWebLight);
}
bool OdDbLight::isOn() const { return odReadField(this, m_on); }
void OdDbLight::setOn(bool v) { odWriteField(this, m_on, v); }
bool OdDbLight::isPlottable() const { return odReadField(this, m_plottable); }
void OdDbLight::setIsPlottable(bool v) { odWriteField(this, m_plottable, v); }
double OdDbLight::intensity() const { return odReadField(this, m_intensity); }
// Zero and negative intensities are accepted; only NaN and infinities are refused.
OdResult OdDbLight::setIntensity(double v) { return odWriteFieldIf(this, m_intensity, v, std::isfinite(v)); }
OdCmColor OdDbLight::lightColor() const { return odReadField(this, m_color); }
void OdDbLight::setLightColor(const OdCmColor& v) { odWriteField(this, m_color, v); }
OdGePoint3d OdDbLight::position() const { return odReadField(this, m_position); }
OdResult OdDbLight::setPosition(const OdGePoint3d& v) { return odWriteFieldIf(this, m_position, v, odgeIsFinite(v)); }
OdGePoint3d OdDbLight::targetLocation() const { return odReadField(this, m_target); }
OdResult OdDbLight::setTargetLocation(const OdGePoint3d& v) {
  return odWriteFieldIf(this, m_target, v, odgeIsFinite(v));
}
const OdGiShadowParameters& OdDbLight::shadowParameters() const { return odReadField(this, m_shadows); }
OdResult OdDbLight::setShadowParameters(const OdGiShadowParameters& v) {
  // Map size and softness go through the class's own validators. The type check relies on the
  // shadow types lying in one contiguous range from ray-traced to area-sampled.
  const bool valid = OdGiShadowParameters::isValidMapSize(v.shadowMapSize()) &&
                     OdGiShadowParameters::isValidSoftness(v.shadowMapSoftness()) &&
                     v.shadowType() >= OdGiShadowParameters::kShadowsRayTraced &&
                     v.shadowType() <= OdGiShadowParameters::kAreaSampled;
  return odWriteFieldIf(this, m_shadows, v, valid);
}
const OdGiLightAttenuation& OdDbLight::lightAttenuation() const { return odReadField(this, m_attenuation); }
// Attenuation is stored without any check.
void OdDbLight::setLightAttenuation(const OdGiLightAttenuation& v) { odWriteField(this, m_attenuation, v); }

void OdDbLight::dwgOutFields(OdDbDwgFiler* f) const {
  OdDbEntity::dwgOutFields(f);
  f->wrString(m_name);
  f->wrInt(m_type);
  f->wrBool(m_on);
  f->wrBool(m_plottable);
  f->wrDouble(m_intensity);
  f->wrColor(m_color);
  f->wrPoint3d(m_position);
  f->wrPoint3d(m_target);
  // Only these four shadow values and the four attenuation values below are written, not the whole
  // objects.
  f->wrBool(m_shadows.shadowsOn());
  f->wrInt(m_shadows.shadowType());
  f->wrInt(m_shadows.shadowMapSize());
  f->wrInt(m_shadows.shadowMapSoftness());
  f->wrInt(m_attenuation.attenuationType());
  f->wrBool(m_attenuation.useLimits());
  f->wrDouble(m_attenuation.startLimit());
  f->wrDouble(m_attenuation.endLimit());
}
