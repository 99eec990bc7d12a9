/*
 * Finds icon names in C++ source text and produces generated icon files for them. scanIconNames
 * collects string literals that folderOf accepts as a known folder plus a separator and a name.
 * Each name can then be reduced by abbreviation to a short label. paletteFor picks colours from
 * the folder, and renderIcon with encodePng turns the label into a PNG, while makeSvg builds an
 * SVG of it. pngPath and svgPath place these files, makeQrc lists files for a resource bundle, and
 * writeIfChanged stores each output only when its bytes differ from what is on disk.
 */
#include "IconForge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace iconforge {

namespace {

// Only ASCII letters, digits and underscore pass, so a non-ASCII letter counts as a separator in
// words and makes folderOf reject the name.
bool isNameChar(QChar c) {
  const ushort u = c.unicode();
  return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

// Byte version for the scanner; bytes of 0x80 and above fail, so UTF-8 text is skipped one byte at
// a time rather than read as identifiers.
bool isIdentChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Pairs a folder name with its fill colour; the order of kFolders is also the order knownFolders
// returns.
struct FolderStyle {
  const char* folder;
  Rgba fill;
};

// One hue per folder, far enough apart to tell folders apart in the palette.
const FolderStyle kFolders[] = {
    {"General", {0x3f, 0x74, 0xc4, 255}},        {"Geometry", {0x2f, 0x9a, 0x55, 255}},
    {"Misc", {0x80, 0x86, 0x90, 255}},           {"Text", {0xc4, 0x48, 0x42, 255}},
    {"Table", {0xc0, 0x82, 0x1c, 255}},          {"View", {0x6b, 0x55, 0xc4, 255}},
    {"Mesh", {0x1f, 0x9a, 0x96, 255}},           {"Pattern", {0xb0, 0x42, 0x8c, 255}},
    {"Fit", {0x86, 0xa8, 0x2c, 255}},            {"Tolerance", {0xe0, 0x70, 0x28, 255}},
    {"Primary_units", {0x24, 0x5f, 0x8c, 255}},  {"Alternate_units", {0x8c, 0x58, 0x38, 255}},
    {"Lines_Arrows", {0x34, 0x40, 0x80, 255}},   {"Image_Adjust", {0xe0, 0xb4, 0x38, 255}},
    {"Plot_style", {0x58, 0x66, 0x34, 255}},     {"Data_Points", {0x48, 0xb0, 0xd8, 255}},
    {"Attenuation", {0x96, 0x34, 0x58, 255}},    {"Render_Shadow_Details", {0x3c, 0x3c, 0x48, 255}},
};

// 3x5 glyphs; each row's bit 2 is the left column.
const std::uint8_t kLetters[26][5] = {
    {2, 5, 7, 5, 5},  // A
    {6, 5, 6, 5, 6},  // B
    {3, 4, 4, 4, 3},  // C
    {6, 5, 5, 5, 6},  // D
    {7, 4, 6, 4, 7},  // E
    {7, 4, 6, 4, 4},  // F
    {3, 4, 5, 5, 3},  // G
    {5, 5, 7, 5, 5},  // H
    {7, 2, 2, 2, 7},  // I
    {1, 1, 1, 5, 2},  // J
    {5, 5, 6, 5, 5},  // K
    {4, 4, 4, 4, 7},  // L
    {5, 7, 7, 5, 5},  // M
    {6, 5, 5, 5, 5},  // N
    {2, 5, 5, 5, 2},  // O
    {6, 5, 6, 4, 4},  // P
    {2, 5, 5, 7, 3},  // Q
    {6, 5, 6, 5, 5},  // R
    {3, 4, 2, 1, 6},  // S
    {7, 2, 2, 2, 2},  // T
    {5, 5, 5, 5, 7},  // U
    {5, 5, 5, 5, 2},  // V
    {5, 5, 7, 7, 5},  // W
    {5, 5, 2, 5, 5},  // X
    {5, 5, 2, 2, 2},  // Y
    {7, 1, 2, 4, 7},  // Z
};

// Same 3x5 encoding as the letters; a row value of 5 (binary 101) lights the left and right
// columns.
const std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {6, 1, 2, 4, 7},  // 2
    {6, 1, 2, 1, 6},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 6, 1, 6},  // 5
    {3, 4, 7, 5, 7},  // 6
    {7, 1, 2, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 6},  // 9
};

// Scales the colour channels and rounds, keeping alpha; with f = 0.6, 0xc4 (196) becomes 117.6,
// rounded to 118.
Rgba scaled(const Rgba& c, double f) {
  auto ch = [f](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * f)); };
  return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// Lower-case two-digit hex with alpha dropped, so {0x3f, 0x74, 0xc4} gives "#3f74c4".
QString hex(const Rgba& c) {
  return QStringLiteral("#%1%2%3")
      .arg(c.r, 2, 16, QLatin1Char('0'))
      .arg(c.g, 2, 16, QLatin1Char('0'))
      .arg(c.b, 2, 16, QLatin1Char('0'));
}

// Most significant byte first, the order PNG uses for chunk lengths, CRCs and IHDR sizes.
void putBigEndian(QByteArray& out, std::uint32_t v) {
  out.append(static_cast<char>((v >> 24) & 0xff));
  out.append(static_cast<char>((v >> 16) & 0xff));
  out.append(static_cast<char>((v >> 8) & 0xff));
  out.append(static_cast<char>(v & 0xff));
}

// The length field counts only the data, while the CRC covers the four type bytes plus the data;
// exactly four bytes of type are read, so no terminator is needed.
void appendChunk(QByteArray& png, const char type[4], const QByteArray& data) {
  putBigEndian(png, static_cast<std::uint32_t>(data.size()));
  QByteArray body(type, 4);
  body.append(data);
  png.append(body);
  putBigEndian(png, crc32(body.constData(), static_cast<std::size_t>(body.size())));
}

// Splits an icon name into words: at underscores, at lower-to-upper steps,
// before the last capital of a run followed by lower case ("UCSName" ->
// "UCS", "Name"), and around digit runs.
QStringList words(const QString& name) {
  QStringList out;
  QString cur;
  auto flush = [&] {
    if (!cur.isEmpty()) out << cur;
    cur.clear();
  };
  for (int i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    // Any character other than an ASCII name character ends the current word and is dropped, just
    // as an underscore is.
    if (c == QLatin1Char('_') || !isNameChar(c)) {
      flush();
      continue;
    }
    if (!cur.isEmpty()) {
      const QChar p = cur.back();
      // Needed for capital runs: in "UCSName", at 'N' the previous 'S' is upper and the next 'a'
      // is lower, so "UCS" is flushed before 'N'.
      const bool next_lower = i + 1 < name.size() && name[i + 1].isLower();
      // The digit test splits both ways: "Line3D" gives "Line", "3", "D".
      if ((p.isLower() && c.isUpper()) || (p.isDigit() != c.isDigit()) ||
          (p.isUpper() && c.isUpper() && next_lower))
        flush();
    }
    cur += c;
  }
  flush();
  return out;
}

}  // namespace

// Built once on first call, then returned by reference in kFolders order.
const QStringList& knownFolders() {
  static const QStringList folders = [] {
    QStringList l;
    for (const FolderStyle& f : kFolders) l << QString::fromLatin1(f.folder);
    return l;
  }();
  return folders;
}

// Returns the longest known folder that prefixes the name and is followed by the separator and at
// least one more character, all of them name characters; otherwise it returns an empty string.
// "Text_Font" gives "Text", "Geometry/Arc" gives "Geometry", and "Text/a/b" gives nothing because
// its second slash is not a name character.
QString folderOf(const QString& baseName) {
  QString best;
  const int slash = baseName.indexOf(QLatin1Char('/'));
  for (const QString& f : knownFolders()) {
    // Skipping folders no longer than the current best makes the longest match win.
    if (f.size() <= best.size()) continue;
    // Any slash in the name makes '/' the required separator; without one it is '_'.
    const QChar separator = slash >= 0 ? QLatin1Char('/') : QLatin1Char('_');
    // The size check makes sure at least one character follows the separator and that
    // baseName[f.size()] is in range.
    if (baseName.size() < f.size() + 2 || !baseName.startsWith(f) || baseName[f.size()] != separator)
      continue;
    bool ok = true;
    for (int i = f.size() + 1; i < baseName.size() && ok; ++i) ok = isNameChar(baseName[i]);
    if (ok) best = f;
  }
  return best;
}

// Walks the source as C++ tokens so that text in comments, character literals and numbers is never
// taken for a string. Escapes are not decoded, so a literal containing a backslash keeps it and
// fails folderOf. The result is sorted and has no duplicates.
QStringList scanIconNames(const QByteArray& src) {
  QStringList found;
  auto consider = [&found](const QByteArray& literal) {
    const QString s = QString::fromLatin1(literal);
    if (!folderOf(s).isEmpty()) found << s;
  };
  const int n = src.size();
  int i = 0;
  // Reads a quoted literal starting at the opening quote, leaving i past
  // its end; returns its undecoded contents, or a null array when the
  // literal is not closed on its line.
  auto quoted = [&](char q) {
    // start is the first byte after the opening quote.
    const int start = ++i;
    while (i < n && src[i] != q && src[i] != '\n') i += (src[i] == '\\' && i + 1 < n) ? 2 : 1;
    // For an unclosed literal, i stays on the newline or at the end, and scanning resumes there.
    // The null result converts to an empty string, which folderOf rejects, so nothing is added.
    if (i >= n || src[i] != q) return QByteArray();
    // i++ steps past the closing quote.
    return src.mid(start, i++ - start);
  };
  while (i < n) {
    const char c = src[i];
    // The newline itself is left for the final branch to skip.
    if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      while (i < n && src[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      // An unclosed block comment consumes the rest of the input.
      const int end = src.indexOf("*/", i + 2);
      i = end < 0 ? n : end + 2;
    } else if (c == '"') {
      consider(quoted('"'));
    } else if (c == '\'') {
      // Character literals are skipped so that '"' is not read as the start of a string.
      quoted('\'');
    } else if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(src[i + 1]))) {
      // A number, with its digit separators and exponent signs.
      ++i;
      while (i < n) {
        const char d = src[i];
        const char p = src[i - 1];
        if (isIdentChar(d) || d == '.' || (d == '\'' && i + 1 < n && isIdentChar(src[i + 1])) ||
            ((d == '+' || d == '-') && (p == 'e' || p == 'E' || p == 'p' || p == 'P')))
          ++i;
        else
          break;
      }
    } else if (isIdentChar(c)) {
      // Whole identifiers are consumed so that digits inside names are not scanned as numbers and
      // a raw-string prefix right before a quote can be seen.
      const int start = i;
      while (i < n && isIdentChar(src[i])) ++i;
      const QByteArray ident = src.mid(start, i - start);
      if (i < n && src[i] == '"' && ident.endsWith('R') &&
          (ident == "R" || ident == "u8R" || ident == "uR" || ident == "UR" || ident == "LR")) {
        // Raw string: R"delim( ... )delim"
        const int open = src.indexOf('(', i + 1);
        // A raw string with no '(' ends the whole scan; names found so far are still sorted and
        // returned.
        if (open < 0) break;
        // The closing text is ')' + delimiter + '"'; for R"x(abc)x" it is )x", and the contents
        // become abc.
        const QByteArray close = ')' + src.mid(i + 1, open - i - 1) + '"';
        const int end = src.indexOf(close, open + 1);
        // An unterminated raw string also ends the scan.
        if (end < 0) break;
        consider(src.mid(open + 1, end - open - 1));
        i = end + close.size();
      }
      // Other prefixes (u8, L, ...) fall through to the quote on the next turn.
    } else {
      // Any other byte, including whitespace and newlines, is skipped alone.
      ++i;
    }
  }
  // Sorting first makes the output order independent of where names appear in the source.
  found.sort();
  found.removeDuplicates();
  return found;
}

// Gives a label of at most three characters. One word yields its first two characters with the
// first upper-cased ("Circle" gives "Ci"), or up to three characters if it starts with a digit.
// Several words yield upper-cased initials, with a digit word adding its digits: "Line3D" gives
// "L3D" and "UCSName" gives "UN".
QString abbreviation(const QString& iconName) {
  const QStringList w = words(iconName);
  QString out;
  // A name with no ASCII name characters yields "?".
  if (w.isEmpty()) return QStringLiteral("?");
  if (w.size() == 1) {
    const QString& only = w.front();
    if (only.front().isDigit()) return only.left(3);
    out = only.left(2);
    out[0] = out[0].toUpper();
    return out;
  }
  for (const QString& word : w) {
    // Stops at three characters; a digit word met when two are taken adds only one digit.
    if (out.size() >= 3) break;
    if (word.front().isDigit())
      out += word.left(3 - out.size());
    else
      out += word.front().toUpper();
  }
  return out;
}

// A folder missing from kFolders gets mid grey, and the border is the fill at 60% brightness. For
// that grey fill (luminance about 0.216), contrast against the dark ink is 0.266/0.057, about 4.7,
// against white 1.05/0.266, about 3.9, so the dark ink is chosen.
Palette paletteFor(const QString& folder) {
  Rgba fill{0x80, 0x80, 0x80, 255};
  for (const FolderStyle& f : kFolders)
    if (folder == QLatin1String(f.folder)) fill = f.fill;
  Palette p;
  p.fill = fill;
  p.border = scaled(fill, 0.6);
  // Whichever of near-black and white stands out more.
  const Rgba dark{0x14, 0x14, 0x14, 255}, light{0xff, 0xff, 0xff, 255};
  const double l = luminance(fill);
  p.ink = (l + 0.05) / (luminance(dark) + 0.05) > (luminance(light) + 0.05) / (l + 0.05) ? dark : light;
  return p;
}

// Each sRGB channel is linearised, then weighted by how strongly green, red and blue read as
// brightness; the result runs from 0 (black) to 1 (white).
double luminance(const Rgba& c) {
  auto lin = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

// Case-insensitive; returns the five row bytes of an ASCII letter or digit, and nullptr for
// anything else.
const std::uint8_t* glyph(QChar c) {
  const ushort u = c.toUpper().unicode();
  if (u >= 'A' && u <= 'Z') return kLetters[u - 'A'];
  if (u >= '0' && u <= '9') return kDigits[u - '0'];
  return nullptr;
}

// Fills the square with fill and border colours and cuts the corners to transparency. Where dx+dy
// < 2, the corner pixel and its two neighbours are cleared, and the dx+dy == 2 diagonal gets
// border colour, which rounds the outline. Up to three glyphs are then centred in ink.
Pixels renderIcon(const QString& text, const Palette& palette) {
  constexpr int N = kIconSize;
  Pixels px;
  for (int y = 0; y < N; ++y) {
    for (int x = 0; x < N; ++x) {
      // Distance from the nearest vertical and horizontal edge.
      const int dx = std::min(x, N - 1 - x);
      const int dy = std::min(y, N - 1 - y);
      Rgba& p = px[y * N + x];
      if (dx + dy < 2)
        p = Rgba{0, 0, 0, 0};  // cut corner
      else if (dx == 0 || dy == 0 || dx + dy == 2)
        p = palette.border;
      else
        p = palette.fill;
    }
  }
  // A lone character is drawn at double size.
  const int scale = text.size() == 1 ? 2 : 1;
  const int count = std::min<int>(text.size(), 3);
  // Each glyph is 3 wide with a 1-column gap, so three glyphs take 3*3 + 2 = 11 columns, and one
  // glyph at double scale takes 6. Integer division in x0 shifts an odd leftover to the left.
  const int width = count * 3 * scale + (count - 1) * scale;
  const int x0 = (N - width) / 2;
  const int y0 = (N - 5 * scale) / 2;
  for (int k = 0; k < count; ++k) {
    const std::uint8_t* g = glyph(text[k]);
    // A character without a glyph still takes its slot, leaving a blank gap.
    if (!g) continue;
    // Glyphs step by 4*scale: three columns plus one gap.
    const int gx = x0 + k * 4 * scale;
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (g[row] & (4 >> col))
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx) {
              const int x = gx + col * scale + sx;
              const int y = y0 + row * scale + sy;
              // Pixels that fall outside the icon are clipped.
              if (x >= 0 && x < N && y >= 0 && y < N) px[y * N + x] = palette.ink;
            }
  }
  return px;
}

// Table-driven CRC-32 with the reflected polynomial 0xedb88320, all-ones start and final
// inversion, the checksum PNG chunks need. The table is built once.
std::uint32_t crc32(const char* data, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ static_cast<std::uint8_t>(data[i])) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Builds a PNG of the pixels by hand: signature, an IHDR for 8-bit RGBA, one IDAT chunk of
// zlib-compressed scanlines, and an empty IEND.
QByteArray encodePng(const Pixels& pixels) {
  QByteArray png("\x89PNG\r\n\x1a\n", 8);

  QByteArray ihdr;
  putBigEndian(ihdr, kIconSize);
  putBigEndian(ihdr, kIconSize);
  ihdr.append(char(8));  // bits per channel
  ihdr.append(char(6));  // RGBA
  ihdr.append(char(0));  // deflate
  ihdr.append(char(0));  // adaptive filtering
  ihdr.append(char(0));  // no interlace
  appendChunk(png, "IHDR", ihdr);

  QByteArray raw;
  // Each row is one filter byte plus four bytes per pixel.
  raw.reserve(kIconSize * (1 + 4 * kIconSize));
  for (int y = 0; y < kIconSize; ++y) {
    raw.append(char(0));  // filter: none
    for (int x = 0; x < kIconSize; ++x) {
      const Rgba& p = pixels[y * kIconSize + x];
      raw.append(static_cast<char>(p.r));
      raw.append(static_cast<char>(p.g));
      raw.append(static_cast<char>(p.b));
      raw.append(static_cast<char>(p.a));
    }
  }
  // qCompress gives a zlib stream behind a 4-byte length of its own.
  appendChunk(png, "IDAT", qCompress(raw, 9).mid(4));
  // IEND has no data, but appendChunk still writes its zero length and a CRC of its type.
  appendChunk(png, "IEND", QByteArray());
  return png;
}

// Draws a 16-unit rounded square with the label centred in bold. Unlike renderIcon, it writes the
// whole text and does not cut it to three characters; the writer escapes the text.
QByteArray makeSvg(const QString& text, const Palette& palette, const QString& title) {
  static const int kFontSize[] = {0, 11, 8, 6};
  // Font size falls as the label grows: one character is 11, two are 8, three or more are 6, and
  // an empty label is sized as one.
  const int size = kFontSize[std::min<int>(std::max<int>(text.size(), 1), 3)];
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeStartDocument();
  w.writeStartElement(QStringLiteral("svg"));
  w.writeDefaultNamespace(QStringLiteral("http://www.w3.org/2000/svg"));
  w.writeAttribute(QStringLiteral("width"), QStringLiteral("16"));
  w.writeAttribute(QStringLiteral("height"), QStringLiteral("16"));
  w.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 16 16"));
  w.writeTextElement(QStringLiteral("title"), title);
  w.writeEmptyElement(QStringLiteral("rect"));
  // Inset by half a unit with width 15, so the 1-unit stroke centred on the outline stays inside
  // the 16x16 view.
  w.writeAttribute(QStringLiteral("x"), QStringLiteral("0.5"));
  w.writeAttribute(QStringLiteral("y"), QStringLiteral("0.5"));
  w.writeAttribute(QStringLiteral("width"), QStringLiteral("15"));
  w.writeAttribute(QStringLiteral("height"), QStringLiteral("15"));
  w.writeAttribute(QStringLiteral("rx"), QStringLiteral("2.5"));
  w.writeAttribute(QStringLiteral("fill"), hex(palette.fill));
  w.writeAttribute(QStringLiteral("stroke"), hex(palette.border));
  w.writeStartElement(QStringLiteral("text"));
  w.writeAttribute(QStringLiteral("x"), QStringLiteral("8"));
  // Baseline placing the cap height roughly in the middle.
  w.writeAttribute(QStringLiteral("y"), QString::number(8 + size * 0.36, 'f', 2));
  w.writeAttribute(QStringLiteral("font-family"), QStringLiteral("sans-serif"));
  w.writeAttribute(QStringLiteral("font-size"), QString::number(size));
  w.writeAttribute(QStringLiteral("font-weight"), QStringLiteral("bold"));
  w.writeAttribute(QStringLiteral("text-anchor"), QStringLiteral("middle"));
  w.writeAttribute(QStringLiteral("fill"), hex(palette.ink));
  w.writeCharacters(text);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// Drops everything up to the first slash: "Geometry/Arc" gives "Arc", and "Text_Font", with no
// slash, is returned whole.
QString fileNameOf(const QString& baseName) {
  const int slash = baseName.indexOf(QLatin1Char('/'));
  return slash >= 0 ? baseName.mid(slash + 1) : baseName;
}

// "Text_Font" maps to "Text/Text_Font.png" and "Geometry/Arc" to "Geometry/Arc.png".
QString pngPath(const QString& baseName) {
  const QString f = folderOf(baseName);
  return f + QLatin1Char('/') + fileNameOf(baseName) + QStringLiteral(".png");
}

// "Text_Font" maps to "Text/svg_icons/Text/Text_Font.svg"; the folder name appears twice.
QString svgPath(const QString& baseName) {
  const QString f = folderOf(baseName);
  return f + QStringLiteral("/svg_icons/") + f + QLatin1Char('/') + fileNameOf(baseName) + QStringLiteral(".svg");
}

// Lists the files in the order given under prefix "/", with the digest in a comment so the text
// changes whenever the digest does.
QByteArray makeQrc(const QStringList& files, const QByteArray& contentDigest) {
  QByteArray out;
  QXmlStreamWriter w(&out);
  w.setAutoFormatting(true);
  w.setAutoFormattingIndent(1);
  w.writeDTD(QStringLiteral("<!DOCTYPE RCC>"));
  w.writeStartElement(QStringLiteral("RCC"));
  w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  // Changes whenever any listed file does, so the bundle is rebuilt then.
  w.writeComment(QStringLiteral(" content ") + QString::fromLatin1(contentDigest) + QLatin1Char(' '));
  w.writeStartElement(QStringLiteral("qresource"));
  w.writeAttribute(QStringLiteral("prefix"), QStringLiteral("/"));
  for (const QString& f : files) w.writeTextElement(QStringLiteral("file"), f);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  return out;
}

// Returns true with *written left false when the file already holds exactly these bytes, so its
// timestamp is not touched. Comparing sizes first avoids reading a file that cannot match.
bool writeIfChanged(const QString& path, const QByteArray& data, bool* written, QString* error) {
  if (written) *written = false;
  {
    // If the file does not exist or cannot be opened, the function goes on to write it.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == data.size() && existing.readAll() == data)
      return true;
  }
  const QString dir = QFileInfo(path).absolutePath();
  // mkpath succeeds when the directory already exists.
  if (!QDir().mkpath(dir)) {
    if (error) *error = QStringLiteral("cannot create directory %1").arg(dir);
    return false;
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  if (written) *written = true;
  return true;
}

}  // namespace iconforge
