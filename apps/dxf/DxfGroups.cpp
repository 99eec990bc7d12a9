/*
 * Turns the text values of a record's groups into strings, numbers, angles, points and colours for
 * the rest of the reader. The free functions convert one value view each. FxDxfGroups looks up a
 * code by its first group and falls back to a default when the group is absent. pointFrom reads
 * neighbouring groups and moves its caller's index. Each numeric parse goes through CText, because
 * the views carry no terminating null.
 */
#include "DxfGroups.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace fxdxf {

std::string upper(std::string_view text) {
  std::string s(text);
  // Each byte goes through unsigned char, because toupper on a negative char is undefined.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// Text of the file: UTF-8 from AutoCAD 2007 on, a single-byte code page
// before; \U+XXXX escapes are the characters they name.
OdString od(std::string_view bytes) {
  QString s = QString::fromUtf8(bytes.data(), int(bytes.size()));
  // Bytes that are not valid UTF-8 show up as replacement characters, and then the whole value is
  // read again as Latin-1.
  if (s.contains(QChar::ReplacementCharacter)) s = QString::fromLatin1(bytes.data(), int(bytes.size()));
  if (s.contains(QLatin1String("\\U+"))) {
    // Only escapes with exactly four hex digits are replaced, each by one UTF-16 unit, for example
    // \U+00B0 by the character U+00B0. Text between matches is copied unchanged.
    static const QRegularExpression escape(QStringLiteral("\\\\U\\+([0-9A-Fa-f]{4})"));
    QString out;
    int last = 0;
    for (auto it = escape.globalMatch(s); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      out += s.mid(last, m.capturedStart() - last);
      out += QChar(ushort(m.captured(1).toUInt(nullptr, 16)));
      last = m.capturedEnd();
    }
    s = out + s.mid(last);
  }
  return OdString(s.toStdWString());
}

namespace {
// The value as a C string for strtod and strtoll, which stop at its end
// only there. Values are at most a line dxflib reads.
struct CText {
  char text[kFxDxfMaxLine + 1];
  explicit CText(std::string_view s) {
    // Longer values are cut to kFxDxfMaxLine bytes. The terminator is what makes strtod and
    // strtoll stop at the end of the value.
    const std::size_t n = std::min(s.size(), kFxDxfMaxLine);
    std::memcpy(text, s.data(), n);
    text[n] = '\0';
  }
};
}  // namespace

double toReal(std::string_view s) {
  const double v = std::strtod(CText(s).text, nullptr);
  return std::isfinite(v) ? v : 0.0;
}

// The angle brought into [0, 2 pi).
double inTurn(double radians) {
  if (!std::isfinite(radians)) return 0.0;
  double a = std::fmod(radians, Oda2PI);
  if (a < 0) a += Oda2PI;
  // A tiny negative angle such as -1e-20 adds up to exactly 2 pi in floating point, so that case
  // is mapped to 0 to keep the result below one turn.
  return a < Oda2PI ? a : 0.0;
}

int toInt(std::string_view s) {
  const long long v = std::strtoll(CText(s).text, nullptr, 10);
  // strtoll saturates at the long long limits, and the result is then clamped to int. For example,
  // "5000000000" gives 2147483647.
  return int(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
}

// Object coordinates of the normal's plane to world coordinates.
OdGePoint3d wcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  // The Z normal needs no transform, so the matrix is skipped.
  if (normal.isEqualTo(OdGeVector3d::kZAxis)) return p;
  OdGePoint3d q = p;
  return q.transformBy(OdGeMatrix3d::planeToWorld(normal));
}

OdCmColor colorOf(const FxDxfGroups& r) {
  if (const std::string_view* rgb = r.find(420)) {
    // Group 420 is a decimal 24-bit value split into bytes: 16711680 gives red 255, green 0 and
    // blue 0.
    const long v = std::strtol(CText(*rgb).text, nullptr, 10);
    return OdCmColor::fromRGB(OdUInt8((v >> 16) & 255), OdUInt8((v >> 8) & 255), OdUInt8(v & 255));
  }
  // A negative index counts as its absolute value, and anything above 257 falls back to 256.
  const int index = std::abs(r.integer(62, 256));
  return OdCmColor::fromIndex(OdInt16(index <= 257 ? index : 256));
}

}  // namespace fxdxf

using namespace fxdxf;

// The first group with the code wins, and text, real, integer and point all read through this
// lookup.
const std::string_view* FxDxfGroups::find(int code) const {
  for (const auto& g : groups)
    if (g.first == code) return &g.second;
  return nullptr;
}
std::string FxDxfGroups::text(int code, const std::string& otherwise) const {
  const std::string_view* v = find(code);
  return v ? std::string(*v) : otherwise;
}
double FxDxfGroups::real(int code, double otherwise) const {
  const std::string_view* v = find(code);
  return v ? toReal(*v) : otherwise;
}
int FxDxfGroups::integer(int code, int otherwise) const {
  const std::string_view* v = find(code);
  return v ? toInt(*v) : otherwise;
}
OdGePoint3d FxDxfGroups::point(int code, const OdGePoint3d& otherwise) const {
  // Only the x group decides whether the point is present; a missing y or z reads as 0.
  if (!find(code)) return otherwise;
  return OdGePoint3d(real(code), real(code + 10), real(code + 20));
}
OdGeVector3d FxDxfGroups::normal() const {
  const OdGeVector3d n(real(210, 0), real(220, 0), real(230, 1));
  // A normal of near-zero length has no direction, so Z is used.
  return n.length() > 1e-12 ? n.normal() : OdGeVector3d::kZAxis;
}

OdGePoint3d FxDxfGroups::pointFrom(std::size_t* at) const {
  const int code = groups[*at].first;
  OdGePoint3d p(toReal(groups[*at].second), 0, 0);
  // y and z are taken only when they follow directly. For example, 10, 20, 30 gives all three and
  // moves *at on by two, while 10, 20, 11 gives z = 0.
  if (*at + 1 < groups.size() && groups[*at + 1].first == code + 10) p.y = toReal(groups[++*at].second);
  if (*at + 1 < groups.size() && groups[*at + 1].first == code + 20) p.z = toReal(groups[++*at].second);
  return p;
}
