// The reader's core: the records and sections as dxflib walks them, the
// header variables, what every entity carries and where it is placed, the
// counts at the end; and the entry points.
#include "FxDxfReader.h"

#include "DxfScan.h"

#include <QFile>
#include <QString>

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <streambuf>

using namespace fxdxf;

// The seed comes from the scan of the whole file, so objects the database makes for itself get
// handles no record of the file claims, and requestHandle can later give each record its own
// handle.
FxDxfReader::FxDxfReader(OdDbDatabase* db, FxDxfReport* report, OdUInt64 handleSeed) : m_db(db), m_report(report) {
  m_db->setHANDSEED(OdDbHandle(handleSeed));
  // Paper space and the view tables take their handles now, above the file's.
  m_db->getPaperSpaceId();
  m_db->getDimStyleStandardId();
}

// Decides whether a record gets an index of its own. In ENTITIES that is every record but VERTEX,
// SEQEND and ENDSEC; in BLOCKS, BLOCK and ENDBLK are left out as well; in other sections no record
// gets one. These indices are what the count at the end of FxReadDxfBytes compares with the scan.
bool FxDxfReader::entityRecord(const std::string& name) const {
  if (m_section == "ENTITIES") return name != "VERTEX" && name != "SEQEND" && name != "ENDSEC";
  if (m_section == "BLOCKS")
    return name != "BLOCK" && name != "ENDBLK" && name != "VERTEX" && name != "SEQEND" && name != "ENDSEC";
  return false;
}

// Each group arrives here before dxflib reads it. A nonzero group is added to the record being
// read; a group 0 closes that record and opens the next one.
void FxDxfReader::group(int code, std::string_view value) {
  if (code != 0) {
    // Only the first group 2 after a SECTION record names the section, so later groups 2 (names of
    // blocks or layers) leave m_section as it is.
    if (m_expectSectionName && code == 2) {
      m_section = value;
      m_expectSectionName = false;
    }
    m_current.groups.emplace_back(code, value);
    return;
  }
  // The value of a group 0 is the name of the new record.
  shift(value);
}

// Called at group 0 before dxflib sees that group, so m_closing is the very record dxflib reports
// next (closing()).
void FxDxfReader::shift(std::string_view name) {
  // The record just read becomes the closing one; the one before it leaves
  // its room to the next.
  std::swap(m_closing, m_current);
  // The new record starts with no groups and index -1 (not counted) until the tests at the end of
  // this method give it one.
  m_current.name = name;
  m_current.groups.clear();
  m_current.index = -1;
  m_current.inEntities = false;
  // A heavy polyline takes its vertices; any other record ends it (a
  // missing SEQEND too), before the record is read.
  if (m_polyline && m_closing.name == "VERTEX")
    m_vertices.push_back(m_closing);
  else if (m_polyline)
    flushPolyline();
  // Kinds dxflib does not report but the drawing holds.
  if (m_closing.name == "ATTDEF" && (m_closing.inEntities || m_block.isValid())) addAttributeDefinition(m_closing);
  // An ATTRIB is handled in any section; addAttribute ties it to the INSERT before it.
  if (m_closing.name == "ATTRIB") addAttribute(m_closing);
  // These kinds are made only from counted records of ENTITIES or of the block definition being
  // read.
  if (m_closing.inEntities || (m_closing.index >= 0 && m_block.isValid())) {
    if (m_closing.name == "ACAD_TABLE") addTable(m_closing);
    else if (m_closing.name == "ARC_DIMENSION") addArcDimension(m_closing);
    else if (m_closing.name == "WIPEOUT") addWipeout(m_closing);
    else if (m_closing.name == "VIEWPORT") addViewport(m_closing);
    else if (m_closing.name == "SHAPE") addShape(m_closing);
    else if (m_closing.name == "MESH") addMesh(m_closing);
    else if (m_closing.name == "MLINE") addMline(m_closing);
    else if (m_closing.name == "MULTILEADER" || m_closing.name == "MLEADER") addMLeader(m_closing);
    else if (m_closing.name == "PDFUNDERLAY" || m_closing.name == "DGNUNDERLAY") addUnderlay(m_closing);
  }
  // Handles of STYLE, LTYPE and BLOCK_RECORD records are kept with kind and name, so handles named
  // elsewhere in the file can be resolved once it is all read.
  if (m_section == "TABLES") {
    if (m_closing.name == "STYLE" || m_closing.name == "LTYPE" || m_closing.name == "BLOCK_RECORD")
      if (const OdUInt64 handle = FxDxfHandleValue(m_closing.text(5)))
        m_tableRecords[handle] = {m_closing.name, m_closing.text(2)};
    if (m_closing.name == "DIMSTYLE") readDimStyle(m_closing);
  }
  // Dictionaries and the objects that entities name are kept here, because those entities come
  // earlier in the file and are linked in finish.
  if (m_closing.name == "DICTIONARY") readDictionary(m_closing);
  if (m_closing.name == "MLINESTYLE" || m_closing.name == "PDFDEFINITION" || m_closing.name == "DGNDEFINITION")
    if (const OdUInt64 handle = FxDxfHandleValue(m_closing.text(5))) m_objects[handle] = m_closing;
  // These tests look at the name of the record now opened, not the closed one.
  if (name == "SECTION") {
    m_expectSectionName = true;
  } else if (name == "ENDSEC") {
    m_section.clear();
  } else if (name == "EOF") {
    m_sawEof = true;
  } else if (!name.empty() && entityRecord(m_current.name)) {
    // ENTITIES and BLOCKS count separately. For example LINE, POLYLINE, VERTEX, VERTEX, SEQEND,
    // CIRCLE gets indices 0, 1 and 2, and m_entityCount ends at 3. Each index starts unshown (a
    // null id, or false) until markShown sets it.
    m_current.inEntities = m_section == "ENTITIES";
    if (m_current.inEntities) {
      m_current.index = m_entityCount++;
      m_entityNames.emplace_back(name);
      m_shown.emplace_back();
    } else {
      m_current.index = m_blockEntityCount++;
      m_blockEntityNames.emplace_back(name);
      m_blockShown.push_back(false);
    }
  }
}

// Counts what the drawing could not take, by description, in the report.
void FxDxfReader::drop(const std::string& what, int count) { m_report->dropped[what] += count; }

// ---------------------------------------------------------------------------
// Header

void FxDxfReader::setVariableInt(const std::string& key, int value, int) {
  // Values outside the ranges tested are ignored, and the database keeps its own. A $LUNITS of 6,
  // for instance, sets nothing.
  if (key == "$INSUNITS") m_db->setINSUNITS(value);
  else if (key == "$MEASUREMENT") m_db->setMEASUREMENT(value);
  else if (key == "$ANGDIR") m_db->setANGDIR(value == 1);
  else if (key == "$LUNITS" && value >= 1 && value <= 5) m_db->setLUNITS(value);
  else if (key == "$LUPREC" && value >= 0 && value <= 8) m_db->setLUPREC(value);
  else if (key == "$AUNITS" && value >= 0 && value <= 4) m_db->setAUNITS(value);
  else if (key == "$AUPREC" && value >= 0 && value <= 8) m_db->setAUPREC(value);
  else if (key == "$PSTYLEMODE") m_db->setPSTYLEMODE(value == 1);
}

void FxDxfReader::setVariableDouble(const std::string& key, double value, int) {
  // A NaN or infinite value sets nothing, and neither does a scale of zero or less.
  if (!std::isfinite(value)) return;
  if (key == "$ANGBASE") m_db->setANGBASE(value * kDegree);
  else if (key == "$LTSCALE" && value > 0) m_db->setLTSCALE(value);
  else if (key == "$CELTSCALE" && value > 0) m_db->setCELTSCALE(value);
}

void FxDxfReader::setVariableString(const std::string& key, const std::string& value, int) {
  // Only kept here: the layer may not exist yet, so finish sets it once the tables are read.
  if (key == "$CLAYER") m_currentLayer = value;
}

// Kept until finish, which makes the UCS from all three values together.
void FxDxfReader::setVariableVector(const std::string& key, double x, double y, double z, int) {
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
  if (key == "$UCSORG") m_ucsOrigin = OdGePoint3d(x, y, z);
  else if (key == "$UCSXDIR") m_ucsX = OdGeVector3d(x, y, z);
  else if (key == "$UCSYDIR") m_ucsY = OdGeVector3d(x, y, z);
}

// ---------------------------------------------------------------------------
// What every entity carries

void FxDxfReader::setCommon(OdDbEntity* entity, const FxDxfGroups& r) {
  // Database defaults come first, so that every property the record leaves out keeps them and the
  // setters below override the rest.
  entity->setDatabaseDefaults(m_db);
  // A record with no group 8 goes on layer "0"; layer() makes the layer when the file has none of
  // that name.
  entity->setLayer(layer(r.text(8, "0")), true, true);
  const std::string type = r.text(6);
  // BYLAYER and BYBLOCK are matched in any case, but other names go to linetype() as the file
  // spells them.
  const std::string key = upper(type);
  if (key.empty() || key == "BYLAYER")
    entity->setLinetype(m_db->getLinetypeByLayerId());
  else if (key == "BYBLOCK")
    entity->setLinetype(m_db->getLinetypeByBlockId());
  else
    entity->setLinetype(linetype(type));
  entity->setColor(colorOf(r));
  // With no group 370 the lineweight is by layer. A value not in the list, such as 17, leaves the
  // default and is counted as dropped.
  const int weight = r.integer(370, OdDb::kLnWtByLayer);
  if (OdDb::isValidLineWeight(weight))
    entity->setLineWeight(OdDb::LineWeight(weight));
  else
    drop("lineweight not in the list of lineweights");
  const double scale = r.real(48, 1.0);
  if (scale > 0) entity->setLinetypeScale(scale);
  if (r.integer(60, 0) == 1) entity->setVisibility(false);
  // Transparency (440): the method in the high byte (0x01 by block, 0x02 by
  // alpha, then in the low byte); none given or 0 is by layer.
  if (const std::string_view* t = r.find(440)) {
    // Bit 0x2000000 is tested first, so 0x0200007F gives alpha 0x7F. A value with neither bit
    // keeps the default from setDatabaseDefaults.
    const long v = toInt(*t);
    if (v & 0x2000000)
      entity->setTransparency(OdCmTransparency::fromAlpha(OdUInt8(v & 255)));
    else if (v & 0x1000000)
      entity->setTransparency(OdCmTransparency(OdCmTransparency::kByBlock));
  }
}

// Must run before the entity is appended, since it sets the handle the next object takes. With
// group 5 missing or 0, the database picks the handle itself.
void FxDxfReader::requestHandle(const FxDxfGroups& r) {
  const OdUInt64 handle = FxDxfHandleValue(r.text(5));
  if (!handle) return;
  // The first record with a handle keeps it. Later records with the same handle get new ones from
  // the database and are counted.
  if (!m_usedHandles.insert(handle).second) {
    drop("duplicate handle (given a new one)");
    return;
  }
  m_db->setHandleOfNextObject(OdDbHandle(handle));
}

// Groups 1000 and above are read in record order, and each 1001 starts the list of one application
// (registered as it is met). Groups before the first 1001 are skipped. A list is set only when it
// holds more than its 1001 group.
void FxDxfReader::setExtendedData(OdDbObject* object, const FxDxfGroups& r) {
  OdResBufArray data;
  auto flush = [&]() {
    if (data.size() > 1) object->setXData(data);
    data.clear();
  };
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    const int code = r.groups[i].first;
    const std::string_view v = r.groups[i].second;
    if (code < 1000) continue;
    if (code == 1001) {
      flush();
      m_db->newRegApp(od(v));
      data.append(OdResBuf(code, od(v)));
      continue;
    }
    if (data.isEmpty()) continue;
    // Codes with no case below keep their value as text.
    OdResBuf::Value value = od(v);
    if (code >= 1010 && code <= 1013) {
      value = r.pointFrom(&i);
    } else if (code >= 1040 && code <= 1042) {
      value = toReal(v);
    } else if (code == 1070 || code == 1071) {
      value = OdInt32(toInt(v));
    }
    data.append(OdResBuf(code, value));
  }
  flush();
}

// Owner: the block definition being read, or paper space when group 67 is 1, or else model space.
OdDbObjectId FxDxfReader::place(OdDbEntity* entity, const FxDxfGroups& r) {
  OdDbObjectId ownerId = m_block;
  if (ownerId.isNull())
    ownerId = r.integer(67, 0) == 1 ? m_db->getPaperSpaceId() : m_db->getModelSpaceId();
  OdDbObjectPtr owner = ownerId.safeOpenObject(OdDb::kForWrite);
  requestHandle(r);
  const OdDbObjectId id = OdDbBlockTableRecord::cast(owner.get())->appendOdDbEntity(entity);
  // Extended data is set after the append, once the entity is resident in the database.
  setExtendedData(entity, r);
  markShown(r, id);
  return id;
}

// Records with no index (-1, outside ENTITIES and BLOCKS) are not counted. An index past the
// vectors is ignored.
void FxDxfReader::markShown(const FxDxfGroups& r, const OdDbObjectId& id) {
  if (r.index < 0) return;
  if (r.inEntities && std::size_t(r.index) < m_shown.size())
    m_shown[std::size_t(r.index)] = id;
  else if (!r.inEntities && std::size_t(r.index) < m_blockShown.size())
    m_blockShown[std::size_t(r.index)] = true;
}

// ---------------------------------------------------------------------------

void FxDxfReader::finish() {
  // The empty name closes the final record so it is still handled, and it opens no indexed record.
  shift(std::string_view());  // the last record, if the file ends inside one
  // A heavy polyline whose SEQEND never came is made from what was read.
  flushPolyline();
  // The drawing opens in its current UCS; axes that make none leave the world's.
  const OdGeVector3d normal = m_ucsX.crossProduct(m_ucsY);
  // X and Y that are zero or parallel give a zero normal: the UCS stays the world's and this is
  // counted.
  if (m_ucsX.isZeroLength() || m_ucsY.isZeroLength() || normal.isZeroLength()) {
    drop("$UCSXDIR and $UCSYDIR that make no UCS");
  } else if (m_ucsOrigin != OdGePoint3d() || m_ucsX != OdGeVector3d::kXAxis || m_ucsY != OdGeVector3d::kYAxis) {
    // Y is made again as normal × X, which squares it to X. X (1,0,0) with Y (1,1,0) gives normal
    // (0,0,1) and Y (0,1,0).
    const OdGeVector3d x = m_ucsX.normal();  // Y square to X in their plane
    m_db->setUCS(m_ucsOrigin, x, normal.normal().crossProduct(x));
  }
  if (!m_currentLayer.empty()) {
    // A layer() that throws OdError leaves the current layer as it was.
    try {
      m_db->setCLAYER(layer(m_currentLayer));
    } catch (const OdError&) {
      drop("$CLAYER that names no layer");
    }
  }
  m_report->entityRecords = m_entityCount;
  // Every indexed record is either listed as an entity or counted as skipped under its name, so
  // the two together cover the section.
  for (std::size_t i = 0; i < m_shown.size(); ++i) {
    if (m_shown[i].isNull())
      ++m_report->skipped[m_entityNames[i]];
    else
      m_report->entities.push_back(m_shown[i]);
  }
  for (std::size_t i = 0; i < m_blockShown.size(); ++i)
    if (!m_blockShown[i]) ++m_report->skippedInBlocks[m_blockEntityNames[i]];
  if (!m_undefinedBlocks.empty()) drop("block referenced but not defined (left empty)", int(m_undefinedBlocks.size()));
  for (const auto& unlinked : m_imagesByDefinition) drop("IMAGE without its definition", int(unlinked.second.size()));
  // The links come last because the records they name (styles, definitions, dictionaries) may come
  // after the objects that name them.
  linkDimIds();
  linkTableStyles();
  linkMlineStyles();
  linkUnderlays();
}

// ---------------------------------------------------------------------------

namespace {

// The groups of the scan as the lines of a text file, for dxflib's reading
// of a stream: it reads them as it reads a file (its own state kept as
// then), without a copy of the file.
class GroupLines : public std::streambuf {
 public:
  // Keeps a reference, not a copy: the scan's groups must outlive the stream.
  explicit GroupLines(const std::vector<FxDxfGroup>& groups) : m_groups(groups) {}

 protected:
  // Each group is served as four pieces in turn: the code's digits, a line end, the value's bytes
  // and a line end. An empty value gives an empty piece, which is skipped, so the line ends stay
  // in place.
  int_type underflow() override {
    for (;;) {
      if (m_at == m_groups.size()) return traits_type::eof();
      const FxDxfGroup& g = m_groups[m_at];
      char* begin = &m_lineEnd;
      std::size_t size = 1;
      switch (m_part++) {
        case 0: {
          const std::string code = std::to_string(g.code);
          size = code.copy(m_code, sizeof m_code);
          begin = m_code;
          break;
        }
        case 2:
          // The get area is only read from, so the file's bytes are served where they lie.
          begin = const_cast<char*>(g.data);  // only read
          size = g.size;
          break;
        case 3:
          m_part = 0;
          ++m_at;
          break;
      }
      if (size == 0) continue;
      // The piece becomes the get area, and its first byte is returned as the next character.
      setg(begin, begin, begin + size);
      return traits_type::to_int_type(*begin);
    }
  }

 private:
  const std::vector<FxDxfGroup>& m_groups;
  std::size_t m_at = 0;
  int m_part = 0;  // code, line end, value, line end
  char m_code[8];
  char m_lineEnd = '\n';
};

// The C locale while dxflib reads (as its reading of a file sets it): the
// numbers of the file have a point whatever the user's locale.
struct CLocale {
  // The old global locale is put back when this object is destroyed, also when an exception leaves
  // the try block.
  std::locale before = std::locale::global(std::locale::classic());
  ~CLocale() { std::locale::global(before); }
};

}  // namespace

FxDxfReport FxReadDxfBytes(std::string_view file, OdDbDatabase* db, const FxDxfProgress& progress) {
  FxDxfReport report;
  // Some writers begin with a UTF-8 byte order mark.
  const std::string_view bytes = file.substr(file.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0);
  // A scan that fails returns its error before any object is made.
  const FxDxfScan scan = FxScanDxf(bytes);
  if (!scan.ok()) {
    report.error = scan.error;
    return report;
  }
  for (const auto& cut : scan.cut) report.dropped[cut.first] += cut.second;
  FxDxfReader reader(db, &report, scan.handleSeed);
  try {
    const CLocale locale;
    DL_Dxf dxf;
    {
      std::istringstream nothing;  // dxflib sets out as for a new file
      dxf.in(nothing, &reader);
    }
    GroupLines lines(scan.groups);
    std::istream stream(&lines);
    // The reader takes each group before dxflib reads it from the stream. On a group 0 the record
    // is thus closed in the reader before dxflib reports it. One readDxfGroups call reads one
    // group, so the stream and the loop move in step.
    for (std::size_t i = 0; i < scan.groups.size(); ++i) {
      const FxDxfGroup& g = scan.groups[i];
      reader.group(g.code, g.value());
      dxf.readDxfGroups(stream, &reader);
      // Progress is reported every 65536 groups, at the byte offset of the group's value.
      if (progress && (i & 0xFFFF) == 0) progress(std::size_t(g.data - bytes.data()), bytes.size());
    }
  } catch (const OdError&) {
    report.stopped = "the drawing refused an object";
  } catch (const std::exception& e) {
    report.stopped = std::string("the reader stopped: ") + e.what();
  }
  // Runs after an exception as well, so records read before the stop are still counted and linked.
  reader.finish();
  if (progress) progress(bytes.size(), bytes.size());
  // A message from an exception is kept; otherwise a missing EOF, and then a count of ENTITIES
  // records that differs from the scan, are reported.
  if (report.stopped.empty() && !reader.sawEndOfFile())
    report.stopped = "the reader stopped before the end of the file";
  if (std::size_t(report.entityRecords) != scan.entities.size() && report.stopped.empty())
    report.stopped = "the reader saw " + std::to_string(report.entityRecords) + " of the " +
                     std::to_string(scan.entities.size()) + " records of ENTITIES";
  return report;
}

FxDxfReport FxReadDxfFile(const QString& path, OdDbDatabase* db, const FxDxfProgress& progress) {
  QFile file(path);
  if (!file.exists()) {
    FxDxfReport report;
    report.error = "no such file";
    return report;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    FxDxfReport report;
    report.error = "cannot open it: " + file.errorString().toStdString();
    return report;
  }
  // The bytes stay alive for the whole FxReadDxfBytes call that reads them.
  const QByteArray bytes = file.readAll();
  return FxReadDxfBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())), db, progress);
}
