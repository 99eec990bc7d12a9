/*
 * Unit tests for the iconforge functions, plus end-to-end tests that run the built tool and rcc,
 * whose paths come from the ICONFORGE_EXE and RCC_EXE macros. The PNG checks use a decoder of
 * their own: readChunks splits the file and checks each CRC with the crc32 under test, and
 * decodePng then inflates the IDAT data with qUncompress. The tool tests write a small source file
 * into a temporary directory, run the tool, then inspect the outputs, their resource mapping or
 * their modification times.
 */
#include "IconForge.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QResource>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace iconforge;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << qPrintable(s) << '"'; }

namespace {

// Each byte is cast to uint8_t before shifting so that a negative char cannot sign-extend into the
// high bits; callers keep at + 4 within b.
std::uint32_t readBigEndian(const QByteArray& b, int at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// type is the four-letter chunk tag; data is the payload alone, without its length or CRC.
struct Chunk {
  QByteArray type, data;
};

// Splits a PNG into chunks, checking the signature and every CRC.
std::vector<Chunk> readChunks(const QByteArray& png) {
  std::vector<Chunk> chunks;
  EXPECT_EQ(png.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  int at = 8;
  // Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which is 12 bytes
  // around the data, so fewer than 12 remaining bytes cannot hold another chunk.
  while (at + 12 <= png.size()) {
    const int len = int(readBigEndian(png, at));
    EXPECT_LE(at + 12 + len, png.size());
    // A length that runs past the end has already been reported; stop rather than read out of
    // bounds.
    if (at + 12 + len > png.size()) break;
    // The CRC covers the type and the data but not the length, so this slice starts 4 bytes in.
    const QByteArray typed = png.mid(at + 4, 4 + len);
    EXPECT_EQ(readBigEndian(png, at + 8 + len), crc32(typed.constData(), std::size_t(typed.size())))
        << "bad CRC on chunk " << typed.left(4).constData();
    chunks.push_back({typed.left(4), typed.mid(4)});
    at += 12 + len;
  }
  // The loop ends exactly at the end only if the chunks tile the file; a short tail or a truncated
  // chunk leaves at short of the size.
  EXPECT_EQ(at, png.size()) << "trailing bytes after the last chunk";
  return chunks;
}

// Decodes only what encodePng is expected to produce: one 16x16 image, 8-bit RGBA, no interlace,
// filter type 0 on every row. Needs at least IHDR, one IDAT and IEND.
Pixels decodePng(const QByteArray& png) {
  const std::vector<Chunk> chunks = readChunks(png);
  Pixels px{};
  // IHDR, IDAT and IEND make three, so fewer chunks cannot be a complete image; the all-zero
  // pixels make the caller's comparison fail.
  if (chunks.size() < 3) {
    ADD_FAILURE() << "too few chunks";
    return px;
  }
  EXPECT_EQ(chunks.front().type, QByteArray("IHDR"));
  const QByteArray& ihdr = chunks.front().data;
  EXPECT_EQ(ihdr.size(), 13);
  EXPECT_EQ(readBigEndian(ihdr, 0), 16u);
  EXPECT_EQ(readBigEndian(ihdr, 4), 16u);
  EXPECT_EQ(ihdr[8], 8);   // bit depth
  EXPECT_EQ(ihdr[9], 6);   // RGBA
  EXPECT_EQ(ihdr[10], 0);  // deflate
  // Filter method and interlace method must both be 0, i.e. standard filtering and no interlacing,
  // which the row layout below relies on.
  EXPECT_EQ(ihdr[11], 0);
  EXPECT_EQ(ihdr[12], 0);
  EXPECT_EQ(chunks.back().type, QByteArray("IEND"));
  EXPECT_TRUE(chunks.back().data.isEmpty());

  QByteArray zlib;
  // Image data may be split over several IDAT chunks; joined in order they form one zlib stream.
  for (const Chunk& c : chunks)
    if (c.type == "IDAT") zlib += c.data;
  // One filter byte, then 16 pixels of 4 bytes: 65 bytes per row, 1040 bytes for 16 rows.
  constexpr int kStride = 1 + 4 * 16;
  QByteArray sized;
  const std::uint32_t expected = 16 * kStride;
  // qUncompress expects the uncompressed size as a 4-byte big-endian prefix, as qCompress writes
  // it, so the 1040 is put in front of the bare zlib stream.
  sized.append(char(expected >> 24)).append(char(expected >> 16)).append(char(expected >> 8)).append(char(expected));
  const QByteArray raw = qUncompress(sized + zlib);
  EXPECT_EQ(raw.size(), 16 * kStride);
  // A wrong size returns zeroed pixels instead of reading past the buffer.
  if (raw.size() != 16 * kStride) return px;
  for (int y = 0; y < 16; ++y) {
    // Filter type 0 means the bytes are the pixels themselves, so they can be copied without
    // reversing a filter.
    EXPECT_EQ(raw[y * kStride], 0) << "row " << y << " filter";
    for (int x = 0; x < 16; ++x) {
      const char* p = raw.constData() + y * kStride + 1 + 4 * x;
      px[y * 16 + x] = Rgba{std::uint8_t(p[0]), std::uint8_t(p[1]), std::uint8_t(p[2]), std::uint8_t(p[3])};
    }
  }
  return px;
}

// Returns an empty array when the file cannot be opened, so a missing file compares like an empty
// one.
QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  // True only when the file opens and every byte is written; WriteOnly truncates an existing file.
  return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

struct ProcessResult {
  // -1 stays when the process fails to start, is killed or crashes; UnreadableSourceFails uses
  // this to tell a crash from an error exit.
  int exitCode = -1;
  QByteArray out, err;
};

ProcessResult run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  ProcessResult r;
  // waitForFinished(-1) waits without a time limit; it returns false when the program could not be
  // started.
  if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) return r;
  r.exitCode = p.exitCode();
  r.out = p.readAllStandardOutput();
  r.err = p.readAllStandardError();
  return r;
}

}  // namespace

TEST(IconForge, Crc32MatchesTheStandardCheckValue) {
  // The first value is the standard CRC-32 check value for these nine digits; the second is the
  // CRC every PNG IEND chunk carries.
  EXPECT_EQ(crc32("123456789", 9), 0xcbf43926u);
  EXPECT_EQ(crc32("IEND", 4), 0xae426082u);
}

TEST(IconForge, FolderIsTheLongestKnownPrefix) {
  // With several matching folders the longest wins, so the folder can itself contain underscores.
  EXPECT_EQ(folderOf("Lines_Arrows_ArrowSize"), "Lines_Arrows");
  EXPECT_EQ(folderOf("General_Color"), "General");
  EXPECT_EQ(folderOf("Primary_units_Precision"), "Primary_units");
  EXPECT_EQ(folderOf("Image_Adjust_Fade"), "Image_Adjust");
  EXPECT_EQ(folderOf("Geometry_Vertex_X"), "Geometry");
  EXPECT_EQ(folderOf("Attenuation_Type"), "Attenuation");
  // In the slash form the folder is the part before the slash and the icon name does not repeat
  // it.
  EXPECT_EQ(folderOf("Misc/Arc_Offset"), "Misc");  // a file name without the folder in front
  EXPECT_EQ(folderOf("Lines_Arrows/Tick"), "Lines_Arrows");
}

TEST(IconForge, UnknownOrMalformedNamesHaveNoFolder) {
  // A folder is matched case-sensitively, must be followed by an underscore or a single slash and
  // then a non-empty name of letters, digits and underscores; any other character, including a
  // trailing space or a second slash, rejects the name.
  EXPECT_EQ(folderOf("Colour_Red"), "");
  EXPECT_EQ(folderOf("Lines_Width"), "");  // "Lines" alone is no folder
  EXPECT_EQ(folderOf("general_Color"), "");
  EXPECT_EQ(folderOf("GeneralColor"), "");
  EXPECT_EQ(folderOf("General_"), "");
  EXPECT_EQ(folderOf("General"), "");
  EXPECT_EQ(folderOf("General_Co-lor"), "");
  EXPECT_EQ(folderOf("General_Color "), "");
  EXPECT_EQ(folderOf("Misc/"), "");
  EXPECT_EQ(folderOf("Misc/Arc/Offset"), "");
  EXPECT_EQ(folderOf("Misc_Arc/Offset"), "");
  EXPECT_EQ(folderOf("Colour/Red"), "");
}

TEST(IconForge, ScanFindsQuotedIconNamesOnly) {
  // The source sets traps: names in comments, a '"' character literal that must not open a string,
  // digit separators that must not open a character literal, a raw string, escaped quotes inside a
  // literal, u8 and QStringLiteral wrappers, and literals that hold more than a name.
  const QByteArray src = R"cpp(
    // "General_InLineComment"
    /* "General_InBlockComment" */
    row("General_Color", kColor);
    row("General_Color", kColor);
    const char q = '"'; const char* s = "Misc_AfterQuoteChar";
    auto big = 1'000'000; auto t = "Text_Height";
    auto raw = R"x(Geometry_StartX)x";
    auto e = "\"General_Escaped\"";
    icon(QStringLiteral("Lines_Arrows_ArrowSize"));
    other("Colour_Red"); other("General_Color suffix"); other("General_");
    other(u8"Table_Rows"); icon("Misc/Arc_Offset"); other("Misc/"); other("/Misc_Color");
  )cpp";
  // Sorted order puts "Misc/Arc_Offset" before "Misc_AfterQuoteChar" because '/' sorts below '_';
  // the two General_Color rows yield one entry.
  const QStringList expected = {"General_Color",       "Geometry_StartX", "Lines_Arrows_ArrowSize",
                                "Misc/Arc_Offset",     "Misc_AfterQuoteChar", "Table_Rows", "Text_Height"};
  EXPECT_EQ(scanIconNames(src), expected);
}

TEST(IconForge, ScanSurvivesUnterminatedText) {
  // An unclosed string, comment or raw string, or a newline inside an ordinary literal, must yield
  // no names, and the scan must not read past the end.
  EXPECT_EQ(scanIconNames("x = \"General_Color"), QStringList());
  EXPECT_EQ(scanIconNames("/* \"General_Color\""), QStringList());
  EXPECT_EQ(scanIconNames("R\"x(General_Color)y\""), QStringList());
  EXPECT_EQ(scanIconNames("f(\"General_Color\nGeneral_Size\")"), QStringList());
  EXPECT_EQ(scanIconNames(""), QStringList());
}

TEST(IconForge, AbbreviationsAreShortAndDerivedFromTheName) {
  EXPECT_EQ(abbreviation("StartX"), "SX");
  EXPECT_EQ(abbreviation("DeltaZ"), "DZ");
  EXPECT_EQ(abbreviation("Color"), "Co");
  EXPECT_EQ(abbreviation("LinetypeScale"), "LS");
  // Words are split at underscores and at changes of case, and a digit run is kept whole
  // ("Vertex12" -> "V12"); an all-capital run followed by a capitalised word counts as one word
  // ("UCSName" -> "UN").
  EXPECT_EQ(abbreviation("Arrow_size"), "AS");
  EXPECT_EQ(abbreviation("Vertex12"), "V12");
  EXPECT_EQ(abbreviation("UCSName"), "UN");
  EXPECT_EQ(abbreviation("ID"), "ID");
  EXPECT_EQ(abbreviation("x"), "X");
  EXPECT_EQ(abbreviation("precision"), "Pr");
  // Whatever the input, including all digits or only underscores, the result is 1 to 3 characters.
  for (const char* name : {"A", "VeryLongNameWithManyWords", "Point2d_Of_Something", "123456", "_x_"}) {
    const QString a = abbreviation(name);
    EXPECT_GE(a.size(), 1) << name;
    EXPECT_LE(a.size(), 3) << name;
  }
}

TEST(IconForge, FontCoversLettersAndDigitsWithDistinctGlyphs) {
  QSet<QByteArray> seen;
  for (char c : QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    const std::uint8_t* g = glyph(QLatin1Char(c));
    ASSERT_NE(g, nullptr) << c;
    const QByteArray bits(reinterpret_cast<const char*>(g), 5);
    // Each row holds 3 columns in bits 0 to 2, so any higher bit would lie outside the font's
    // width.
    for (char row : bits) EXPECT_EQ(row & ~7, 0) << c;
    EXPECT_FALSE(seen.contains(bits)) << "glyph of " << c << " repeats another";
    seen.insert(bits);
  }
  // Lower case returns the very same pointer as upper case, not a copy of the rows.
  EXPECT_EQ(glyph(QLatin1Char('q')), glyph(QLatin1Char('Q')));
  EXPECT_EQ(glyph(QLatin1Char('-')), nullptr);
}

TEST(IconForge, EveryFolderHasItsOwnLegibleColours) {
  QSet<QString> fills;
  for (const QString& folder : knownFolders()) {
    const Palette p = paletteFor(folder);
    const double a = luminance(p.fill), b = luminance(p.ink);
    // The WCAG contrast ratio, (lighter + 0.05) / (darker + 0.05), which runs from 1 to 21; 3.0 is
    // required between fill and ink.
    const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
    EXPECT_GE(contrast, 3.0) << qPrintable(folder);
    fills.insert(QStringLiteral("%1,%2,%3").arg(p.fill.r).arg(p.fill.g).arg(p.fill.b));
  }
  // Fills are told apart by RGB only; alpha is left out of the key.
  EXPECT_EQ(fills.size(), knownFolders().size()) << "two folders share a colour";
}

TEST(IconForge, IconIsABorderedSquareWithInkInside) {
  const Palette p = paletteFor("General");
  const Pixels px = renderIcon("SX", p);
  // The four corners are transparent because the square is rounded.
  EXPECT_EQ(px[0].a, 0);
  EXPECT_EQ(px[15].a, 0);
  EXPECT_EQ(px[15 * 16].a, 0);
  EXPECT_EQ(px[15 * 16 + 15].a, 0);
  // Index y * 16 + x: these are the midpoints of the top, left, right and bottom edges.
  EXPECT_EQ(px[8], p.border);           // top edge
  EXPECT_EQ(px[8 * 16], p.border);      // left edge
  EXPECT_EQ(px[8 * 16 + 15], p.border);  // right edge
  EXPECT_EQ(px[15 * 16 + 8], p.border);  // bottom edge
  int ink = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      if (px[y * 16 + x] == p.ink) {
        ++ink;
        // Ink must stay inside the one-pixel border.
        EXPECT_TRUE(x > 0 && x < 15 && y > 0 && y < 15) << "ink on the border at " << x << "," << y;
      }
  EXPECT_GT(ink, 0);
  // Text is actually drawn from the glyphs: different text, different image.
  const Pixels xs = renderIcon("XS", p);
  // The empty text, which has no ink at all, must also differ from "SX".
  const Pixels blank = renderIcon("", p);
  EXPECT_NE(px, xs);
  EXPECT_NE(px, blank);
  EXPECT_NE(renderIcon("S", p), renderIcon("X", p));
  EXPECT_NE(renderIcon("ABC", p), renderIcon("ABD", p));
}

TEST(IconForge, PngDecodesToTheRenderedPixels) {
  const Pixels px = renderIcon("DZ", paletteFor("Geometry"));
  const QByteArray png = encodePng(px);
  // Round trip through the decoder above, so the check does not depend on a PNG library.
  EXPECT_EQ(decodePng(png), px);
}

TEST(IconForge, SvgIsWellFormedAndCarriesTheText) {
  const Palette p = paletteFor("Text");
  // Texts and a title holding XML special characters check escaping: the reader must report no
  // error and read the text back unescaped.
  for (const QString& text : {QStringLiteral("SX"), QStringLiteral("A<&"), QStringLiteral("\"'>")}) {
    const QByteArray svg = makeSvg(text, p, QStringLiteral("Text_<Title>&"));
    QXmlStreamReader r(svg);
    QString viewBox, shown;
    bool sawRect = false;
    while (!r.atEnd()) {
      r.readNext();
      if (!r.isStartElement()) continue;
      if (r.name() == QLatin1String("svg")) viewBox = r.attributes().value("viewBox").toString();
      if (r.name() == QLatin1String("rect")) {
        sawRect = true;
        // QString::arg with base 16 yields lower-case digits, padded here to two, so this requires
        // the SVG to write the fill as lower-case #rrggbb.
        EXPECT_EQ(r.attributes().value("fill").toString(),
                  QStringLiteral("#%1%2%3")
                      .arg(p.fill.r, 2, 16, QLatin1Char('0'))
                      .arg(p.fill.g, 2, 16, QLatin1Char('0'))
                      .arg(p.fill.b, 2, 16, QLatin1Char('0')));
      }
      // readElementText returns the unescaped content; the last text element seen wins.
      if (r.name() == QLatin1String("text")) shown = r.readElementText();
    }
    EXPECT_FALSE(r.hasError()) << qPrintable(r.errorString()) << "\n" << svg.constData();
    EXPECT_EQ(viewBox, "0 0 16 16");
    EXPECT_TRUE(sawRect);
    EXPECT_EQ(shown, text);
  }
}

TEST(IconForge, ResourcePathsFollowTheFolderLayout) {
  EXPECT_EQ(pngPath("General_Color"), "General/General_Color.png");
  EXPECT_EQ(svgPath("General_Color"), "General/svg_icons/General/General_Color.svg");
  EXPECT_EQ(pngPath("Lines_Arrows_ArrowSize"), "Lines_Arrows/Lines_Arrows_ArrowSize.png");
  EXPECT_EQ(svgPath("Lines_Arrows_ArrowSize"), "Lines_Arrows/svg_icons/Lines_Arrows/Lines_Arrows_ArrowSize.svg");
  // In the slash form the file name drops the folder, and the SVG path repeats the folder under
  // svg_icons.
  EXPECT_EQ(pngPath("Misc/Arc_Offset"), "Misc/Arc_Offset.png");
  EXPECT_EQ(svgPath("Misc/Arc_Offset"), "Misc/svg_icons/Misc/Arc_Offset.svg");
}

TEST(IconForge, WriteIfChangedLeavesEqualContentAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("a/b/c.txt");
  bool written = false;
  QString error;
  // The parent directories a/b do not exist yet, so this also checks that they are created.
  ASSERT_TRUE(writeIfChanged(path, "one", &written, &error)) << qPrintable(error);
  EXPECT_TRUE(written);
  EXPECT_EQ(readFile(path), "one");
  ASSERT_TRUE(writeIfChanged(path, "one", &written, &error));
  EXPECT_FALSE(written);
  // Same length, one byte different: content is compared, not just size.
  ASSERT_TRUE(writeIfChanged(path, "onf", &written, &error));
  EXPECT_TRUE(written);
  EXPECT_EQ(readFile(path), "onf");
  // Writing empty data still counts as a change and leaves an empty file.
  ASSERT_TRUE(writeIfChanged(path, "", &written, &error));
  EXPECT_TRUE(written);
  EXPECT_EQ(readFile(path), "");
}

// The tool end to end: its .qrc, compiled by rcc and loaded, serves the
// icons at the expected resource paths.
TEST(IconForgeTool, BundleServesIconsAtTheirResourcePaths) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString src = dir.filePath("rows.cpp");
  const QString out = dir.filePath("bundle");
  // The .qrc sits inside the bundle directory, so the paths it lists carry no "bundle/" prefix.
  const QString qrc = dir.filePath("bundle/bundle.qrc");
  // Nope_X has no known folder, so it gets no icon; the four expected entries cover only the other
  // two names.
  ASSERT_TRUE(writeFile(src, "row(\"General_Color\"); row(\"Lines_Arrows_ArrowSize\"); row(\"Nope_X\");"));

  const ProcessResult forge = run(ICONFORGE_EXE, {out, qrc, src});
  ASSERT_EQ(forge.exitCode, 0) << forge.err.constData();

  // --list-mapping prints one line per resource; the first tab-separated field is the resource
  // path.
  const ProcessResult list = run(RCC_EXE, {"--list-mapping", qrc});
  ASSERT_EQ(list.exitCode, 0) << list.err.constData();
  QStringList resources;
  for (const QByteArray& line : list.out.split('\n'))
    if (!line.isEmpty()) resources << QString::fromUtf8(line.split('\t').front());
  resources.sort();
  const QStringList expected = {
      ":/General/General_Color.png",
      ":/General/svg_icons/General/General_Color.svg",
      ":/Lines_Arrows/Lines_Arrows_ArrowSize.png",
      ":/Lines_Arrows/svg_icons/Lines_Arrows/Lines_Arrows_ArrowSize.svg",
  };
  EXPECT_EQ(resources, expected);

  const QString rccFile = dir.filePath("bundle.rcc");
  const ProcessResult compile = run(RCC_EXE, {"--binary", "-o", rccFile, qrc});
  ASSERT_EQ(compile.exitCode, 0) << compile.err.constData();
  // Registering the compiled bundle makes its ":/" paths readable through QFile below.
  ASSERT_TRUE(QResource::registerResource(rccFile));
  const QByteArray png = readFile(":/General/General_Color.png");
  EXPECT_EQ(png, readFile(out + "/General/General_Color.png"));
  // General_Color in folder General gives abbreviation "Co", so the served PNG must equal the
  // in-process rendering.
  EXPECT_EQ(decodePng(png), renderIcon("Co", paletteFor("General")));
  const QByteArray svg = readFile(":/Lines_Arrows/svg_icons/Lines_Arrows/Lines_Arrows_ArrowSize.svg");
  // ArrowSize abbreviates to "AS".
  EXPECT_TRUE(svg.contains(">AS</text>")) << svg.constData();
  EXPECT_TRUE(QResource::unregisterResource(rccFile));
}

TEST(IconForgeTool, RerunTouchesOnlyWhatChanged) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString src = dir.filePath("rows.cpp");
  const QString out = dir.filePath("bundle");
  // Here the .qrc sits outside the bundle directory, so its listed paths start with "bundle/", as
  // checked below.
  const QString qrc = dir.filePath("bundle.qrc");
  ASSERT_TRUE(writeFile(src, "row(\"Geometry_StartX\");"));
  ASSERT_EQ(run(ICONFORGE_EXE, {out, qrc, src}).exitCode, 0);

  // Backdate every output; a rerun over the same sources must not touch them.
  const QDateTime old(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
  const QStringList outputs = {qrc, out + "/Geometry/Geometry_StartX.png",
                               out + "/Geometry/svg_icons/Geometry/Geometry_StartX.svg"};
  for (const QString& f : outputs) {
    QFile file(f);
    // setFileTime needs an open file; backdating lets any rewrite show up as a newer modification
    // time.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << qPrintable(f);
    ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
  }
  ASSERT_EQ(run(ICONFORGE_EXE, {out, qrc, src}).exitCode, 0);
  // Compared in UTC so that the local time zone cannot change the result.
  for (const QString& f : outputs) EXPECT_EQ(QFileInfo(f).lastModified().toUTC(), old) << qPrintable(f);

  // A new name adds its icons and changes the .qrc; the old icons stay put.
  const QByteArray qrcBefore = readFile(qrc);
  ASSERT_TRUE(writeFile(src, "row(\"Geometry_StartX\"); row(\"Geometry_DeltaZ\");"));
  ASSERT_EQ(run(ICONFORGE_EXE, {out, qrc, src}).exitCode, 0);
  EXPECT_TRUE(QFileInfo::exists(out + "/Geometry/Geometry_DeltaZ.png"));
  EXPECT_TRUE(QFileInfo::exists(out + "/Geometry/svg_icons/Geometry/Geometry_DeltaZ.svg"));
  EXPECT_NE(readFile(qrc), qrcBefore);
  EXPECT_TRUE(readFile(qrc).contains("bundle/Geometry/Geometry_DeltaZ.png"));
  // The .qrc is rewritten for the new name, but the existing StartX icon keeps its old time.
  EXPECT_EQ(QFileInfo(outputs[1]).lastModified().toUTC(), old);
}

TEST(IconForgeTool, UnreadableSourceFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The only source file does not exist.
  const ProcessResult r = run(ICONFORGE_EXE, {dir.filePath("out"), dir.filePath("out.qrc"), dir.filePath("missing.cpp")});
  EXPECT_NE(r.exitCode, 0);
  // Not -1: the tool must exit with an error, not crash.
  EXPECT_NE(r.exitCode, -1) << "the tool crashed";
  EXPECT_TRUE(r.err.contains("missing.cpp")) << r.err.constData();
  // Sources are read before anything is written, so a failed read leaves no .qrc behind.
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("out.qrc")));
}
