// Lights: a named source of light placed in the model, with its colour,
// intensity, attenuation and shadows.
#pragma once

#include "CmColor.h"
#include "DbEntity.h"

// How a light casts shadows.
class OdGiShadowParameters {
public:
  enum ShadowType { kShadowsRayTraced = 0, kShadowMaps = 1, kAreaSampled = 2 };
  bool shadowsOn() const { return m_shadowsOn; }
  void setShadowsOn(bool on) { m_shadowsOn = on; }
  ShadowType shadowType() const { return m_shadowType; }
  void setShadowType(ShadowType type) { m_shadowType = type; }
  // Pixels along an edge of the shadow map: a power of two from 64 to 4096.
  OdUInt16 shadowMapSize() const { return m_shadowMapSize; }
  void setShadowMapSize(OdUInt16 size) { m_shadowMapSize = size; }
  // Pixels of the shadow's soft edge, 1 to 10.
  OdUInt8 shadowMapSoftness() const { return m_shadowMapSoftness; }
  void setShadowMapSoftness(OdUInt8 softness) { m_shadowMapSoftness = softness; }
  bool operator==(const OdGiShadowParameters& o) const {
    return m_shadowsOn == o.m_shadowsOn && m_shadowType == o.m_shadowType && m_shadowMapSize == o.m_shadowMapSize &&
           m_shadowMapSoftness == o.m_shadowMapSoftness;
  }
  static bool isValidMapSize(long size) {
    return size >= 64 && size <= 4096 && (size & (size - 1)) == 0;
  }
  static bool isValidSoftness(long softness) { return softness >= 1 && softness <= 10; }

private:
  bool m_shadowsOn = true;
  ShadowType m_shadowType = kShadowsRayTraced;
  OdUInt16 m_shadowMapSize = 256;
  OdUInt8 m_shadowMapSoftness = 1;
};

// How the light fades with distance.
class OdGiLightAttenuation {
public:
  enum AttenuationType { kNone = 0, kInverseLinear = 1, kInverseSquare = 2 };
  AttenuationType attenuationType() const { return m_attenuationType; }
  void setAttenuationType(AttenuationType type) { m_attenuationType = type; }
  bool useLimits() const { return m_useLimits; }
  void setUseLimits(bool use) { m_useLimits = use; }
  double startLimit() const { return m_startLimit; }
  double endLimit() const { return m_endLimit; }
  void setLimits(double start, double end) {
    m_startLimit = start;
    m_endLimit = end;
  }
  bool operator==(const OdGiLightAttenuation& o) const {
    return m_attenuationType == o.m_attenuationType && m_useLimits == o.m_useLimits &&
           m_startLimit == o.m_startLimit && m_endLimit == o.m_endLimit;
  }

private:
  AttenuationType m_attenuationType = kNone;
  bool m_useLimits = false;
  double m_startLimit = 1.0, m_endLimit = 10.0;
};

class OdDbLight : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbLight);

public:
  enum LightType { kDistantLight = 1, kPointLight = 2, kSpotLight = 3, kWebLight = 10 };

  OdString name() const;
  // eInvalidInput for an empty name.
  OdResult setName(const OdString& name);
  LightType lightType() const;
  // eInvalidInput for a value that is none of the four.
  OdResult setLightType(LightType type);
  bool isOn() const;
  void setOn(bool on);
  bool isPlottable() const;
  void setIsPlottable(bool plottable);
  // eInvalidInput for a number that is not finite.
  double intensity() const;
  OdResult setIntensity(double intensity);
  OdCmColor lightColor() const;
  void setLightColor(const OdCmColor& color);
  // eInvalidInput for a point that is not finite.
  OdGePoint3d position() const;
  OdResult setPosition(const OdGePoint3d& position);
  OdGePoint3d targetLocation() const;
  OdResult setTargetLocation(const OdGePoint3d& target);
  const OdGiShadowParameters& shadowParameters() const;
  // eInvalidInput for a map size or softness outside their values.
  OdResult setShadowParameters(const OdGiShadowParameters& parameters);
  const OdGiLightAttenuation& lightAttenuation() const;
  void setLightAttenuation(const OdGiLightAttenuation& attenuation);

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name = L"Pointlight1";
  LightType m_type = kPointLight;
  bool m_on = true, m_plottable = false;
  double m_intensity = 1.0;
  OdCmColor m_color;
  OdGePoint3d m_position, m_target{0, 0, -1};
  OdGiShadowParameters m_shadows;
  OdGiLightAttenuation m_attenuation;
};
typedef OdSmartPtr<OdDbLight> OdDbLightPtr;
