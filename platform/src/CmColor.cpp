/*
 * Builds colour and transparency values from an index, RGB bytes or a percentage, compares colours
 * according to their colour method, and checks lineweights against a fixed list of accepted
 * values.
 */
#include "CmColor.h"

#include <algorithm>
#include <cmath>

// Index 256 gives the default colour, 0 gives by-block and 257 gives none; every other value, in
// range or not, is stored as an ACI index.
OdCmColor OdCmColor::fromIndex(OdInt16 aci) {
  OdCmColor c;
  if (aci == 256) return c;  // by layer
  if (aci == 0) return OdCmColor(OdCmEntityColor::kByBlock);
  if (aci == 257) return OdCmColor(OdCmEntityColor::kNone);  // no colour at all
  c.m_method = OdCmEntityColor::kByACI;
  c.m_index = aci;
  return c;
}

OdCmColor OdCmColor::fromRGB(OdUInt8 r, OdUInt8 g, OdUInt8 b) {
  OdCmColor c(OdCmEntityColor::kByColor);
  c.m_r = r;
  c.m_g = g;
  c.m_b = b;
  return c;
}

// For methods other than ACI and RGB, matching methods are enough for equality; the index and RGB
// fields are not compared.
bool OdCmColor::operator==(const OdCmColor& o) const {
  if (m_method != o.m_method) return false;
  if (m_method == OdCmEntityColor::kByACI) return m_index == o.m_index;
  if (m_method == OdCmEntityColor::kByColor) return m_r == o.m_r && m_g == o.m_g && m_b == o.m_b;
  return true;
}

OdCmTransparency OdCmTransparency::fromAlpha(OdUInt8 alpha) {
  OdCmTransparency t(kByAlpha);
  t.m_alpha = alpha;
  return t;
}

// The percentage is clamped to 0..90 and inverted into alpha: 0 gives 255, 50 gives lround(127.5)
// = 128, and 90 or more gives lround(25.5) = 26.
OdCmTransparency OdCmTransparency::fromPercent(double percent) {
  double p = std::clamp(percent, 0.0, 90.0);
  return fromAlpha(OdUInt8(std::lround(255.0 * (100.0 - p) / 100.0)));
}

bool OdDb::isValidLineWeight(int v) {
  static const int kValues[] = {0,  5,  9,  13, 15,  18,  20,  25,  30,  35,  40,  50, 53,
                                60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211, -1, -2, -3};
  return std::find(std::begin(kValues), std::end(kValues), v) != std::end(kValues);
}
