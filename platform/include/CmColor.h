// Colours, transparency and lineweights of drawing objects.
#pragma once

#include "OdaCommon.h"

namespace OdCmEntityColor {
// Kept in one byte. The values are not consecutive, so a method can't be reached by counting up
// from kByLayer.
enum ColorMethod : OdUInt8 {
  kByLayer = 0xC0,
  kByBlock = 0xC1,
  kByColor = 0xC2,  // true colour (RGB)
  kByACI = 0xC3,    // AutoCAD colour index 1..255
  kForeground = 0xC5,
  kNone = 0xC8,
};
}

class OdCmColor {
public:
  // A default colour is by layer with index 256 and RGB 0, 0, 0. The explicit constructor sets
  // only the method and leaves the index at 256 and the RGB at 0.
  OdCmColor() = default;
  explicit OdCmColor(OdCmEntityColor::ColorMethod m) : m_method(m) {}
  // colorIndex reports 257 for the none method whatever m_index holds, and m_index for every other
  // method.
  static OdCmColor fromIndex(OdInt16 aci);
  static OdCmColor fromRGB(OdUInt8 r, OdUInt8 g, OdUInt8 b);

  OdCmEntityColor::ColorMethod colorMethod() const { return m_method; }
  bool isByLayer() const { return m_method == OdCmEntityColor::kByLayer; }
  bool isByBlock() const { return m_method == OdCmEntityColor::kByBlock; }
  bool isByACI() const { return m_method == OdCmEntityColor::kByACI; }
  bool isByColor() const { return m_method == OdCmEntityColor::kByColor; }
  // 257 for the method none, which index 257 makes.
  OdInt16 colorIndex() const { return m_method == OdCmEntityColor::kNone ? 257 : m_index; }
  OdUInt8 red() const { return m_r; }
  OdUInt8 green() const { return m_g; }
  OdUInt8 blue() const { return m_b; }
  bool operator==(const OdCmColor& o) const;
  bool operator!=(const OdCmColor& o) const { return !(*this == o); }

private:
  OdCmEntityColor::ColorMethod m_method = OdCmEntityColor::kByLayer;
  OdInt16 m_index = 256;
  OdUInt8 m_r = 0, m_g = 0, m_b = 0;
};

class OdCmTransparency {
public:
  enum transparencyMethod { kByLayer = 0, kByBlock = 1, kByAlpha = 2, kErrorValue = 3 };
  OdCmTransparency() = default;
  explicit OdCmTransparency(transparencyMethod m) : m_method(m) {}
  // Alpha 0 (clear) to 255 (opaque).
  static OdCmTransparency fromAlpha(OdUInt8 alpha);
  // Transparency in percent, 0 (opaque) to 90 as the palette shows it.
  static OdCmTransparency fromPercent(double percent);
  transparencyMethod method() const { return m_method; }
  bool isByLayer() const { return m_method == kByLayer; }
  bool isByBlock() const { return m_method == kByBlock; }
  bool isByAlpha() const { return m_method == kByAlpha; }
  OdUInt8 alpha() const { return m_alpha; }
  // A fraction, not a percent: alpha 255 gives 1.0 and alpha 51 gives 0.2.
  double alphaPercent() const { return m_alpha / 255.0; }
  // Alpha is compared whatever the method, so two by-layer values that carry different alphas are
  // unequal.
  bool operator==(const OdCmTransparency& o) const { return m_method == o.m_method && m_alpha == o.m_alpha; }
  bool operator!=(const OdCmTransparency& o) const { return !(*this == o); }

private:
  transparencyMethod m_method = kByLayer;
  // Opaque by default, so a default or method-only transparency reads alpha 255 and alphaPercent
  // 1.0.
  OdUInt8 m_alpha = 255;
};

namespace OdDb {
// The non-negative values are the listed widths only, from 0 to 211 with gaps between them. The
// three negative values are methods, not widths.
enum LineWeight {
  kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18,
  kLnWt020 = 20, kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50,
  kLnWt053 = 53, kLnWt060 = 60, kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100,
  kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200, kLnWt211 = 211,
  kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3,
};
// True for the values of LineWeight.
bool isValidLineWeight(int value);

enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };
}  // namespace OdDb
