// Edits saved back to the DXF file by fxhost --save: the edit read back by
// ezdxf (Debian's python3-ezdxf) and by fxhost, every other object as it
// was, every byte outside the changed record as in the file; refusals and
// failed writes leave no file.
#include "DbDimStyleTableRecord.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRotatedDimension.h"
#include "DbTextStyle.h"
#include "DxfSave.h"
#include "FxDatabase.h"
#include "FxDxfDrawing.h"
#include "HostRun.h"
#include "HostSession.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

const QString kData = QStringLiteral(KESTRELON_TEST_DATA);
const QString kKinds = kData + QStringLiteral("/dxf_kinds_mm.dxf");

std::string readAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::string();
  return f.readAll().toStdString();
}

void writeAll(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), qint64(bytes.size()));
}

// The byte range of the record that has group `code` = `value` (5: its
// handle; 2: a table record's name), found by a reading of our own; an
// INSERT with the attributes that follow it (they turn with it), a
// POLYLINE with its vertices (their elevation is the polyline's).
std::pair<std::size_t, std::size_t> recordRange(const std::string& file, int code, const std::string& value,
                                                const std::string& kind) {
  std::vector<std::pair<std::string, std::string>> groups;
  std::vector<std::size_t> at;
  std::size_t pos = 0;
  const auto line = [&]() {
    const std::size_t end = file.find('\n', pos);
    std::string s = file.substr(pos, end - pos);
    pos = end == std::string::npos ? file.size() : end + 1;
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ')) s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
  };
  while (pos < file.size()) {
    at.push_back(pos);
    std::string c = line();
    groups.emplace_back(c, line());
  }
  at.push_back(file.size());
  for (std::size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].first != "0" || groups[i].second != kind) continue;
    std::size_t j = i + 1;
    bool hit = false;
    for (; j < groups.size() && groups[j].first != "0"; ++j)
      hit = hit || (groups[j].first == std::to_string(code) && groups[j].second == value);
    while (hit && (kind == "INSERT" || kind == "POLYLINE") && j < groups.size() &&
           (groups[j].second == "ATTRIB" || groups[j].second == "VERTEX" || groups[j].second == "SEQEND"))
      for (++j; j < groups.size() && groups[j].first != "0";) ++j;
    if (hit) return {at[i], at[j]};
  }
  ADD_FAILURE() << "no " << kind << " record with " << code << " = " << value;
  return {0, 0};
}

// ezdxf's reading of `expression` over the entity `e` (by handle) or the
// document `doc`.
std::string ezdxf(const QString& file, const QString& handle, const QString& expression) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import ezdxf,sys\ndoc=ezdxf.readfile(sys.argv[1])\n"
                          "e=doc.entitydb.get(sys.argv[2])\nprint(eval(sys.argv[3]))"),
           file, handle, expression});
  p.waitForFinished(60000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput().trimmed().toStdString();
}

bool sameText(const std::string& a, const std::string& b) {
  if (a == b) return true;
  char *ea = nullptr, *eb = nullptr;
  const double x = std::strtod(a.c_str(), &ea), y = std::strtod(b.c_str(), &eb);
  return !a.empty() && !b.empty() && !*ea && !*eb && std::fabs(x - y) < 1e-9;
}

// Every object's rows, by handle (by name for records).
std::map<QString, QJsonValue> rowsByObject(const QString& file) {
  const fxtest::HostRun run = fxtest::fxhost({QStringLiteral("--drawing"), file, QStringLiteral("--json")});
  std::map<QString, QJsonValue> out;
  for (const QJsonValue& o : run.json()[QStringLiteral("objects")].toArray())
    out[o[QStringLiteral("handle")].toString()] = o[QStringLiteral("properties")];
  return out;
}

struct EditCase {
  const char* kind;       // the record written anew
  int keyCode;            // the group that finds it: 5 (handle) or 2 (name)
  const char* key;
  const char* object;     // what fxhost edits
  const char* row;
  std::string value;
  const char* ezdxf;      // ezdxf's reading of the edited value
  const char* expected;
  const char* alsoShows;  // another object whose rows show the edit ("" none)
  const char* drawing = "dxf_kinds_mm.dxf";  // under the test data
};

const EditCase kEdits[] = {
    {"LINE", 5, "98", "98", "Start X", "12.5", "e.dxf.start[0]", "12.5", ""},
    {"LINE", 5, "98", "98", "LineColor", "1", "e.dxf.color", "1", ""},
    {"LINE", 5, "98", "98", "Transparency", "40", "e.dxf.transparency", "33554585", ""},
    {"POINT", 5, "9F", "9F", "Position Y", "11.25", "e.dxf.location[1]", "11.25", ""},
    {"CIRCLE", 5, "A2", "A2", "Radius", "4.75", "e.dxf.radius", "4.75", ""},
    {"ARC", 5, "A4", "A4", "Start Angle", "20", "e.dxf.start_angle", "20", ""},
    {"ELLIPSE", 5, "A6", "A6", "Radius ratio", "0.25", "e.dxf.ratio", "0.25", ""},
    {"LWPOLYLINE", 5, "A7", "A7", "Elevation", "2.5", "e.dxf.elevation", "2.5", ""},
    {"TEXT", 5, "D6", "D6", "Contents", "Tür 7", "e.dxf.text", "Tür 7", ""},
    {"INSERT", 5, "D9", "D9", "Rotation", "60", "e.dxf.rotation", "60", ""},
    {"ATTRIB", 2, "NUMBER", "D9", "NUMBER", "D-202",
     "[a.dxf.text for a in e.attribs if a.dxf.tag == 'NUMBER'][0]", "D-202", "D9"},
    {"MTEXT", 5, "D8", "D8", "Text Height", "2.25", "e.dxf.char_height", "2.25", ""},
    {"MTEXT", 5, "D8", "D8", "Rotation", "30", "round(e.get_rotation(), 9)", "30.0", ""},
    {"MTEXT", 5, "D8", "D8", "Contents", "Lange Zeile über 250 Bytes: " + std::string(300, 'x') + " Ende",
     "e.text[-12:]", "xxxxxxx Ende", ""},
    {"SOLID", 5, "D3", "D3", "Vertex Y", "71.5", "e.dxf.vtx0[1]", "71.5", ""},
    {"TRACE", 5, "D4", "D4", "Vertex X", "1.5", "e.dxf.vtx0[0]", "1.5", ""},
    {"3DFACE", 5, "D5", "D5", "Edge 2", "Visible", "e.dxf.invisible", "0", ""},
    {"3DFACE", 5, "D5", "D5", "Vertex Z", "3", "e.dxf.vtx0[2]", "3", ""},
    {"SPLINE", 5, "D0", "D0", "Control point X", "1.5", "e.control_points[0][0]", "1.5", ""},
    {"SPLINE", 5, "D0", "D0", "Layer", "Walls", "e.dxf.layer", "Walls", ""},
    {"HATCH", 5, "14D", "14D", "LineColor", "5", "e.dxf.color", "5", ""},
    {"HATCH", 5, "14D", "14D", "Elevation", "4", "e.dxf.elevation[2]", "4", ""},
    {"HATCH", 5, "14D", "14D", "Internal region detection", "Outer", "e.dxf.hatch_style", "1", ""},
    {"POLYLINE", 5, "A9", "A9", "Elevation", "2.5", "e.dxf.elevation[2]", "2.5", ""},
    {"VERTEX", 5, "AB", "A9", "Vertex X", "21", "e.vertices[0].dxf.location[0]", "21", ""},
    {"IMAGE", 5, "152", "152", "Brightness", "70", "e.dxf.brightness", "70", ""},
    {"IMAGE", 5, "152", "152", "Width", "8", "e.dxf.u_pixel[0] * e.dxf.image_size[0]", "8", ""},
    {"ATTDEF", 5, "96", "96", "Prompt", "Nummer der Tür", "e.dxf.prompt", "Nummer der Tür", ""},
    // Dimensions of every kind the fixture has: what leaves the measured
    // geometry (and so the dimension's block) as it is.
    {"DIMENSION", 5, "DF", "DF", "Position x", "7", "e.dxf.text_midpoint[0]", "7", ""},
    {"DIMENSION", 5, "EE", "EE", "Text override", "<> mm", "e.dxf.text", "<> mm", ""},
    {"DIMENSION", 5, "FD", "FD", "Dim style", "#19F", "e.dxf.dimstyle", "EZ_RADIUS", ""},
    {"DIMENSION", 5, "10C", "10C", "Layer", "Walls", "e.dxf.layer", "Walls", ""},
    {"DIMENSION", 5, "116", "116", "Position y", "99.5", "e.dxf.text_midpoint[1]", "99.5", ""},
    {"DIMENSION", 5, "120", "120", "Rotation", "15", "e.dxf.text_rotation", "15", ""},
    {"DIMENSION", 5, "131", "131", "LineColor", "3", "e.dxf.color", "3", ""},
    {"DIMENSION", 5, "141", "141", "Position y", "108", "e.dxf.text_midpoint[1]", "108", ""},
    {"LEADER", 5, "14C", "14C", "Vertex x", "2", "e.vertices[0][0]", "2", ""},
    {"MLINE", 5, "154", "154", "Layer", "Walls", "e.dxf.layer", "Walls", ""},
    {"WIPEOUT", 5, "5DB", "5DB", "Width", "120", "e.dxf.u_pixel[0]", "120", "", "drawings/netdxf-sample.dxf"},
    {"WIPEOUT", 5, "5DB", "5DB", "Position Y", "-75", "e.dxf.insert[1]", "-75", "", "drawings/netdxf-sample.dxf"},
};

class DxfSave : public ::testing::TestWithParam<EditCase> {};

TEST_P(DxfSave, EditReadBackAndEveryOtherByteKept) {
  const EditCase& c = GetParam();
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("out.dxf"));
  const QString file = kData + QLatin1Char('/') + QString::fromUtf8(c.drawing);
  const fxtest::HostRun set =
      fxtest::fxhost({QStringLiteral("--drawing"), file, QStringLiteral("set"), QString::fromUtf8(c.object),
                      QString::fromUtf8(c.row), QString::fromStdString(c.value), QStringLiteral("--json"),
                      QStringLiteral("--save"), out});
  ASSERT_EQ(set.exitCode, 0) << set.err.toStdString();
  const QJsonObject report = set.json();
  EXPECT_EQ(report[QStringLiteral("saved")][QStringLiteral("changed")][QString::fromUtf8(c.kind)].toInt(), 1)
      << set.out.toStdString();
  EXPECT_TRUE(set.err.contains("1 " + QByteArray(c.kind) + " changed")) << set.err.toStdString();

  // ezdxf reads the edit.
  EXPECT_PRED2(sameText, ezdxf(out, QString::fromUtf8(c.object), QString::fromUtf8(c.ezdxf)), std::string(c.expected));

  // Outside the record, the file's bytes.
  const std::string before = readAll(file), after = readAll(out);
  const auto range = recordRange(before, c.keyCode, c.key, c.kind);
  ASSERT_LT(range.first, range.second);
  EXPECT_EQ(after.substr(0, range.first), before.substr(0, range.first));
  const std::size_t tail = before.size() - range.second;
  ASSERT_GE(after.size(), range.first + tail);
  EXPECT_EQ(after.substr(after.size() - tail), before.substr(range.second));
  EXPECT_NE(after.substr(range.first, after.size() - tail - range.first),
            before.substr(range.first, range.second - range.first));

  // fxhost reads the edit as it showed it, and every other object as before.
  const QJsonObject shown = report[QStringLiteral("after")].toObject();
  const fxtest::HostRun again = fxtest::fxhost(
      {QStringLiteral("--drawing"), out, QStringLiteral("show"), QString::fromUtf8(c.object), QStringLiteral("--json")});
  bool found = false;
  const QJsonArray objects = again.json()[QStringLiteral("objects")].toArray();
  ASSERT_EQ(objects.size(), 1) << again.err.toStdString();
  for (const QJsonValue& row : objects[0][QStringLiteral("properties")].toArray())
    if (row[QStringLiteral("name")] == shown[QStringLiteral("name")] &&
        row[QStringLiteral("category")] == shown[QStringLiteral("category")]) {
      EXPECT_EQ(row[QStringLiteral("text")], shown[QStringLiteral("text")]) << c.row;
      found = true;
    }
  EXPECT_TRUE(found) << c.row;
  const std::map<QString, QJsonValue> was = rowsByObject(file), is = rowsByObject(out);
  ASSERT_EQ(was.size(), is.size());
  for (const auto& object : is) {
    if (object.first == QString::fromUtf8(c.object) || object.first == QString::fromUtf8(c.alsoShows)) continue;
    EXPECT_EQ(object.second, was.at(object.first)) << "object " << object.first.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DxfSave, ::testing::ValuesIn(kEdits), [](const auto& info) {
  std::string name = std::string(info.param.kind) + "_" + info.param.row;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name + "_" + std::to_string(info.index);
});

// Files whose reading skips kinds and keeps unknown objects: an edit of one
// line leaves every other byte; two saves of the same edits make one file.
TEST(DxfSaveFiles, SkippedKindsAndUnknownObjectsKeptByteForByte) {
  QTemporaryDir dir;
  const QString file = kData + QStringLiteral("/drawings/netdxf-sample.dxf");
  const std::string before = readAll(file);
  const std::string handle = ezdxf(file, QString(), QStringLiteral("doc.modelspace().query('LINE')[0].dxf.handle"));
  const QString out = dir.filePath(QStringLiteral("a.dxf")), again = dir.filePath(QStringLiteral("b.dxf"));
  for (const QString& target : {out, again}) {
    const fxtest::HostRun run =
        fxtest::fxhost({QStringLiteral("--drawing"), file, QStringLiteral("set"), QString::fromStdString(handle),
                        QStringLiteral("LineScale"), QStringLiteral("2.5"), QStringLiteral("--save"), target});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  }
  const std::string after = readAll(out);
  EXPECT_EQ(after, readAll(again));
  const auto range = recordRange(before, 5, handle, "LINE");
  EXPECT_EQ(after.substr(0, range.first), before.substr(0, range.first));
  EXPECT_EQ(after.substr(after.size() - (before.size() - range.second)), before.substr(range.second));
  EXPECT_EQ(ezdxf(QString(out), QString::fromStdString(handle), QStringLiteral("e.dxf.ltscale")), "2.5");
}

// Nothing is written without --save; --in-place keeps the file as read in
// FILE.bak; a save with no edit writes the file's own bytes.
TEST(DxfSaveFiles, InPlaceKeepsABackupAndNoSaveWritesNothing) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("plan.dxf"));
  const std::string original = readAll(kKinds);
  writeAll(file, original);
  const fxtest::HostRun look = fxtest::fxhost(
      {QStringLiteral("--drawing"), file, QStringLiteral("set"), QStringLiteral("A2"), QStringLiteral("Radius"),
       QStringLiteral("9")});
  ASSERT_EQ(look.exitCode, 0);
  EXPECT_EQ(readAll(file), original);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("plan.dxf")});

  const fxtest::HostRun same = fxtest::fxhost(
      {QStringLiteral("--drawing"), file, QStringLiteral("--save"), dir.filePath(QStringLiteral("same.dxf"))});
  ASSERT_EQ(same.exitCode, 0) << same.err.toStdString();
  EXPECT_EQ(readAll(dir.filePath(QStringLiteral("same.dxf"))), original);

  const fxtest::HostRun inPlace =
      fxtest::fxhost({QStringLiteral("--drawing"), file, QStringLiteral("set"), QStringLiteral("A2"),
                      QStringLiteral("Radius"), QStringLiteral("9"), QStringLiteral("--in-place")});
  ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
  EXPECT_EQ(readAll(file + QStringLiteral(".bak")), original);
  EXPECT_EQ(ezdxf(file, QStringLiteral("A2"), QStringLiteral("e.dxf.radius")), "9.0");
}

// Edits the file cannot hold, and writes that fail: exit 1, one line
// naming what, the target untouched and no file left beside it.
TEST(DxfSaveFiles, RefusalsAndFailedWritesLeaveNoFile) {
  QTemporaryDir dir;
  // The same drawing as an R2000 file: no transparency, no true colour.
  std::string r2000 = readAll(kKinds);
  const std::size_t v = r2000.find("AC1032");
  ASSERT_NE(v, std::string::npos);
  r2000.replace(v, 6, "AC1015");
  const QString old = dir.filePath(QStringLiteral("r2000.dxf"));
  writeAll(old, r2000);
  // A LINE read without a handle: the drawing's line has no record in the
  // file (nor has the handle the reader gave it).
  std::string unnamed = readAll(kKinds);
  const std::size_t line = unnamed.find("\nLINE\n  5\n98\n");
  ASSERT_NE(line, std::string::npos);
  unnamed.erase(line + 6, 7);
  const QString noHandle = dir.filePath(QStringLiteral("nohandle.dxf"));
  writeAll(noHandle, unnamed);
  std::vector<std::string> made;
  const std::map<QString, QJsonValue> filed = rowsByObject(kKinds);
  for (const auto& object : rowsByObject(noHandle))
    if (!filed.count(object.first) && object.second == filed.at(QStringLiteral("98")))
      made.push_back(object.first.toStdString());
  ASSERT_EQ(made.size(), 1u);
  const std::string unfiled = made[0], unfiledWhy = unfiled + " (OdDbLine): not in the file";
  const QString out = dir.filePath(QStringLiteral("out.dxf"));
  // Properties the version lacks, edits whose groups the record derives
  // other data from that the writer does not write (a hatch's pattern lines,
  // a multiline's segments), dimension variables a dimension or leader
  // overrides (extended data not written), and an object the file has no
  // record of.
  struct Case {
    const QString& file;
    const char* object;
    const char* row;
    const char* value;
    const char* named;
  };
  for (const Case& c : {Case{old, "98", "Transparency", "40", "98 (LINE): Transparency needs AC1018"},
                        Case{old, "98", "LineColor", "10,20,30", "98 (LINE): Color needs AC1018"},
                        Case{old, "96", "Lock position", "Yes", "96 (ATTDEF): Lock position needs AC1024"},
                        Case{kKinds, "14E", "Scale", "3", "14E (HATCH): Pattern scale: the pattern's lines"},
                        Case{kKinds, "14D", "Pattern name", "ANSI31", "14D (HATCH): Pattern name: the pattern's"},
                        Case{kKinds, "DF", "Arrow size", "0.3", "DF (DIMENSION): dimasz: dimension variable overrides"},
                        Case{kKinds, "14C", "DimScale overall", "2", "14C (LEADER): dimscale: dimension variable"},
                        Case{kKinds, "154", "RLine scale", "2", "154 (MLINE): Scale: the segments'"},
                        Case{kKinds, "154", "RLine justification", "Zero", "154 (MLINE): Justification: the"},
                        Case{noHandle, unfiled.c_str(), "LineColor", "3", unfiledWhy.c_str()}}) {
    const fxtest::HostRun run =
        fxtest::fxhost({QStringLiteral("--drawing"), c.file, QStringLiteral("set"), QString::fromUtf8(c.object),
                        QString::fromUtf8(c.row), QString::fromUtf8(c.value), QStringLiteral("--save"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(c.named)) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
  // A property the writer does not write (a hyperlink has no group).
  const fxtest::HostRun hyperlink = fxtest::fxhost(
      {QStringLiteral("--drawing"), kKinds, QStringLiteral("set"), QStringLiteral("98"), QStringLiteral("Hyperlink"),
       QStringLiteral("https://example.invalid"), QStringLiteral("--save"), out});
  EXPECT_EQ(hyperlink.exitCode, 1);
  EXPECT_TRUE(hyperlink.err.contains("98 (LINE)")) << hyperlink.err.toStdString();
  EXPECT_FALSE(QFile::exists(out));

  // A folder that is not there, a folder in the way, and a file size limit
  // (no room left: the write fails midway).
  const QString subdir = dir.filePath(QStringLiteral("folder"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  const QStringList edit{QStringLiteral("--drawing"), kKinds, QStringLiteral("set"), QStringLiteral("A2"),
                         QStringLiteral("Radius"), QStringLiteral("9"), QStringLiteral("--save")};
  for (const QString& target : {dir.filePath(QStringLiteral("none/out.dxf")), subdir}) {
    const fxtest::HostRun run = fxtest::fxhost(edit + QStringList{target});
    EXPECT_EQ(run.exitCode, 1) << target.toStdString();
    EXPECT_TRUE(run.err.contains("not saved")) << run.err.toStdString();
  }
  const QString target = dir.filePath(QStringLiteral("full.dxf"));
  writeAll(target, "kept");
  QProcess limited;
  limited.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\""),
                            QStringLiteral(FXHOST_PATH)} +
                    edit + QStringList{target});
  ASSERT_TRUE(limited.waitForFinished(60000));
  EXPECT_EQ(limited.exitCode(), 1);
  EXPECT_TRUE(limited.readAllStandardError().contains("cannot write"));
  EXPECT_EQ(readAll(target), "kept");
  if (geteuid() != 0) {  // root writes whatever the modes say
    QFile::setPermissions(subdir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const fxtest::HostRun run = fxtest::fxhost(edit + QStringList{subdir + QStringLiteral("/out.dxf")});
    EXPECT_EQ(run.exitCode, 1);
    QFile::setPermissions(subdir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  EXPECT_EQ(QDir(subdir).entryList(QDir::Files | QDir::Hidden), QStringList());
  QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  left.sort();
  EXPECT_EQ(left, (QStringList{QStringLiteral("full.dxf"), QStringLiteral("nohandle.dxf"), QStringLiteral("r2000.dxf")}));
}

// Edits no palette row makes, made in the drawing itself: records (the
// palette shows them read-only) and what a dimension measures. A text
// style and a linetype written anew and read back by ezdxf, the bytes
// outside the record as they were; a rename, a linetype's length without
// its dashes, a dimension style, a dimension's measured points, and a
// record the file does not have refused by name, with nothing written.
TEST(DxfSaveInDrawing, WrittenOrRefusedByName) {
  const FxHostSession host;  // the drawing's classes, past every drawing here
  const std::string bytes = readAll(kKinds);
  const auto record = [](const OdDbObjectId& table, const char* name) {
    OdDbObjectPtr t = table.openObject();
    return OdDbSymbolTable::cast(t.get())->getAt(OdString(QString::fromUtf8(name).toStdWString().c_str()))
        .openObject(OdDb::kForWrite);
  };
  struct Case {
    const char* kind;
    const char* name;
    std::function<void(OdDbDatabase*, OdDbObject*)> edit;
    const char* ezdxf;  // the edit read back, or
    const char* expected;
    const char* refused;  // the line that refuses it
  };
  const Case cases[] = {
      {"STYLE", "OpenSansCondensed-Light",
       [](OdDbDatabase*, OdDbObject* o) { OdDbTextStyleTableRecord::cast(o)->setXScale(0.75); },
       "doc.styles.get('OpenSansCondensed-Light').dxf.width", "0.75", nullptr},
      {"STYLE", "OpenSansCondensed-Light",
       [](OdDbDatabase*, OdDbObject* o) { OdDbTextStyleTableRecord::cast(o)->setIsBackwards(true); },
       "doc.styles.get('OpenSansCondensed-Light').dxf.generation_flags", "2", nullptr},
      {"LTYPE", "DASHED",
       [](OdDbDatabase*, OdDbObject* o) { OdDbLinetypeTableRecord::cast(o)->setComments(OdString(L"Gestrichelt")); },
       "doc.linetypes.get('DASHED').dxf.description", "Gestrichelt", nullptr},
      {"STYLE", "OpenSansCondensed-Light",
       [](OdDbDatabase*, OdDbObject* o) { OdDbTextStyleTableRecord::cast(o)->setName(OdString(L"Schmal")); }, nullptr,
       nullptr, "STYLE OpenSansCondensed-Light: Name: other records name it"},
      {"LTYPE", "DASHED",
       [](OdDbDatabase*, OdDbObject* o) { OdDbLinetypeTableRecord::cast(o)->setPatternLength(2.0); }, nullptr, nullptr,
       "LTYPE DASHED: Pattern length: the dashes"},
      {"DIMSTYLE", "EZDXF",
       [](OdDbDatabase*, OdDbObject* o) { OdDbDimStyleTableRecord::cast(o)->setDimasz(0.5); }, nullptr, nullptr,
       "DIMSTYLE EZDXF: Dimension variables: the blocks of the dimensions"},
      {"DIMSTYLE", "EZDXF",
       [](OdDbDatabase*, OdDbObject* o) { OdDbDimStyleTableRecord::cast(o)->setName(OdString(L"Neu")); }, nullptr,
       nullptr, "DIMSTYLE EZDXF: Name: other records name it"},
      // What a dimension measures: its block would be stale.
      {"DIMENSION", "DF",
       [](OdDbDatabase*, OdDbObject* o) { OdDbRotatedDimension::cast(o)->setXLine1Point(OdGePoint3d(1, 100, 0)); },
       nullptr, nullptr, "DF (DIMENSION): Extension line 1: needs its dimension block drawn again"},
      {"DIMENSION", "10C",
       [](OdDbDatabase*, OdDbObject* o) { OdDbRadialDimension::cast(o)->setLeaderLength(2.0); }, nullptr, nullptr,
       "10C (DIMENSION): Leader length: needs its dimension block"},
      {"DIMENSION", "141", [](OdDbDatabase*, OdDbObject* o) { OdDbOrdinateDimension::cast(o)->useYAxis(); }, nullptr,
       nullptr, "141 (DIMENSION): Axis: needs its dimension block"},
      {"LAYER", "Walls",
       [](OdDbDatabase* db, OdDbObject*) {
         OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
         layer->setName(OdString(L"Neu"));
         odAddRecord(db->getLayerTableId(), layer.get());
       },
       nullptr, nullptr, "LAYER Neu: not in the file; adding records is not supported"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.name);
    CFxDatabasePtr db(new CFxDatabase, kOdRxObjAttach);
    ASSERT_EQ(FxReadDxfBytes(bytes, db.get()).error, "");
    FxDxfSaver saver(bytes, db.get());
    const OdDbObjectId table = std::string(c.kind) == "STYLE"    ? db->getTextStyleTableId()
                               : std::string(c.kind) == "LTYPE"  ? db->getLinetypeTableId()
                               : std::string(c.kind) == "LAYER"  ? db->getLayerTableId()
                                                                 : db->getDimStyleTableId();
    {
      OdDbObjectPtr object = std::string(c.kind) == "DIMENSION"
                                 ? db->getOdDbObjectId(OdDbHandle(std::stoull(c.name, nullptr, 16))).openObject(OdDb::kForWrite)
                                 : record(table, c.name);
      ASSERT_TRUE(object.get());
      c.edit(db.get(), object.get());
    }
    std::string patched;
    const FxDxfSaveResult result = saver.patch(&patched);
    if (c.refused) {
      ASSERT_EQ(result.refused.size(), 1u);
      EXPECT_EQ(result.refused[0].rfind(c.refused, 0), 0u) << result.refused[0];
      EXPECT_EQ(patched, "");
      continue;
    }
    ASSERT_TRUE(result.ok()) << (result.refused.empty() ? result.error : result.refused[0]);
    EXPECT_EQ(result.changed.at(c.kind), 1);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out.dxf"));
    writeAll(out, patched);
    EXPECT_PRED2(sameText, ezdxf(out, QString(), QString::fromUtf8(c.ezdxf)), std::string(c.expected));
    const auto range = recordRange(bytes, 2, c.name, c.kind);
    ASSERT_LT(range.first, range.second);
    EXPECT_EQ(patched.substr(0, range.first), bytes.substr(0, range.first));
    const std::size_t tail = bytes.size() - range.second;
    ASSERT_GE(patched.size(), range.first + tail);
    EXPECT_EQ(patched.substr(patched.size() - tail), bytes.substr(range.second));
  }
}

}  // namespace
