#include "FxDxfReader.h"

#include "DxfScan.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryFile>

#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const double kDegree = OdaPI / 180.0;

std::string upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// Text of the file: UTF-8 from AutoCAD 2007 on, a single-byte code page
// before; \U+XXXX escapes are the characters they name.
OdString od(const std::string& bytes) {
  QString s = QString::fromUtf8(bytes.data(), int(bytes.size()));
  if (s.contains(QChar::ReplacementCharacter)) s = QString::fromLatin1(bytes.data(), int(bytes.size()));
  if (s.contains(QLatin1String("\\U+"))) {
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

double toReal(const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return std::isfinite(v) ? v : 0.0;
}

// The angle brought into [0, 2 pi).
double inTurn(double radians) {
  if (!std::isfinite(radians)) return 0.0;
  double a = std::fmod(radians, Oda2PI);
  if (a < 0) a += Oda2PI;
  return a < Oda2PI ? a : 0.0;
}

int toInt(const std::string& s) {
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  return int(std::max<long long>(INT32_MIN, std::min<long long>(INT32_MAX, v)));
}

// Object coordinates of the normal's plane to world coordinates.
OdGePoint3d wcs(const OdGePoint3d& p, const OdGeVector3d& normal) {
  if (normal.isEqualTo(OdGeVector3d::kZAxis)) return p;
  OdGePoint3d q = p;
  return q.transformBy(OdGeMatrix3d::planeToWorld(normal));
}

OdCmColor colorOf(const FxDxfGroups& r) {
  if (const std::string* rgb = r.find(420)) {
    const long v = std::strtol(rgb->c_str(), nullptr, 10);
    return OdCmColor::fromRGB(OdUInt8((v >> 16) & 255), OdUInt8((v >> 8) & 255), OdUInt8(v & 255));
  }
  const int index = std::abs(r.integer(62, 256));
  return OdCmColor::fromIndex(OdInt16(index <= 257 ? index : 256));
}

// A cursor over the groups of a record that reads items in file order.
class GroupCursor {
 public:
  GroupCursor(const FxDxfGroups& r, std::size_t from = 0) : m_r(r), m_at(from) {}
  // Moves to the next group of the code before any group of `stop`; false
  // when there is none.
  bool next(int code, std::string* value, int stop = -1) {
    for (std::size_t i = m_at; i < m_r.groups.size(); ++i) {
      if (m_r.groups[i].first == stop) return false;
      if (m_r.groups[i].first == code) {
        *value = m_r.groups[i].second;
        m_at = i + 1;
        return true;
      }
    }
    return false;
  }
  double real(int code, int stop = -1) {
    std::string v;
    return next(code, &v, stop) ? toReal(v) : 0.0;
  }
  int integer(int code, int stop = -1) {
    std::string v;
    return next(code, &v, stop) ? toInt(v) : 0;
  }
  // The group right here, if it has the code.
  bool peek(int code) const { return m_at < m_r.groups.size() && m_r.groups[m_at].first == code; }
  std::size_t position() const { return m_at; }

 private:
  const FxDxfGroups& m_r;
  std::size_t m_at;
};

// A ray or construction line: its base point and direction (X when the
// file's is no direction).
template <class T, class Data>
OdSmartPtr<T> unbounded(const Data& data) {
  OdSmartPtr<T> e = T::createObject();
  e->setBasePoint(OdGePoint3d(data.bx, data.by, data.bz));
  const OdGeVector3d dir(data.dx, data.dy, data.dz);
  e->setUnitDir(dir.length() > 1e-12 ? dir.normal() : OdGeVector3d::kXAxis);
  return e;
}

// A dimension about a centre (15) between two extension points (13, 14),
// its arc through 10: the 3-point angular and the arc-length dimension.
template <class T>
OdSmartPtr<T> centred(const FxDxfGroups& r) {
  OdSmartPtr<T> d = T::createObject();
  d->setXLine1Point(r.point(13));
  d->setXLine2Point(r.point(14));
  d->setCenterPoint(r.point(15));
  d->setArcPoint(r.point(10));
  return d;
}

enum class DimVarSet { kSet, kUnknown, kRefused };

// A dimension variable by its DXF group code (the code a DIMSTYLE record
// and a dimension's DSTYLE overrides give it) on a style record, a
// dimension or a leader. Handles and block names (340-347, 5-7) are set
// once the tables and blocks are read, elsewhere.
template <class T>
DimVarSet setDimVar(T* o, int code, const std::string& v) {
  constexpr DimVarSet kSet = DimVarSet::kSet;
  const double real = toReal(v);
  const int integer = toInt(v);
  const OdInt16 i16 = OdInt16(std::clamp(integer, -32768, 32767));
  switch (code) {
    case 3: o->setDimpost(od(v)); return kSet;
    case 4: o->setDimapost(od(v)); return kSet;
    case 40: o->setDimscale(real); return kSet;
    case 41: o->setDimasz(real); return kSet;
    case 42: o->setDimexo(real); return kSet;
    case 43: o->setDimdli(real); return kSet;
    case 44: o->setDimexe(real); return kSet;
    case 45: o->setDimrnd(real); return kSet;
    case 46: o->setDimdle(real); return kSet;
    case 47: o->setDimtp(real); return kSet;
    case 48: o->setDimtm(real); return kSet;
    case 49: o->setDimfxl(real); return kSet;
    case 50: o->setDimjogang(real * kDegree); return kSet;
    case 69: o->setDimtfill(i16); return kSet;
    case 71: o->setDimtol(integer != 0); return kSet;
    case 72: o->setDimlim(integer != 0); return kSet;
    case 73: o->setDimtih(integer != 0); return kSet;
    case 74: o->setDimtoh(integer != 0); return kSet;
    case 75: o->setDimse1(integer != 0); return kSet;
    case 76: o->setDimse2(integer != 0); return kSet;
    case 77: o->setDimtad(i16); return kSet;
    case 78: o->setDimzin(i16); return kSet;
    case 79: o->setDimazin(i16); return kSet;
    case 90: o->setDimarcsym(i16); return kSet;
    case 140: o->setDimtxt(real); return kSet;
    case 141: o->setDimcen(real); return kSet;
    case 142: o->setDimtsz(real); return kSet;
    case 143: o->setDimaltf(real); return kSet;
    case 144: o->setDimlfac(real); return kSet;
    case 145: o->setDimtvp(real); return kSet;
    case 146: o->setDimtfac(real); return kSet;
    case 147: o->setDimgap(real); return kSet;
    case 148: o->setDimaltrnd(real); return kSet;
    case 170: o->setDimalt(integer != 0); return kSet;
    case 171: o->setDimaltd(i16); return kSet;
    case 172: o->setDimtofl(integer != 0); return kSet;
    case 173: o->setDimsah(integer != 0); return kSet;
    case 174: o->setDimtix(integer != 0); return kSet;
    case 175: o->setDimsoxd(integer != 0); return kSet;
    case 70:
    case 176:
    case 177:
    case 178: {
      if (integer < 0 || integer > 257) return DimVarSet::kRefused;
      const OdCmColor color = OdCmColor::fromIndex(i16);
      if (code == 70) o->setDimtfillclr(color);
      else if (code == 176) o->setDimclrd(color);
      else if (code == 177) o->setDimclre(color);
      else o->setDimclrt(color);
      return kSet;
    }
    case 179: o->setDimadec(i16); return kSet;
    case 271: o->setDimdec(i16); return kSet;
    case 272: o->setDimtdec(i16); return kSet;
    case 273: o->setDimaltu(i16); return kSet;
    case 274: o->setDimalttd(i16); return kSet;
    case 275: o->setDimaunit(i16); return kSet;
    case 276: o->setDimfrac(i16); return kSet;
    case 277: o->setDimlunit(i16); return kSet;
    case 278: o->setDimdsep(i16); return kSet;
    case 279: o->setDimtmove(i16); return kSet;
    case 280: o->setDimjust(i16); return kSet;
    case 281: o->setDimsd1(integer != 0); return kSet;
    case 282: o->setDimsd2(integer != 0); return kSet;
    case 283: o->setDimtolj(i16); return kSet;
    case 284: o->setDimtzin(i16); return kSet;
    case 285: o->setDimaltz(i16); return kSet;
    case 286: o->setDimalttz(i16); return kSet;
    case 288: o->setDimupt(integer != 0); return kSet;
    case 289: o->setDimatfit(i16); return kSet;
    case 290: o->setDimfxlon(integer != 0); return kSet;
    case 371:
    case 372:
      if (!OdDb::isValidLineWeight(integer)) return DimVarSet::kRefused;
      if (code == 371) o->setDimlwd(OdDb::LineWeight(integer));
      else o->setDimlwe(OdDb::LineWeight(integer));
      return kSet;
    default: return DimVarSet::kUnknown;
  }
}

// The variables named by a handle or a block's name.
bool isDimIdCode(int code) { return (code >= 340 && code <= 347) || (code >= 5 && code <= 7); }

template <class T>
void setDimId(T* o, int code, const OdDbObjectId& id) {
  switch (code) {
    case 340: o->setDimtxsty(id); break;
    case 341: o->setDimldrblk(id); break;
    case 5:
    case 342: o->setDimblk(id); break;
    case 6:
    case 343: o->setDimblk1(id); break;
    case 7:
    case 344: o->setDimblk2(id); break;
    case 345: o->setDimltype(id); break;
    case 346: o->setDimltex1(id); break;
    case 347: o->setDimltex2(id); break;
    default: break;
  }
}

OdDbSymbolTableRecord* newLayer() { return OdDbLayerTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newLinetype() { return OdDbLinetypeTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newTextStyle() { return OdDbTextStyleTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newDimStyle() { return OdDbDimStyleTableRecord::createObject().detach(); }

}  // namespace

// ---------------------------------------------------------------------------
// The groups of a record

const std::string* FxDxfGroups::find(int code) const {
  for (const auto& g : groups)
    if (g.first == code) return &g.second;
  return nullptr;
}
std::string FxDxfGroups::text(int code, const std::string& otherwise) const {
  const std::string* v = find(code);
  return v ? *v : otherwise;
}
double FxDxfGroups::real(int code, double otherwise) const {
  const std::string* v = find(code);
  return v ? toReal(*v) : otherwise;
}
int FxDxfGroups::integer(int code, int otherwise) const {
  const std::string* v = find(code);
  return v ? toInt(*v) : otherwise;
}
OdGePoint3d FxDxfGroups::point(int code, const OdGePoint3d& otherwise) const {
  if (!find(code)) return otherwise;
  return OdGePoint3d(real(code), real(code + 10), real(code + 20));
}
OdGeVector3d FxDxfGroups::normal() const {
  const OdGeVector3d n(real(210, 0), real(220, 0), real(230, 1));
  return n.length() > 1e-12 ? n.normal() : OdGeVector3d::kZAxis;
}

// ---------------------------------------------------------------------------
// Records and sections

FxDxfReader::FxDxfReader(OdDbDatabase* db, FxDxfReport* report, OdUInt64 handleSeed) : m_db(db), m_report(report) {
  m_db->setHANDSEED(OdDbHandle(handleSeed));
  // Paper space and the view tables take their handles now, above the file's.
  m_db->getPaperSpaceId();
  m_db->getDimStyleStandardId();
}

bool FxDxfReader::entityRecord(const std::string& name) const {
  if (m_section == "ENTITIES") return name != "VERTEX" && name != "SEQEND" && name != "ENDSEC";
  if (m_section == "BLOCKS")
    return name != "BLOCK" && name != "ENDBLK" && name != "VERTEX" && name != "SEQEND" && name != "ENDSEC";
  return false;
}

void FxDxfReader::processCodeValuePair(unsigned int code, const std::string& value) {
  if (code != 0) {
    if (m_expectSectionName && code == 2) {
      m_section = value;
      m_expectSectionName = false;
    }
    m_current.groups.emplace_back(int(code), value);
    return;
  }
  shift(value);
}

void FxDxfReader::shift(const std::string& name) {
  m_closing = std::move(m_current);
  m_current = FxDxfGroups();
  m_current.name = name;
  if (m_polyline && m_closing.name == "VERTEX") m_vertices.push_back(m_closing);
  // Kinds dxflib does not report but the drawing holds.
  if (m_closing.name == "ATTDEF" && (m_closing.inEntities || m_block.isValid())) addAttributeDefinition(m_closing);
  if (m_closing.name == "ATTRIB") addAttribute(m_closing);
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
  if (m_section == "TABLES") {
    if (m_closing.name == "STYLE" || m_closing.name == "LTYPE" || m_closing.name == "BLOCK_RECORD")
      if (const OdUInt64 handle = FxDxfHandleValue(m_closing.text(5)))
        m_tableRecords[handle] = {m_closing.name, m_closing.text(2)};
    if (m_closing.name == "DIMSTYLE") readDimStyle(m_closing);
  }
  if (m_closing.name == "DICTIONARY") readDictionary(m_closing);
  if (m_closing.name == "MLINESTYLE" || m_closing.name == "PDFDEFINITION" || m_closing.name == "DGNDEFINITION")
    if (const OdUInt64 handle = FxDxfHandleValue(m_closing.text(5))) m_objects[handle] = m_closing;
  if (name == "SECTION") {
    m_expectSectionName = true;
  } else if (name == "ENDSEC") {
    m_section.clear();
  } else if (name == "EOF") {
    m_sawEof = true;
  } else if (!name.empty() && entityRecord(name)) {
    m_current.inEntities = m_section == "ENTITIES";
    if (m_current.inEntities) {
      m_current.index = m_entityCount++;
      m_entityNames.push_back(name);
      m_shown.emplace_back();
    } else {
      m_current.index = m_blockEntityCount++;
      m_blockEntityNames.push_back(name);
      m_blockShown.push_back(false);
    }
  }
}

void FxDxfReader::drop(const std::string& what, int count) { m_report->dropped[what] += count; }

// ---------------------------------------------------------------------------
// Header

void FxDxfReader::setVariableInt(const std::string& key, int value, int) {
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
  if (!std::isfinite(value)) return;
  if (key == "$ANGBASE") m_db->setANGBASE(value * kDegree);
  else if (key == "$LTSCALE" && value > 0) m_db->setLTSCALE(value);
  else if (key == "$CELTSCALE" && value > 0) m_db->setCELTSCALE(value);
}

void FxDxfReader::setVariableString(const std::string& key, const std::string& value, int) {
  if (key == "$CLAYER") m_currentLayer = value;
}

// ---------------------------------------------------------------------------
// Tables

OdDbObjectId FxDxfReader::findOrMake(std::map<std::string, OdDbObjectId>& cache, const OdDbObjectId& table,
                                     const std::string& name, OdDbSymbolTableRecord* (*make)()) {
  const std::string key = upper(name);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  OdDbObjectId id;
  {
    OdDbObjectPtr tableObject = table.safeOpenObject();
    id = OdDbSymbolTable::cast(tableObject.get())->getAt(od(name));
  }
  if (id.isNull()) {
    OdDbSymbolTableRecordPtr record(make(), kOdRxObjAttach);
    record->setName(od(name));
    id = odAddRecord(table, record.get());
    m_report->records.push_back(id);
  }
  cache[key] = id;
  return id;
}

OdDbObjectId FxDxfReader::layer(const std::string& name) {
  if (name.empty()) return m_db->getLayerZeroId();
  return findOrMake(m_layers, m_db->getLayerTableId(), name, newLayer);
}

OdDbObjectId FxDxfReader::linetype(const std::string& name) {
  if (name.empty()) return OdDbObjectId();
  return findOrMake(m_linetypes, m_db->getLinetypeTableId(), name, newLinetype);
}

OdDbObjectId FxDxfReader::textStyle(const std::string& name) {
  if (name.empty()) return m_db->getTextStyleStandardId();
  return findOrMake(m_styles, m_db->getTextStyleTableId(), name, newTextStyle);
}

OdDbObjectId FxDxfReader::dimStyle(const std::string& name) {
  if (name.empty()) return m_db->getDimStyleStandardId();
  return findOrMake(m_dimStyles, m_db->getDimStyleTableId(), name, newDimStyle);
}

void FxDxfReader::addLayer(const DL_LayerData& data) {
  const FxDxfGroups& r = closing();
  const OdDbObjectId id = layer(data.name);
  if (const OdUInt64 handle = FxDxfHandleValue(r.text(5))) m_layersByHandle[handle] = id;
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  OdDbLayerTableRecordPtr record = OdDbLayerTableRecord::cast(object.get());
  OdCmColor color = colorOf(r);
  if (color.isByLayer() || color.isByBlock()) color = OdCmColor::fromIndex(7);
  record->setColor(color);
  record->setIsOff(r.integer(62, 7) < 0 || data.off);
  record->setIsFrozen((data.flags & 1) != 0);
  record->setIsLocked((data.flags & 4) != 0);
  record->setIsPlottable(r.integer(290, 1) != 0);
  const int weight = r.integer(370, OdDb::kLnWtByLwDefault);
  if (OdDb::isValidLineWeight(weight) && weight != OdDb::kLnWtByLayer && weight != OdDb::kLnWtByBlock)
    record->setLineWeight(OdDb::LineWeight(weight));
  const std::string type = r.text(6);
  record->setLinetypeObjectId(type.empty() || upper(type) == "BYLAYER" || upper(type) == "BYBLOCK"
                                  ? m_db->getLinetypeContinuousId()
                                  : linetype(type));
}

void FxDxfReader::addLinetype(const DL_LinetypeData& data) {
  const std::string key = upper(data.name);
  if (key.empty()) return;
  const OdDbObjectId id = linetype(data.name);
  if (key == "BYLAYER" || key == "BYBLOCK") return;
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  OdDbLinetypeTableRecordPtr record = OdDbLinetypeTableRecord::cast(object.get());
  record->setComments(od(data.description));
  if (std::isfinite(data.patternLength)) record->setPatternLength(data.patternLength);
}

void FxDxfReader::addTextStyle(const DL_StyleData& data) {
  // Shape files are styles without a name.
  if (data.name.empty() || (data.flags & 1)) return;
  const FxDxfGroups& r = closing();
  const OdDbObjectId id = textStyle(data.name);
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::cast(object.get());
  if (data.fixedTextHeight >= 0) style->setTextSize(data.fixedTextHeight);
  if (data.widthFactor > 0) style->setXScale(data.widthFactor);
  style->setObliquingAngle(r.real(50) * kDegree);
  style->setIsBackwards((data.textGenerationFlags & 2) != 0);
  style->setIsUpsideDown((data.textGenerationFlags & 4) != 0);
  style->setIsVertical((data.flags & 4) != 0);
  style->setFileName(od(data.primaryFontFile));
  style->setBigFontFileName(od(data.bigFontFile));
  // The typeface of a TrueType font is in the extended data of ACAD.
  for (std::size_t i = 0; i + 1 < r.groups.size(); ++i)
    if (r.groups[i].first == 1001 && r.groups[i].second == "ACAD" && r.groups[i + 1].first == 1000) {
      const long flags = r.integer(1071, 0);
      style->setFont(od(r.groups[i + 1].second), (flags & 0x2000000) != 0, (flags & 0x1000000) != 0, 0, 34);
      break;
    }
}

void FxDxfReader::addBlock(const DL_BlockData& data) {
  flushPolyline();
  const std::string key = upper(data.name);
  m_undefinedBlocks.erase(key);
  if (key == "*MODEL_SPACE") {
    m_block = m_db->getModelSpaceId();
    return;
  }
  if (key == "*PAPER_SPACE") {
    m_block = m_db->getPaperSpaceId();
    return;
  }
  {
    OdDbObjectPtr table = m_db->getBlockTableId().safeOpenObject();
    m_block = OdDbSymbolTable::cast(table.get())->getAt(od(data.name));
  }
  if (m_block.isNull()) {
    OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::createObject();
    block->setName(od(data.name));
    const std::string path = closing().text(1);
    if ((data.flags & 4) && !path.empty()) block->setPathName(od(path));
    m_block = odAddRecord(m_db->getBlockTableId(), block.get());
  }
}

void FxDxfReader::endBlock() {
  flushPolyline();
  m_block = OdDbObjectId();
}

// ---------------------------------------------------------------------------
// What every entity carries

void FxDxfReader::setCommon(OdDbEntity* entity, const FxDxfGroups& r) {
  entity->setDatabaseDefaults(m_db);
  entity->setLayer(layer(r.text(8, "0")), true, true);
  const std::string type = r.text(6);
  const std::string key = upper(type);
  if (key.empty() || key == "BYLAYER")
    entity->setLinetype(m_db->getLinetypeByLayerId());
  else if (key == "BYBLOCK")
    entity->setLinetype(m_db->getLinetypeByBlockId());
  else
    entity->setLinetype(linetype(type));
  entity->setColor(colorOf(r));
  const int weight = r.integer(370, OdDb::kLnWtByLayer);
  if (OdDb::isValidLineWeight(weight))
    entity->setLineWeight(OdDb::LineWeight(weight));
  else
    drop("lineweight not in the list of lineweights");
  const double scale = r.real(48, 1.0);
  if (scale > 0) entity->setLinetypeScale(scale);
  if (r.integer(60, 0) == 1) entity->setVisibility(false);
  if (const std::string* t = r.find(440)) {
    const long v = std::strtol(t->c_str(), nullptr, 10);
    if (v & 0x2000000) entity->setTransparency(OdCmTransparency::fromAlpha(OdUInt8(v & 255)));
  }
}

void FxDxfReader::requestHandle(const FxDxfGroups& r) {
  const OdUInt64 handle = FxDxfHandleValue(r.text(5));
  if (!handle) return;
  if (m_usedHandles.count(handle)) {
    drop("duplicate handle (given a new one)");
    return;
  }
  m_usedHandles[handle] = true;
  m_db->setHandleOfNextObject(OdDbHandle(handle));
}

void FxDxfReader::setExtendedData(OdDbObject* object, const FxDxfGroups& r) {
  OdResBufArray data;
  auto flush = [&]() {
    if (data.size() > 1) object->setXData(data);
    data.clear();
  };
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    const int code = r.groups[i].first;
    const std::string& v = r.groups[i].second;
    if (code < 1000) continue;
    if (code == 1001) {
      flush();
      m_db->newRegApp(od(v));
      data.append(OdResBuf(code, od(v)));
      continue;
    }
    if (data.isEmpty()) continue;
    OdResBuf::Value value = od(v);
    if (code >= 1010 && code <= 1013) {
      const double x = toReal(v);
      double y = 0, z = 0;
      if (i + 1 < r.groups.size() && r.groups[i + 1].first == code + 10) y = toReal(r.groups[++i].second);
      if (i + 1 < r.groups.size() && r.groups[i + 1].first == code + 20) z = toReal(r.groups[++i].second);
      value = OdGePoint3d(x, y, z);
    } else if (code >= 1040 && code <= 1042) {
      value = toReal(v);
    } else if (code == 1070 || code == 1071) {
      value = OdInt32(toInt(v));
    }
    data.append(OdResBuf(code, value));
  }
  flush();
}

OdDbObjectId FxDxfReader::place(OdDbEntity* entity, const FxDxfGroups& r) {
  OdDbObjectId ownerId = m_block;
  if (ownerId.isNull())
    ownerId = r.integer(67, 0) == 1 ? m_db->getPaperSpaceId() : m_db->getModelSpaceId();
  OdDbObjectPtr owner = ownerId.safeOpenObject(OdDb::kForWrite);
  requestHandle(r);
  const OdDbObjectId id = OdDbBlockTableRecord::cast(owner.get())->appendOdDbEntity(entity);
  setExtendedData(entity, r);
  markShown(r, id);
  return id;
}

void FxDxfReader::markShown(const FxDxfGroups& r, const OdDbObjectId& id) {
  if (r.index < 0) return;
  if (r.inEntities && std::size_t(r.index) < m_shown.size())
    m_shown[std::size_t(r.index)] = id;
  else if (!r.inEntities && std::size_t(r.index) < m_blockShown.size())
    m_blockShown[std::size_t(r.index)] = true;
}

// ---------------------------------------------------------------------------
// Entities

void FxDxfReader::addPoint(const DL_PointData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbPointPtr e = OdDbPoint::createObject();
  setCommon(e.get(), r);
  e->setPosition(OdGePoint3d(data.x, data.y, data.z));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  e->setEcsRotation(r.real(50) * kDegree);
  place(e.get(), r);
}

void FxDxfReader::addLine(const DL_LineData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbLinePtr e = OdDbLine::createObject();
  setCommon(e.get(), r);
  e->setStartPoint(OdGePoint3d(data.x1, data.y1, data.z1));
  e->setEndPoint(OdGePoint3d(data.x2, data.y2, data.z2));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  place(e.get(), r);
}

void FxDxfReader::addXLine(const DL_XLineData& data) {
  flushPolyline();
  OdDbXlinePtr e = unbounded<OdDbXline>(data);
  setCommon(e.get(), closing());
  place(e.get(), closing());
}

void FxDxfReader::addRay(const DL_RayData& data) {
  flushPolyline();
  OdDbRayPtr e = unbounded<OdDbRay>(data);
  setCommon(e.get(), closing());
  place(e.get(), closing());
}

void FxDxfReader::addArc(const DL_ArcData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbArcPtr e = OdDbArc::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setCenter(wcs(OdGePoint3d(data.cx, data.cy, data.cz), n));
  e->setRadius(data.radius > 0 ? data.radius : 1e-9);
  e->setStartAngle(data.angle1 * kDegree);
  e->setEndAngle(data.angle2 * kDegree);
  e->setThickness(r.real(39));
  place(e.get(), r);
}

void FxDxfReader::addCircle(const DL_CircleData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbCirclePtr e = OdDbCircle::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setCenter(wcs(OdGePoint3d(data.cx, data.cy, data.cz), n));
  e->setRadius(data.radius > 0 ? data.radius : 1e-9);
  e->setThickness(r.real(39));
  place(e.get(), r);
}

// An ELLIPSE: centre (10), major axis (11), normal, axis ratio (40), and
// the start and end parameters (41, 42) of its arc: angles on the circle
// before it is scaled by the ratio, taken to the angles the drawing keeps.
// A ratio above 1 (written by some programs) is the same shape with the
// axes swapped: the major axis turned a quarter turn and scaled by the
// ratio, the ratio inverted, the parameters a quarter turn back.
void FxDxfReader::addEllipse(const DL_EllipseData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbEllipsePtr e = OdDbEllipse::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d normal = r.normal();
  OdGeVector3d major(data.mx, data.my, data.mz);
  double ratio = data.ratio > 0 && std::isfinite(data.ratio) ? data.ratio : 1.0;
  double start = r.real(41, 0.0), end = r.real(42, Oda2PI);
  if (ratio > 1) {
    major = normal.crossProduct(major) * ratio;
    ratio = 1 / ratio;
    start -= OdaPI / 2;
    end -= OdaPI / 2;
    drop("ELLIPSE axes as written (axis ratio above 1: swapped)");
  }
  const auto angleAt = [ratio](double param) { return inTurn(std::atan2(ratio * std::sin(param), std::cos(param))); };
  const double startAngle = angleAt(start);
  double endAngle = angleAt(end);
  // The whole ellipse from angle 0 ends a turn on.
  const bool whole = std::fabs(std::remainder(end - start, Oda2PI)) < 1e-12 && std::fabs(end - start) > 1e-12;
  if (whole && startAngle == 0.0) endAngle = Oda2PI;
  if (major.length() < 1e-12 ||
      e->set(OdGePoint3d(data.cx, data.cy, data.cz), normal, major, ratio, startAngle, endAngle) != eOk) {
    drop("ELLIPSE that makes no curve");
    return;
  }
  place(e.get(), r);
}

void FxDxfReader::addPolyline(const DL_PolylineData&) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  if (r.name == "LWPOLYLINE") {
    makeLightPolyline(r);
    return;
  }
  m_polyline = std::make_unique<FxDxfGroups>(r);
  m_vertices.clear();
}

// The vertices are taken as their records close (dxflib reports no face records).
void FxDxfReader::addVertex(const DL_VertexData&) {}

void FxDxfReader::endSequence() { flushPolyline(); }

void FxDxfReader::flushPolyline() {
  if (!m_polyline) return;
  makeHeavyPolyline();
  m_polyline.reset();
  m_vertices.clear();
}

void FxDxfReader::makeLightPolyline(const FxDxfGroups& r) {
  OdDbPolylinePtr e = OdDbPolyline::createObject();
  setCommon(e.get(), r);
  unsigned int count = 0;
  bool widths = false;
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first != 10) continue;
    const double x = toReal(r.groups[i].second);
    double y = 0, start = 0, end = 0, bulge = 0;
    std::size_t k = i + 1;
    for (; k < r.groups.size() && r.groups[k].first != 10; ++k) {
      const int code = r.groups[k].first;
      if (code == 20) y = toReal(r.groups[k].second);
      else if (code == 40) start = toReal(r.groups[k].second), widths = true;
      else if (code == 41) end = toReal(r.groups[k].second), widths = true;
      else if (code == 42) bulge = toReal(r.groups[k].second);
      else if (code >= 1000 || code == 210) break;
    }
    e->addVertexAt(count++, OdGePoint2d(x, y), bulge, start, end);
    i = k - 1;
  }
  const int flags = r.integer(70);
  e->setClosed((flags & 1) != 0);
  e->setPlinegen((flags & 128) != 0);
  if (r.find(43) && !widths) e->setConstantWidth(r.real(43));
  e->setElevation(r.real(38));
  e->setThickness(r.real(39));
  e->setNormal(r.normal());
  place(e.get(), r);
}

void FxDxfReader::makeHeavyPolyline() {
  const FxDxfGroups& r = *m_polyline;
  const int flags = r.integer(70);
  if (flags & 64) {  // polyface mesh: vertices, then face records
    OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
    setCommon(mesh.get(), r);
    place(mesh.get(), r);
    for (const FxDxfGroups& v : m_vertices) {
      const int vflags = v.integer(70);
      if ((vflags & 64) != 0) {
        OdDbPolyFaceMeshVertexPtr vertex = OdDbPolyFaceMeshVertex::createObject();
        setCommon(vertex.get(), v);
        vertex->setPosition(v.point(10));
        requestHandle(v);
        mesh->appendVertex(vertex.get());
      } else {
        OdDbFaceRecordPtr face = OdDbFaceRecord::createObject();
        setCommon(face.get(), v);
        bool valid = true;
        for (int i = 0; i < 4; ++i) {
          const int index = v.integer(71 + i);
          valid = valid && std::abs(index) <= 32767 && face->setVertexAt(i, OdInt16(index)) == eOk;
        }
        requestHandle(v);
        if (!valid || mesh->appendFaceRecord(face.get()) != eOk) drop("POLYLINE face that names vertices the mesh has not");
      }
    }
    return;
  }
  if (flags & 16) {  // polygon mesh: M x N vertices
    const int m = r.integer(71), n = r.integer(72);
    OdGePoint3dArray grid;
    for (const FxDxfGroups& v : m_vertices)
      if ((v.integer(70) & 8) == 0) grid.append(v.point(10));
    if (m < 2 || n < 2 || m > 32767 || n > 32767 || grid.size() != unsigned(m) * unsigned(n)) {
      drop("POLYLINE mesh whose vertices do not fill its M x N grid");
      return;
    }
    OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
    setCommon(mesh.get(), r);
    place(mesh.get(), r);
    mesh->setGrid(OdInt16(m), OdInt16(n), grid);
    const int type = r.integer(75);
    if (type == 5 || type == 6 || type == 8)
      mesh->setPolyMeshType(type == 5 ? OdDb::kQuadSurfaceMesh : type == 6 ? OdDb::kCubicSurfaceMesh : OdDb::kBezierSurfaceMesh);
    if (flags & 1) mesh->makeMClosed();
    if (flags & 32) mesh->makeNClosed();
    if (r.find(73)) mesh->setMSurfaceDensity(OdInt16(std::max(0, std::min(200, r.integer(73)))));
    if (r.find(74)) mesh->setNSurfaceDensity(OdInt16(std::max(0, std::min(200, r.integer(74)))));
    return;
  }
  // A curve- or spline-fitted polyline keeps the file's vertices, the fit
  // ones (70: 1 curve fit, 8 spline fit) and the frame (16) alike.
  const int type = r.integer(75);
  if (flags & 8) {
    OdDb3dPolylinePtr e = OdDb3dPolyline::createObject();
    setCommon(e.get(), r);
    place(e.get(), r);
    if (flags & 1) e->makeClosed();
    for (const FxDxfGroups& v : m_vertices) {
      const int vflags = v.integer(70);
      OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
      setCommon(vertex.get(), v);
      vertex->setPosition(v.point(10));
      if (flags & 4)
        vertex->setVertexType(vflags & 16 ? OdDb::k3dControlVertex : vflags & 8 ? OdDb::k3dFitVertex : OdDb::k3dSimpleVertex);
      requestHandle(v);
      e->appendVertex(vertex.get());
    }
    if ((flags & 4) && (type == 5 || type == 6)) e->setPolyType(type == 5 ? OdDb::k3dQuadSplinePoly : OdDb::k3dCubicSplinePoly);
    return;
  }
  OdDb2dPolylinePtr e = OdDb2dPolyline::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d normal = r.normal();
  e->setNormal(normal);
  e->setElevation(r.real(30));
  e->setThickness(r.real(39));
  if (flags & 128) e->setLinetypeGenerationOn();
  place(e.get(), r);
  if (flags & 1) e->makeClosed();
  const double startWidth = r.real(40), endWidth = r.real(41);
  for (const FxDxfGroups& v : m_vertices) {
    const int vflags = v.integer(70);
    OdDb2dVertexPtr vertex = OdDb2dVertex::createObject();
    setCommon(vertex.get(), v);
    vertex->setPosition(v.point(10));
    vertex->setStartWidth(v.real(40, startWidth));
    vertex->setEndWidth(v.real(41, endWidth));
    vertex->setBulge(v.real(42));
    if (flags & 4)
      vertex->setVertexType(vflags & 16 ? OdDb::k2dSplineCtlVertex : vflags & 8 ? OdDb::k2dSplineFitVertex : OdDb::k2dVertex);
    else if (flags & 2)
      vertex->setVertexType(vflags & 1 ? OdDb::k2dCurveFitVertex : OdDb::k2dVertex);
    requestHandle(v);
    e->appendVertex(vertex.get());
  }
  if (flags & 4)
    e->setPolyType(type == 5 ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly);
  else if (flags & 2)
    e->setPolyType(OdDb::k2dFitCurvePoly);
}

void FxDxfReader::addSpline(const DL_SplineData&) {
  flushPolyline();
  makeSpline(closing());
}

void FxDxfReader::makeSpline(const FxDxfGroups& r) {
  OdGePoint3dArray control, fit;
  OdGeDoubleArray knots, weights;
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    const int code = r.groups[i].first;
    auto pointAt = [&](int xCode) {
      double y = 0, z = 0;
      if (i + 1 < r.groups.size() && r.groups[i + 1].first == xCode + 10) y = toReal(r.groups[++i].second);
      if (i + 1 < r.groups.size() && r.groups[i + 1].first == xCode + 20) z = toReal(r.groups[++i].second);
      return OdGePoint3d(toReal(r.groups[i].second), y, z);
    };
    if (code == 40) knots.append(toReal(r.groups[i].second));
    else if (code == 41) weights.append(toReal(r.groups[i].second));
    else if (code == 10) {
      const double x = toReal(r.groups[i].second);
      OdGePoint3d p = pointAt(10);
      p.x = x;
      control.append(p);
    } else if (code == 11) {
      const double x = toReal(r.groups[i].second);
      OdGePoint3d p = pointAt(11);
      p.x = x;
      fit.append(p);
    } else if (code >= 1000) {
      break;
    }
  }
  const int flags = r.integer(70);
  const int degree = r.integer(71, 3);
  OdDbSplinePtr e = OdDbSpline::createObject();
  setCommon(e.get(), r);
  OdResult made = eInvalidInput;
  if (!fit.isEmpty() && control.isEmpty()) {
    const OdGePoint3d s = r.point(12), t = r.point(13);
    made = e->setFitData(fit, degree, r.real(44, 1e-10), s.asVector(), t.asVector());
  } else {
    const bool rational = (flags & 4) != 0 && weights.size() == control.size();
    if (!rational) weights.clear();
    made = e->setNurbsData(degree, rational, (flags & 1) != 0, (flags & 2) != 0, control, knots, weights);
    if (made == eOk && !fit.isEmpty()) drop("SPLINE fit points beside control points");
  }
  if (made != eOk) {
    drop("SPLINE whose data makes no curve");
    return;
  }
  place(e.get(), r);
}

void FxDxfReader::addInsert(const DL_InsertData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  // Rows and columns make a multiple insert.
  const bool array = data.cols > 1 || data.rows > 1;
  OdDbBlockReferencePtr e;
  if (array) e = OdDbMInsertBlock::createObject();
  else e = OdDbBlockReference::createObject();
  setCommon(e.get(), r);
  OdDbObjectPtr table = m_db->getBlockTableId().safeOpenObject();
  OdDbObjectId block = OdDbSymbolTable::cast(table.get())->getAt(od(data.name));
  table = nullptr;
  if (block.isNull() && !data.name.empty()) {
    // A block defined further on (blocks may use each other in any order).
    OdDbBlockTableRecordPtr made = OdDbBlockTableRecord::createObject();
    made->setName(od(data.name));
    block = odAddRecord(m_db->getBlockTableId(), made.get());
    m_undefinedBlocks.insert(upper(data.name));
  }
  if (block.isNull()) drop("INSERT without a block name");
  else e->setBlockTableRecord(block);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setPosition(wcs(OdGePoint3d(data.ipx, data.ipy, data.ipz), n));
  const auto scale = [](double s) { return std::isfinite(s) && s != 0 ? s : 1.0; };
  e->setScaleFactors(OdGeScale3d(scale(r.real(41, 1)), scale(r.real(42, 1)), scale(r.real(43, 1))));
  e->setRotation(inTurn(data.angle * kDegree));
  if (array) {
    OdDbMInsertBlock* m = static_cast<OdDbMInsertBlock*>(e.get());
    const auto count = [&](int n) {
      if (n > 32767) drop("INSERT rows or columns above 32767 (cut to 32767)");
      return OdUInt16(std::clamp(n, 1, 32767));
    };
    m->setColumns(count(data.cols));
    m->setRows(count(data.rows));
    const auto spacing = [](double d) { return std::isfinite(d) ? d : 0.0; };
    m->setColumnSpacing(spacing(data.colSp));
    m->setRowSpacing(spacing(data.rowSp));
  }
  m_insert = place(e.get(), r);
  m_insertInEntities = r.inEntities;
  m_nextAttributeIndex = r.index + 1;
}

void FxDxfReader::addTrace(const DL_TraceData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbTracePtr e = OdDbTrace::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  for (int i = 0; i < 4; ++i) e->setPointAt(OdUInt16(i), wcs(OdGePoint3d(data.x[i], data.y[i], data.z[i]), n));
  e->setThickness(data.thickness);
  place(e.get(), r);
}

void FxDxfReader::addSolid(const DL_SolidData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbSolidPtr e = OdDbSolid::createObject();
  setCommon(e.get(), r);
  const OdGeVector3d n = r.normal();
  for (int i = 0; i < 4; ++i) e->setPointAt(OdUInt16(i), wcs(OdGePoint3d(data.x[i], data.y[i], data.z[i]), n));
  e->setThickness(data.thickness);
  place(e.get(), r);
}

void FxDxfReader::add3dFace(const DL_3dFaceData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbFacePtr e = OdDbFace::createObject();
  setCommon(e.get(), r);
  for (int i = 0; i < 4; ++i) e->setVertexAt(OdUInt16(i), OdGePoint3d(data.x[i], data.y[i], data.z[i]));
  const int hidden = r.integer(70);
  for (int i = 0; i < 4; ++i)
    if (hidden & (1 << i)) e->makeEdgeInvisibleAt(OdUInt16(i));
  place(e.get(), r);
}

namespace {
// TEXT, ATTRIB and ATTDEF share their text groups.
void setText(OdDbText* e, const FxDxfGroups& r, const OdDbObjectId& style) {
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setTextStyle(style);
  e->setTextString(od(r.text(1)));
  e->setHeight(r.real(40, 1) > 0 ? r.real(40, 1) : 1);
  if (r.real(41, 1) > 0) e->setWidthFactor(r.real(41, 1));
  e->setRotation(r.real(50) * kDegree);
  e->setOblique(r.real(51) * kDegree);
  e->setThickness(r.real(39));
  const int generation = r.integer(71);
  e->mirrorInX((generation & 2) != 0);
  e->mirrorInY((generation & 4) != 0);
  const int h = r.integer(72), v = r.integer(r.name == "TEXT" ? 73 : 74);
  e->setHorizontalMode(OdDb::TextHorzMode(h >= 0 && h <= 5 ? h : 0));
  e->setVerticalMode(OdDb::TextVertMode(v >= 0 && v <= 3 ? v : 0));
  e->setPosition(wcs(r.point(10), n));
  if (h != 0 || v != 0) e->setAlignmentPoint(wcs(r.point(11, r.point(10)), n));
}
}  // namespace

void FxDxfReader::addText(const DL_TextData&) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  if (r.name != "TEXT") return;  // attributes come here too: the reference cannot hold them
  OdDbTextPtr e = OdDbText::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  place(e.get(), r);
}

void FxDxfReader::addAttributeDefinition(const FxDxfGroups& r) {
  flushPolyline();
  OdDbAttributeDefinitionPtr e = OdDbAttributeDefinition::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  e->setTag(od(r.text(2, "TAG")));
  e->setPrompt(od(r.text(3)));
  const int flags = r.integer(70);
  e->setInvisible((flags & 1) != 0);
  e->setConstant((flags & 2) != 0);
  e->setVerifiable((flags & 4) != 0);
  e->setPreset((flags & 8) != 0);
  e->setLockPositionInBlock(r.integer(280) == 1);
  place(e.get(), r);
}

void FxDxfReader::addAttribute(const FxDxfGroups& r) {
  // Only right after its INSERT (or the INSERT's previous attribute);
  // elsewhere it stays counted as skipped.
  if (m_insert.isNull() || r.index != m_nextAttributeIndex || r.inEntities != m_insertInEntities) return;
  flushPolyline();
  OdDbAttributePtr e = OdDbAttribute::createObject();
  setCommon(e.get(), r);
  setText(e.get(), r, textStyle(r.text(7)));
  e->setTag(od(r.text(2, "TAG")));
  const int flags = r.integer(70);
  e->setInvisible((flags & 1) != 0);
  e->setConstant((flags & 2) != 0);
  OdDbObjectPtr owner = m_insert.openObject(OdDb::kForWrite);
  OdDbBlockReference* insert = OdDbBlockReference::cast(owner.get()).get();
  if (!insert) return;
  requestHandle(r);
  const OdDbObjectId id = insert->appendAttribute(e.get());
  setExtendedData(e.get(), r);
  ++m_nextAttributeIndex;
  markShown(r, id);
}

// An MTEXT: its groups up to an embedded object (101, R2018 on: column
// data that repeats codes of the text's own), its extended data after.
// The rotation is the direction (11) where the file has one, else 50 in
// degrees.
void FxDxfReader::addMText(const DL_MTextData&) {
  flushPolyline();
  const FxDxfGroups& whole = closing();
  FxDxfGroups r;
  r.name = whole.name;
  bool embedded = false;
  for (const auto& g : whole.groups) {
    if (g.first == 101) embedded = true;
    else if (g.first >= 1000) embedded = false;
    if (!embedded) r.groups.push_back(g);
  }
  OdDbMTextPtr e = OdDbMText::createObject();
  setCommon(e.get(), r);
  std::string contents;
  for (const auto& g : r.groups)
    if (g.first == 3) contents += g.second;
  contents += r.text(1);
  const OdGeVector3d n = r.normal();
  e->setNormal(n);
  e->setLocation(r.point(10));
  e->setTextStyle(textStyle(r.text(7)));
  e->setContents(od(contents));
  if (r.real(40) > 0) e->setTextHeight(r.real(40));
  if (r.real(41) >= 0) e->setWidth(r.real(41));
  const int attach = r.integer(71, 1);
  e->setAttachment(OdDbMText::AttachmentPoint(attach >= 1 && attach <= 9 ? attach : 1));
  const int flow = r.integer(72, 1);
  e->setFlowDirection(OdDbMText::FlowDirection(flow >= 1 && flow <= 5 ? flow : 1));
  e->setLineSpacingStyle(r.integer(73, 1) == 2 ? OdDb::kExactly : OdDb::kAtLeast);
  if (r.real(44) > 0) e->setLineSpacingFactor(r.real(44));
  const OdGeVector3d x = r.point(11).asVector().transformBy(OdGeMatrix3d::planeToWorld(n).inverse());
  if (r.find(11) && std::hypot(x.x, x.y) > 1e-12)
    e->setRotation(inTurn(std::atan2(x.y, x.x)));
  else
    e->setRotation(inTurn(r.real(50) * kDegree));
  if (r.integer(90) & 1) e->setBackgroundFill(true);
  place(e.get(), whole);
}

// ---------------------------------------------------------------------------
// Dimensions and leaders

void FxDxfReader::dimension(const FxDxfGroups& r, OdDbDimension* d) {
  setCommon(d, r);
  d->setDimensionStyle(dimStyle(r.text(3)));
  if (r.find(11)) d->setTextPosition(r.point(11));
  d->setTextRotation(r.real(53) * kDegree);
  d->setDimensionText(od(r.text(1)));
  readDimOverrides(d, place(d, r), r);
}

// A DIMSTYLE record: every variable its groups give (the first 70 is the
// record's flags, a later one the text fill colour; 5 to 7 name arrow
// blocks where the record's handle is 105), then the ones AutoCAD keeps in
// the record's extended data, each in an application of its own.
void FxDxfReader::readDimStyle(const FxDxfGroups& r) {
  const std::string name = r.text(2);
  if (name.empty()) return;
  const OdDbObjectId id = dimStyle(name);
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  OdDbDimStyleTableRecord* style = OdDbDimStyleTableRecord::cast(object.get()).get();
  if (!style) return;
  bool flags = true;
  const bool names = r.find(105) != nullptr;
  for (const auto& g : r.groups) {
    if (g.first >= 1000) break;
    if (g.first == 70 && flags) flags = false;
    else if (g.first != 5 || names) dimVar(style, id, g.first, g.second, "DIMSTYLE");
  }
  static const std::pair<const char*, int> kApplications[] = {
      {"ACAD_DSTYLE_DIM_LINETYPE", 345},    {"ACAD_DSTYLE_DIM_EXT1_LINETYPE", 346},
      {"ACAD_DSTYLE_DIM_EXT2_LINETYPE", 347}, {"ACAD_DSTYLE_DIMEXT_ENABLED", 290},
      {"ACAD_DSTYLE_DIMEXT_LENGTH", 49},
  };
  for (std::size_t i = 0; i + 2 < r.groups.size(); ++i) {
    if (r.groups[i].first != 1001 || r.groups[i + 1].first != 1070) continue;
    for (const auto& application : kApplications)
      if (r.groups[i].second == application.first) dimVar(style, id, application.second, r.groups[i + 2].second, "DIMSTYLE");
  }
}

// The overrides a dimension or leader keeps in its extended data: in the
// application ACAD, the list 1000 "DSTYLE", 1002 "{", pairs of the
// variable's group code (1070) and its value, 1002 "}".
template <class T>
void FxDxfReader::readDimOverrides(T* o, const OdDbObjectId& id, const FxDxfGroups& r) {
  const auto& g = r.groups;
  std::size_t i = 0;
  while (i < g.size() && !(g[i].first == 1001 && g[i].second == "ACAD")) ++i;
  for (++i; i + 1 < g.size() && g[i].first != 1001; ++i)
    if (g[i].first == 1000 && g[i].second == "DSTYLE" && g[i + 1].first == 1002 && g[i + 1].second == "{") break;
  if (i + 1 >= g.size() || g[i].first != 1000) return;
  for (i += 2; i + 1 < g.size() && g[i].first == 1070; i += 2)
    dimVar(o, id, toInt(g[i].second), g[i + 1].second, r.name.c_str());
}

template <class T>
void FxDxfReader::dimVar(T* o, const OdDbObjectId& id, int code, const std::string& value, const char* kind) {
  if (isDimIdCode(code)) {
    m_dimIds.push_back({id, code, value});
    return;
  }
  const DimVarSet set = setDimVar(o, code, value);
  // A record's other groups are no variables; an override always names one.
  if (set == DimVarSet::kRefused || (set == DimVarSet::kUnknown && std::string(kind) != "DIMSTYLE"))
    drop(std::string(kind) + " dimension variable " + std::to_string(code) +
         (set == DimVarSet::kRefused ? " out of range" : " the drawing does not hold"));
}

// The styles, arrow blocks and linetypes that dimension styles and
// overrides name: by the handles of the records of the tables (or, in old
// files, the arrow blocks by name), once every block is read.
void FxDxfReader::linkDimIds() {
  OdDbObjectId blocks = m_db->getBlockTableId();
  const auto block = [&](const std::string& name) {
    OdDbObjectPtr table = blocks.safeOpenObject();
    return OdDbSymbolTable::cast(table.get())->getAt(od(name));
  };
  for (const DimIdLink& link : m_dimIds) {
    OdDbObjectId id;
    const OdUInt64 handle = FxDxfHandleValue(link.value);
    const auto record = m_tableRecords.find(handle);
    const char* want = link.code == 340 ? "STYLE" : link.code <= 344 ? "BLOCK_RECORD" : "LTYPE";
    if (link.code <= 7) {
      if (!link.value.empty()) id = block(link.value);
    } else if (handle != 0 && record != m_tableRecords.end() && record->second.first == want) {
      const std::string& name = record->second.second;
      id = link.code == 340 ? textStyle(name) : link.code <= 344 ? block(name) : linetype(name);
    }
    const bool none = link.code <= 7 ? link.value.empty() : handle == 0;
    if (id.isNull() && !none) {
      drop("dimension variable " + std::to_string(link.code) + " naming what is not in the file");
      continue;
    }
    OdDbObjectPtr object = link.object.safeOpenObject(OdDb::kForWrite);
    if (OdDbDimStyleTableRecord* style = OdDbDimStyleTableRecord::cast(object.get()).get())
      setDimId(style, link.code, id);
    else if (OdDbDimension* dimension = OdDbDimension::cast(object.get()).get())
      setDimId(dimension, link.code, id);
    else if (OdDbLeader* leader = OdDbLeader::cast(object.get()).get())
      setDimId(leader, link.code, id);
  }
  m_dimIds.clear();
}

void FxDxfReader::addDimLinear(const DL_DimensionData&, const DL_DimLinearData& e) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbRotatedDimensionPtr d = OdDbRotatedDimension::createObject();
  d->setXLine1Point(OdGePoint3d(e.dpx1, e.dpy1, e.dpz1));
  d->setXLine2Point(OdGePoint3d(e.dpx2, e.dpy2, e.dpz2));
  d->setDimLinePoint(r.point(10));
  d->setRotation(r.real(50) * kDegree);
  d->setOblique(r.real(52) * kDegree);
  dimension(r, d.get());
}

void FxDxfReader::addDimAlign(const DL_DimensionData&, const DL_DimAlignedData& e) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbAlignedDimensionPtr d = OdDbAlignedDimension::createObject();
  d->setXLine1Point(OdGePoint3d(e.epx1, e.epy1, e.epz1));
  d->setXLine2Point(OdGePoint3d(e.epx2, e.epy2, e.epz2));
  d->setDimLinePoint(r.point(10));
  d->setOblique(r.real(52) * kDegree);
  dimension(r, d.get());
}

void FxDxfReader::addDimRadial(const DL_DimensionData&, const DL_DimRadialData& e) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbRadialDimensionPtr d = OdDbRadialDimension::createObject();
  d->setCenter(r.point(10));
  d->setChordPoint(OdGePoint3d(e.dpx, e.dpy, e.dpz));
  d->setLeaderLength(e.leader);
  dimension(r, d.get());
}

void FxDxfReader::addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData& e) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbDiametricDimensionPtr d = OdDbDiametricDimension::createObject();
  d->setFarChordPoint(r.point(10));
  d->setChordPoint(OdGePoint3d(e.dpx, e.dpy, e.dpz));
  d->setLeaderLength(e.leader);
  dimension(r, d.get());
}

void FxDxfReader::addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDb2LineAngularDimensionPtr d = OdDb2LineAngularDimension::createObject();
  d->setXLine1Start(r.point(13));
  d->setXLine1End(r.point(14));
  d->setXLine2Start(r.point(15));
  d->setXLine2End(r.point(10));
  d->setArcPoint(r.point(16));
  dimension(r, d.get());
}

void FxDxfReader::addDimAngular3P(const DL_DimensionData&, const DL_DimAngular3PData&) {
  flushPolyline();
  dimension(closing(), centred<OdDb3PointAngularDimension>(closing()).get());
}

void FxDxfReader::addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData& e) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbOrdinateDimensionPtr d = OdDbOrdinateDimension::createObject();
  d->setOrigin(r.point(10));
  d->setDefiningPoint(OdGePoint3d(e.dpx1, e.dpy1, e.dpz1));
  d->setLeaderEndPoint(OdGePoint3d(e.dpx2, e.dpy2, e.dpz2));
  if (e.xtype) d->useXAxis();
  else d->useYAxis();
  dimension(r, d.get());
}

void FxDxfReader::addArcDimension(const FxDxfGroups& r) {
  flushPolyline();
  dimension(r, centred<OdDbArcDimension>(r).get());
}

void FxDxfReader::addLeader(const DL_LeaderData& data) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbLeaderPtr e = OdDbLeader::createObject();
  setCommon(e.get(), r);
  e->setDimensionStyle(dimStyle(r.text(3)));
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first != 10) continue;
    double y = 0, z = 0;
    if (i + 1 < r.groups.size() && r.groups[i + 1].first == 20) y = toReal(r.groups[i + 1].second);
    if (i + 2 < r.groups.size() && r.groups[i + 2].first == 30) z = toReal(r.groups[i + 2].second);
    e->appendVertex(OdGePoint3d(toReal(r.groups[i].second), y, z));
  }
  if (data.leaderPathType == 1) e->setToSplineLeader();
  if (data.arrowHeadFlag == 0) e->disableArrowHead();
  else e->enableArrowHead();
  e->setHasHookLine(data.hooklineFlag == 1);
  e->setNormal(r.normal());
  readDimOverrides(e.get(), place(e.get(), r), r);
}

// ---------------------------------------------------------------------------
// Hatches and images

void FxDxfReader::addHatch(const DL_HatchData&) {
  flushPolyline();
  const FxDxfGroups& r = closing();
  OdDbHatchPtr e = OdDbHatch::createObject();
  setCommon(e.get(), r);
  e->setNormal(r.normal());
  e->setElevation(r.real(30));
  const std::string pattern = r.text(2, "SOLID");
  const int patternType = r.integer(76, 1);
  if (r.integer(70) == 1 || upper(pattern) == "SOLID") {
    e->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
  } else {
    e->setPattern(OdDbHatch::HatchPatternType(patternType >= 0 && patternType <= 2 ? patternType : 1), od(pattern));
    e->setPatternAngle(r.real(52) * kDegree);
    e->setPatternScale(r.real(41, 1) > 0 ? r.real(41, 1) : 1.0);
  }
  const int style = r.integer(75);
  e->setHatchStyle(OdDbHatch::HatchStyle(style >= 0 && style <= 2 ? style : 0));
  e->setAssociative(r.integer(71) == 1);
  if (r.integer(450) == 1) e->setHatchObjectType(OdDbHatch::kGradientObject);

  // The boundary: 91 loops, each a polyline or a list of edges.
  GroupCursor at(r);
  const int loops = at.integer(91);
  for (int loop = 0; loop < loops; ++loop) {
    const int type = at.integer(92, 75);
    if (type & 2) {
      const bool bulges = at.integer(72, 75) != 0;
      at.integer(73, 75);
      const int count = at.integer(93, 75);
      OdGePoint2dArray points;
      OdGeDoubleArray bulgeValues;
      for (int i = 0; i < count; ++i) {
        const double x = at.real(10, 75), y = at.real(20, 75);
        points.append(OdGePoint2d(x, y));
        bulgeValues.append(bulges && at.peek(42) ? at.real(42, 75) : 0.0);
      }
      e->appendLoop(type, points, bulgeValues);
    } else {
      const int count = at.integer(93, 75);
      OdDbHatchEdgeArray edges;
      for (int i = 0; i < count; ++i) {
        const int edge = at.integer(72, 75);
        if (edge == 1) {
          const double x1 = at.real(10, 75), y1 = at.real(20, 75), x2 = at.real(11, 75), y2 = at.real(21, 75);
          edges.append(OdDbHatchEdge::line(OdGePoint2d(x1, y1), OdGePoint2d(x2, y2)));
        } else if (edge == 2) {
          const double x = at.real(10, 75), y = at.real(20, 75), radius = at.real(40, 75);
          const double a1 = at.real(50, 75), a2 = at.real(51, 75);
          const bool ccw = at.integer(73, 75) != 0;
          edges.append(OdDbHatchEdge::arc(OdGePoint2d(x, y), radius, (ccw ? a1 : -a1) * kDegree,
                                          (ccw ? a2 : -a2) * kDegree, ccw));
        } else if (edge == 3) {
          // An elliptic edge: its chord from start to end.
          const double x = at.real(10, 75), y = at.real(20, 75), mx = at.real(11, 75), my = at.real(21, 75);
          const double ratio = at.real(40, 75), a1 = at.real(50, 75) * kDegree, a2 = at.real(51, 75) * kDegree;
          at.integer(73, 75);
          const OdGeVector2d major(mx, my), minor = OdGeVector2d(-my, mx) * ratio;
          const OdGePoint2d c(x, y);
          edges.append(OdDbHatchEdge::line(c + major * std::cos(a1) + minor * std::sin(a1),
                                           c + major * std::cos(a2) + minor * std::sin(a2)));
          drop("HATCH elliptic edge (kept as its chord)");
        } else if (edge == 4) {
          // A spline edge: from its first to its last control point.
          at.integer(94, 75);
          at.integer(73, 75);
          at.integer(74, 75);
          const int knots = at.integer(95, 75), controls = at.integer(96, 75);
          for (int k = 0; k < knots; ++k) at.real(40, 75);
          OdGePoint2d first, last;
          for (int k = 0; k < controls; ++k) {
            const OdGePoint2d p(at.real(10, 75), at.real(20, 75));
            if (k == 0) first = p;
            last = p;
          }
          edges.append(OdDbHatchEdge::line(first, last));
          drop("HATCH spline edge (kept as its chord)");
        } else {
          break;
        }
      }
      e->appendLoop(type, edges);
    }
    // Source objects of an associative boundary.
    const int sources = at.integer(97, 75);
    for (int k = 0; k < sources; ++k) {
      std::string ignored;
      at.next(330, &ignored, 75);
    }
  }
  place(e.get(), r);
}

OdDbObjectId FxDxfReader::placeImage(OdDbRasterImage* e, const FxDxfGroups& r) {
  setCommon(e, r);
  // The file gives the vectors of one pixel; the image spans them all.
  const double w = std::max(1.0, r.real(13)), h = std::max(1.0, r.real(23));
  if (e->setOrientation(r.point(10), r.point(11).asVector() * w, r.point(12).asVector() * h) != eOk)
    drop(r.name + " whose vectors make no plane");
  const auto percent = [&r](int code, int otherwise) {
    return OdInt8(std::max(0, std::min(100, r.integer(code, otherwise))));
  };
  e->setBrightness(percent(281, 50));
  e->setContrast(percent(282, 50));
  e->setFade(percent(283, 0));
  const int display = r.integer(70, 1);
  e->setDisplayOpt(OdDbRasterImage::kShow, (display & 1) != 0);
  e->setDisplayOpt(OdDbRasterImage::kClip, r.integer(280) == 1);
  e->setDisplayOpt(OdDbRasterImage::kTransparent, (display & 8) != 0);
  return place(e, r);
}

void FxDxfReader::addImage(const DL_ImageData& data) {
  flushPolyline();
  OdDbRasterImagePtr e = OdDbRasterImage::createObject();
  m_imagesByDefinition[upper(data.ref)].push_back(placeImage(e.get(), closing()));
}

// A wipeout is an image of no picture: its frame and display settings.
void FxDxfReader::addWipeout(const FxDxfGroups& r) {
  flushPolyline();
  OdDbWipeoutPtr e = OdDbWipeout::createObject();
  placeImage(e.get(), r);
}

// A VIEWPORT of a sheet: its centre and size there (10, 40, 41), the model
// it shows (view centre 12, target 17, the scale from the view height 45),
// its number (69), the switches of its flags (90: 0x20 UCS icon, 0x40 icon
// at the origin, 0x4000 locked, 0x20000 off), UCS per viewport (71), shade
// plot (170) and the layers frozen in it (331). A sheet's overall viewport
// (number 1) is the sheet itself, not an object to pick: it stays skipped.
void FxDxfReader::addViewport(const FxDxfGroups& r) {
  flushPolyline();
  if (r.integer(69) == 1) return;
  OdDbViewportPtr e = OdDbViewport::createObject();
  setCommon(e.get(), r);
  if (e->setCenterPoint(r.point(10)) != eOk || e->setWidth(r.real(40)) != eOk || e->setHeight(r.real(41)) != eOk) {
    drop("VIEWPORT of no size");
    return;  // counted as skipped
  }
  e->setViewCenter(OdGePoint2d(r.real(12), r.real(22)));
  e->setViewTarget(r.point(17));
  if (r.real(45) > 0 && e->setCustomScale(r.real(41) / r.real(45)) != eOk) drop("VIEWPORT scale");
  e->setNumber(OdInt16(std::max(0, std::min(32767, r.integer(69)))));
  const int flags = r.integer(90);
  if (flags & 0x20000)
    e->setOff();
  else
    e->setOn();
  if (flags & 0x4000) e->setLocked();
  e->setUcsIconVisible((flags & 0x20) != 0);
  e->setUcsIconAtOrigin((flags & 0x40) != 0);
  e->setUcsPerViewport(r.integer(71, 1) != 0);
  const int shade = r.integer(170);
  if (shade >= 0 && shade <= 3) e->setShadePlot(OdDbViewport::ShadePlotType(shade));
  if ((flags & 0x10000) && FxDxfHandleValue(r.text(340))) drop("VIEWPORT clip boundary");
  if (!r.point(16, OdGePoint3d(0, 0, 1)).asVector().isCodirectionalTo(OdGeVector3d::kZAxis) || r.real(51) != 0)
    drop("VIEWPORT view direction and twist");
  OdArray<OdDbObjectId> frozen;
  for (const std::pair<int, std::string>& g : r.groups) {
    if (g.first != 331) continue;
    const auto layer = m_layersByHandle.find(FxDxfHandleValue(g.second));
    if (layer != m_layersByHandle.end())
      frozen.append(layer->second);
    else
      drop("VIEWPORT frozen layer not in the file");
  }
  if (!frozen.isEmpty()) e->freezeLayersInViewport(frozen);
  place(e.get(), r);
}

// A SHAPE: the shape's name (2), its insertion point in the plane of its
// normal (10), size (40), rotation (50), width factor (41), obliquing
// angle (51) and thickness (39). Values the shape refuses are counted.
void FxDxfReader::addShape(const FxDxfGroups& r) {
  flushPolyline();
  OdDbShapePtr e = OdDbShape::createObject();
  setCommon(e.get(), r);
  e->setPosition(wcs(r.point(10), r.normal()));
  if (e->setName(od(r.text(2))) != eOk) drop("SHAPE name");
  if (e->setSize(r.real(40, 1.0)) != eOk) drop("SHAPE size");
  if (e->setRotation(r.real(50) * kDegree) != eOk) drop("SHAPE rotation");
  if (e->setWidthFactor(r.real(41, 1.0)) != eOk) drop("SHAPE width factor");
  if (e->setOblique(r.real(51) * kDegree) != eOk) drop("SHAPE obliquing angle");
  e->setThickness(r.real(39));
  if (!r.normal().isEqualTo(OdGeVector3d::kZAxis)) drop("SHAPE normal");
  place(e.get(), r);
}

// A MESH: its subdivision level (91), its points (92, then 10s) and faces
// (93, then 90s: each face its size and its point indices). Crease edges
// are not kept. A mesh the drawing refuses stays skipped.
void FxDxfReader::addMesh(const FxDxfGroups& r) {
  flushPolyline();
  GroupCursor at(r);
  std::string value;
  if (!at.next(91, &value)) return;
  const int level = toInt(value);
  if (!at.next(92, &value)) return;
  const long points = toInt(value);
  OdGePoint3dArray vertices;
  for (long i = 0; i < points && at.next(10, &value); ++i) {
    const double x = toReal(value);
    const double y = at.real(20), z = at.real(30);
    vertices.append(OdGePoint3d(x, y, z));
  }
  OdInt32Array faces;
  const long entries = at.next(93, &value) ? toInt(value) : 0;
  for (long i = 0; i < entries && at.next(90, &value); ++i) faces.append(OdInt32(toInt(value)));
  OdDbSubDMeshPtr e = OdDbSubDMesh::createObject();
  setCommon(e.get(), r);
  if (points < 1 || long(vertices.size()) != points || long(faces.size()) != entries ||
      e->setSubDMesh(vertices, faces, std::max(0, level)) != eOk) {
    drop("MESH whose points or faces do not add up");
    return;  // counted as skipped
  }
  if (r.integer(95) > 0) drop("MESH crease edges");
  place(e.get(), r);
}

// An MLINE: its scale (40), justification (70) and vertices (11); its style
// by the handle 340 once the OBJECTS section is read, else by its name (2).
// A closed multiline or one whose vertices the drawing refuses is counted.
void FxDxfReader::addMline(const FxDxfGroups& r) {
  flushPolyline();
  OdDbMlinePtr e = OdDbMline::createObject();
  setCommon(e.get(), r);
  if (e->setScale(r.real(40, 1.0)) != eOk) drop("MLINE scale");
  const int justification = r.integer(70);
  if (justification >= 0 && justification <= 2) e->setJustification(Mline::MlineJustification(justification));
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first != 11) continue;
    double y = 0, z = 0;
    if (i + 1 < r.groups.size() && r.groups[i + 1].first == 21) y = toReal(r.groups[i + 1].second);
    if (i + 2 < r.groups.size() && r.groups[i + 2].first == 31) z = toReal(r.groups[i + 2].second);
    if (e->appendSeg(OdGePoint3d(toReal(r.groups[i].second), y, z)) != eOk) drop("MLINE vertex");
  }
  if (r.integer(71) & 2) drop("MLINE closed");
  const OdDbObjectId id = place(e.get(), r);
  m_mlineStyles.push_back({id, FxDxfHandleValue(r.text(340)), r.text(2)});
}

// A MULTILEADER: an object with what every entity carries (layer, colour,
// linetype, lineweight, transparency, extended data); the drawing holds no
// more of it, so its content (text or block, leader lines, arrows) is
// counted as not kept.
void FxDxfReader::addMLeader(const FxDxfGroups& r) {
  flushPolyline();
  OdDbMLeaderPtr e = OdDbMLeader::createObject();
  setCommon(e.get(), r);
  place(e.get(), r);
  drop("MULTILEADER content (text or block, leaders, arrows)");
}

// A PDF or DGN underlay: its position (10), scale (41-43), rotation (50),
// normal, contrast (281), fade (282) and its switches (280: 2 on,
// 4 monochrome, 8 adjusted for the background); its definition by the
// handle 340, made once the OBJECTS section is read. Clip boundaries are
// not kept.
void FxDxfReader::addUnderlay(const FxDxfGroups& r) {
  flushPolyline();
  OdDbUnderlayReferencePtr e;
  if (r.name == "PDFUNDERLAY")
    e = OdDbPdfReference::createObject();
  else
    e = OdDbDgnReference::createObject();
  setCommon(e.get(), r);
  e->setPosition(r.point(10));
  const double x = r.real(41, 1.0);
  e->setScaleFactors(OdGeScale3d(x, r.real(42, x), r.real(43, x)));
  e->setRotation(r.real(50) * kDegree);
  e->setNormal(r.normal());
  const int flags = r.integer(280, 2);
  e->setIsOn((flags & 2) != 0);
  e->setIsMonochrome((flags & 4) != 0);
  e->setIsAdjustedForBackground((flags & 8) != 0);
  if (e->setContrast(OdUInt8(std::max(0, std::min(255, r.integer(281, 50))))) != eOk) drop(r.name + " contrast");
  if (e->setFade(OdUInt8(std::max(0, std::min(255, r.integer(282, 0))))) != eOk) drop(r.name + " fade");
  if (r.find(11)) drop(r.name + " clip boundary");
  const OdDbObjectId id = place(e.get(), r);
  m_underlays.emplace_back(id, FxDxfHandleValue(r.text(340)));
}

// ---------------------------------------------------------------------------
// Tables

// An ACAD_TABLE record: its corner, direction, rows and columns with their
// heights and widths, then its cells row by row, each from a group 171 on,
// with its text in group 1 (longer texts begin in groups 2 and 3) or else
// the first 302 of its value. Cell formats and merged cells are not kept.
// Every cell must be in the record, so what is made never outgrows the file.
void FxDxfReader::addTable(const FxDxfGroups& r) {
  flushPolyline();
  std::size_t at = 0;
  while (at < r.groups.size() && !(r.groups[at].first == 100 && r.groups[at].second == "AcDbTable")) ++at;
  long rows = -1, columns = -1;
  OdUInt64 style = 0;
  std::vector<double> heights, widths;
  for (; at < r.groups.size() && r.groups[at].first != 171; ++at) {
    const std::pair<int, std::string>& g = r.groups[at];
    if (g.first == 91 && rows < 0) rows = toInt(g.second);
    else if (g.first == 92 && columns < 0) columns = toInt(g.second);
    else if (g.first == 141) heights.push_back(toReal(g.second));
    else if (g.first == 142) widths.push_back(toReal(g.second));
    else if (g.first == 342) style = FxDxfHandleValue(g.second);
  }
  std::vector<std::string> texts;
  std::vector<bool> found;
  std::string chunks;
  for (; at < r.groups.size(); ++at) {
    const std::pair<int, std::string>& g = r.groups[at];
    if (g.first == 171) {
      texts.emplace_back();
      found.push_back(false);
      chunks.clear();
    } else if (found.back()) {
      continue;
    } else if (g.first == 2 || g.first == 3) {
      chunks += g.second;
    } else if (g.first == 1) {
      texts.back() = chunks + g.second;
      found.back() = true;
    } else if (g.first == 302 && texts.back().empty()) {
      texts.back() = g.second;
    }
  }
  // The bounds the palette keeps to when rows and columns are edited.
  if (rows < 1 || columns < 1 || rows > 32767 || columns > 32767 || rows * columns > (1L << 20) ||
      std::size_t(rows * columns) > texts.size()) {
    drop("ACAD_TABLE without all its cells");
    return;  // counted as skipped
  }
  OdDbTablePtr t = OdDbTable::createObject();
  setCommon(t.get(), r);
  t->setPosition(r.point(10));
  t->setNormal(r.normal());
  const OdGeVector3d direction = r.point(11, OdGePoint3d(1, 0, 0)).asVector();
  if (direction.length() > 1e-12) t->setDirection(direction.normal());
  t->setNumRows(OdUInt32(rows));
  t->setNumColumns(OdUInt32(columns));
  for (std::size_t i = 0; i < heights.size() && i < std::size_t(rows); ++i)
    if (heights[i] > 0) t->setRowHeight(OdUInt32(i), heights[i]);
  for (std::size_t i = 0; i < widths.size() && i < std::size_t(columns); ++i)
    if (widths[i] > 0) t->setColumnWidth(OdUInt32(i), widths[i]);
  for (long i = 0; i < rows * columns; ++i) {
    const std::string& text = texts[std::size_t(i)];
    if (!text.empty()) t->setTextString(OdUInt32(i / columns), OdUInt32(i % columns), od(text));
  }
  const OdDbObjectId id = place(t.get(), r);
  if (style) m_tableStyles.emplace_back(id, style);
}

// A multiline's style: the drawing's style of that name, or one made from
// the file's MLINESTYLE record (its element offsets, 49, and fill, 70 bit 1).
void FxDxfReader::linkMlineStyles() {
  for (const MlineStyleLink& link : m_mlineStyles) {
    const auto record = m_objects.find(link.handle);
    const auto key = m_dictionaryKeys.find(link.handle);
    const std::string name = key != m_dictionaryKeys.end() ? key->second
                             : record != m_objects.end() ? record->second.text(2)
                                                         : link.name;
    if (name.empty()) {
      drop("MLINE whose style is not in the file");
      continue;
    }
    OdDbObjectId style = namedObject(L"ACAD_MLINESTYLE", od(name));
    if (style.isNull()) {
      OdDbMlineStylePtr made = OdDbMlineStyle::createObject();
      made->setName(od(name));
      if (record != m_objects.end()) {
        for (const std::pair<int, std::string>& g : record->second.groups)
          if (g.first == 49 && made->addElement(toReal(g.second)) != eOk) drop("MLINESTYLE element");
        made->setFilled((record->second.integer(70) & 1) != 0);
      }
      if (made->numElements() == 0) {
        made->addElement(0.5);
        made->addElement(-0.5);
        drop("MLINESTYLE without elements (given two)");
      }
      style = odSetNamedObject(m_db, OdString(L"ACAD_MLINESTYLE"), od(name), made.get());
    }
    OdDbObjectPtr mline = link.mline.safeOpenObject(OdDb::kForWrite);
    if (OdDbMline::cast(mline.get())->setStyle(style) != eOk) drop("MLINE style");
  }
  m_mlineStyles.clear();
}

// An underlay's definition: its file (1) and item (2), filed under the key
// the file gives it; not loaded, as the reader opens no other file.
void FxDxfReader::linkUnderlays() {
  for (const std::pair<OdDbObjectId, OdUInt64>& link : m_underlays) {
    const auto record = m_objects.find(link.second);
    bool pdf = false;
    {
      OdDbObjectPtr object = link.first.safeOpenObject();
      pdf = !OdDbPdfReference::cast(object.get()).isNull();
    }
    if (record == m_objects.end() || record->second.name != (pdf ? "PDFDEFINITION" : "DGNDEFINITION")) {
      drop(pdf ? "PDFUNDERLAY without its definition" : "DGNUNDERLAY without its definition");
      continue;
    }
    OdDbUnderlayDefinitionPtr definition;
    if (pdf)
      definition = OdDbPdfDefinition::createObject();
    else
      definition = OdDbDgnDefinition::createObject();
    definition->setSourceFileName(od(record->second.text(1)));
    definition->setItemName(od(record->second.text(2)));
    const auto key = m_dictionaryKeys.find(link.second);
    const std::string name = key != m_dictionaryKeys.end() ? key->second : record->second.text(5);
    const OdDbObjectId id = odSetNamedObject(
        m_db, OdString(pdf ? L"ACAD_PDFDEFINITIONS" : L"ACAD_DGNDEFINITIONS"), od(name), definition.get());
    OdDbObjectPtr object = link.first.safeOpenObject(OdDb::kForWrite);
    OdDbUnderlayReference::cast(object.get())->setDefinitionId(id);
  }
  m_underlays.clear();
}

void FxDxfReader::readDictionary(const FxDxfGroups& r) {
  const std::string* key = nullptr;
  for (const std::pair<int, std::string>& g : r.groups) {
    if (g.first == 3) {
      key = &g.second;
    } else if ((g.first == 350 || g.first == 360) && key) {
      if (const OdUInt64 handle = FxDxfHandleValue(g.second)) m_dictionaryKeys[handle] = *key;
      key = nullptr;
    }
  }
}

OdDbObjectId FxDxfReader::namedObject(const wchar_t* dictionary, const OdString& key) const {
  OdDbObjectPtr named = m_db->getNamedObjectsDictionaryId().openObject();
  OdDbDictionaryPtr namedObjects = OdDbDictionary::cast(named.get());
  OdDbObjectPtr opened = namedObjects.get() ? namedObjects->getAt(OdString(dictionary)).openObject() : OdDbObjectPtr();
  OdDbDictionaryPtr entries = OdDbDictionary::cast(opened.get());
  return entries.get() ? entries->getAt(key) : OdDbObjectId();
}

// A table's style is filed under its name in the drawing's table styles;
// a style the drawing does not have yet is made with the default cell
// styles (the file's settings of a style are not read).
void FxDxfReader::linkTableStyles() {
  for (const std::pair<OdDbObjectId, OdUInt64>& link : m_tableStyles) {
    const auto key = m_dictionaryKeys.find(link.second);
    if (key == m_dictionaryKeys.end() || key->second.empty()) {
      drop("ACAD_TABLE whose table style is not in the file");
      continue;
    }
    const OdString name = od(key->second);
    OdDbObjectId style = namedObject(L"ACAD_TABLESTYLE", name);
    if (style.isNull()) {
      OdDbTableStylePtr made = OdDbTableStyle::createObject();
      made->setName(name);
      style = odSetNamedObject(m_db, OdString(L"ACAD_TABLESTYLE"), name, made.get());
      drop("TABLESTYLE settings (the default cell styles kept)");
    }
    OdDbObjectPtr table = link.first.safeOpenObject(OdDb::kForWrite);
    OdDbTable::cast(table.get())->setTableStyle(style);
  }
  m_tableStyles.clear();
}

void FxDxfReader::linkImage(const DL_ImageDefData& data) {
  const FxDxfGroups& r = closing();
  auto images = m_imagesByDefinition.find(upper(data.ref));
  if (images == m_imagesByDefinition.end()) return;
  OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
  definition->setSourceFileName(od(data.file));
  definition->setSize(OdGeVector2d(r.real(10), r.real(20)));
  const int units = r.integer(281);
  definition->setResolutionUnits(units == 2 ? OdDbRasterImageDef::kMillimeter
                                 : units == 5 ? OdDbRasterImageDef::kInch
                                              : OdDbRasterImageDef::kNone);
  if (r.real(11) > 0 && r.real(21) > 0) definition->setPixelSize(OdGeVector2d(r.real(11), r.real(21)));
  QString key = QString::fromStdWString(od(data.file).c_str());
  key = key.mid(std::max(key.lastIndexOf(QLatin1Char('/')), key.lastIndexOf(QLatin1Char('\\'))) + 1);
  key = key.left(key.lastIndexOf(QLatin1Char('.')) > 0 ? key.lastIndexOf(QLatin1Char('.')) : key.size());
  if (key.isEmpty()) key = QString::fromStdString(data.ref);
  const OdDbObjectId id =
      odSetNamedObject(m_db, OdString(L"ACAD_IMAGE_DICT"), OdString(key.toStdWString()), definition.get());
  for (const OdDbObjectId& image : images->second) {
    OdDbObjectPtr object = image.safeOpenObject(OdDb::kForWrite);
    OdDbRasterImage::cast(object.get())->setImageDefId(id);
  }
  m_imagesByDefinition.erase(images);
}

// ---------------------------------------------------------------------------

void FxDxfReader::finish() {
  shift(std::string());  // the last record, if the file ends inside one
  flushPolyline();
  if (!m_currentLayer.empty()) {
    try {
      m_db->setCLAYER(layer(m_currentLayer));
    } catch (const OdError&) {
      drop("$CLAYER that names no layer");
    }
  }
  m_report->entityRecords = m_entityCount;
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
  linkDimIds();
  linkTableStyles();
  linkMlineStyles();
  linkUnderlays();
}

// ---------------------------------------------------------------------------

FxDxfReport FxReadDxfBytes(const std::string& file, OdDbDatabase* db) {
  FxDxfReport report;
  // Some writers begin with a UTF-8 byte order mark.
  const std::string bytes = file.compare(0, 3, "\xEF\xBB\xBF") == 0 ? file.substr(3) : file;
  const FxDxfScan scan = FxScanDxf(bytes);
  if (!scan.ok()) {
    report.error = scan.error;
    return report;
  }
  // dxflib reports every group to the reader only when it reads a file
  // itself: it reads a copy of the bytes checked.
  const std::string& readable = scan.readable.empty() ? bytes : scan.readable;
  for (const auto& cut : scan.cut) report.dropped[cut.first] += cut.second;
  QTemporaryFile copy;
  if (!copy.open() || copy.write(readable.data(), qint64(readable.size())) != qint64(readable.size()) ||
      !copy.flush()) {
    report.error = "cannot write a temporary copy: " + copy.errorString().toStdString();
    return report;
  }
  FxDxfReader reader(db, &report, scan.handleSeed);
  bool read = false;
  try {
    DL_Dxf dxf;
    read = dxf.in(QFile::encodeName(copy.fileName()).toStdString(), &reader);
  } catch (const OdError&) {
    report.stopped = "the drawing refused an object";
  } catch (const std::exception& e) {
    report.stopped = std::string("the reader stopped: ") + e.what();
  }
  reader.finish();
  if (report.stopped.empty() && (!read || !reader.sawEndOfFile()))
    report.stopped = "the reader stopped before the end of the file";
  if (std::size_t(report.entityRecords) != scan.entities.size() && report.stopped.empty())
    report.stopped = "the reader saw " + std::to_string(report.entityRecords) + " of the " +
                     std::to_string(scan.entities.size()) + " records of ENTITIES";
  return report;
}

FxDxfReport FxReadDxfFile(const QString& path, OdDbDatabase* db) {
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
  const QByteArray bytes = file.readAll();
  return FxReadDxfBytes(std::string(bytes.constData(), std::size_t(bytes.size())), db);
}
