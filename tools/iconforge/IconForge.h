// Placeholder icons for the property palette, made at build time: a
// coloured square per folder with a short abbreviation of the icon's name,
// as a 16x16 PNG and as an SVG, plus the .qrc that bundles them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace iconforge {

constexpr int kIconSize = 16;

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

inline bool operator==(const Rgba& x, const Rgba& y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
inline bool operator!=(const Rgba& x, const Rgba& y) { return !(x == y); }

struct Palette {
  Rgba fill, border, ink;
};

// Image pixels, row-major, kIconSize x kIconSize.
using Pixels = std::array<Rgba, kIconSize * kIconSize>;

// Folder names, in no particular order.
const QStringList& knownFolders();

// Longest known folder F such that baseName is "F_<Name>" with Name made of
// [A-Za-z0-9_]; empty when there is none. An icon whose name does not begin
// with its folder is written "F/<Name>".
QString folderOf(const QString& baseName);
// The name of the icon's files: baseName itself, or <Name> of "F/<Name>".
QString fileNameOf(const QString& baseName);

// String literals of the C++ text that are icon base names, sorted, without
// duplicates. Comments and character literals are skipped.
QStringList scanIconNames(const QByteArray& source);

// 1 to 3 characters naming the icon: initials of the name's words
// ("StartX" -> "SX"), or the first two letters of a one-word name
// ("Color" -> "Co").
QString abbreviation(const QString& iconName);

// Colours for a folder; the ink stands out against the fill.
Palette paletteFor(const QString& folder);

// Relative luminance, 0 (black) to 1 (white).
double luminance(const Rgba& c);

// 3x5 glyph rows (bit 2 = left column) for A-Z and 0-9; lower case maps to
// upper case. Null for characters the font lacks.
const std::uint8_t* glyph(QChar c);

// The icon drawn as pixels: rounded square with border, text centred.
Pixels renderIcon(const QString& text, const Palette& palette);

// CRC-32 as used by PNG and zlib.
std::uint32_t crc32(const char* data, std::size_t size);

// An 8-bit RGBA PNG of kIconSize x kIconSize pixels.
QByteArray encodePng(const Pixels& pixels);

// SVG counterpart of renderIcon.
QByteArray makeSvg(const QString& text, const Palette& palette, const QString& title);

// Resource paths of a base name, relative to the bundle root:
// "F/B.png" and "F/svg_icons/F/B.svg" (B being the file name).
QString pngPath(const QString& baseName);
QString svgPath(const QString& baseName);

// A .qrc listing each file under prefix "/"; paths are taken as given.
QByteArray makeQrc(const QStringList& files, const QByteArray& contentDigest);

// Writes data to path unless the file already holds exactly that. Creates
// parent directories. Returns false and sets *error on failure.
bool writeIfChanged(const QString& path, const QByteArray& data, bool* written, QString* error);

}  // namespace iconforge
