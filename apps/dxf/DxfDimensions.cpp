// Dimensions and their styles: every kind of dimension, leaders and
// multileaders, the dimension style records and the overrides of a
// dimension.
#include "FxDxfReader.h"

#include <algorithm>
#include <cmath>

using namespace fxdxf;

namespace {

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
DimVarSet setDimVar(T* o, int code, std::string_view v) {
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

}  // namespace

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
void FxDxfReader::dimVar(T* o, const OdDbObjectId& id, int code, std::string_view value, const char* kind) {
  if (isDimIdCode(code)) {
    m_dimIds.push_back({id, code, std::string(value)});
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
  const FxDxfGroups& r = closing();
  OdDbAlignedDimensionPtr d = OdDbAlignedDimension::createObject();
  d->setXLine1Point(OdGePoint3d(e.epx1, e.epy1, e.epz1));
  d->setXLine2Point(OdGePoint3d(e.epx2, e.epy2, e.epz2));
  d->setDimLinePoint(r.point(10));
  d->setOblique(r.real(52) * kDegree);
  dimension(r, d.get());
}

void FxDxfReader::addDimRadial(const DL_DimensionData&, const DL_DimRadialData& e) {
  const FxDxfGroups& r = closing();
  OdDbRadialDimensionPtr d = OdDbRadialDimension::createObject();
  d->setCenter(r.point(10));
  d->setChordPoint(OdGePoint3d(e.dpx, e.dpy, e.dpz));
  d->setLeaderLength(e.leader);
  dimension(r, d.get());
}

void FxDxfReader::addDimDiametric(const DL_DimensionData&, const DL_DimDiametricData& e) {
  const FxDxfGroups& r = closing();
  OdDbDiametricDimensionPtr d = OdDbDiametricDimension::createObject();
  d->setFarChordPoint(r.point(10));
  d->setChordPoint(OdGePoint3d(e.dpx, e.dpy, e.dpz));
  d->setLeaderLength(e.leader);
  dimension(r, d.get());
}

void FxDxfReader::addDimAngular(const DL_DimensionData&, const DL_DimAngular2LData&) {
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
  dimension(closing(), centred<OdDb3PointAngularDimension>(closing()).get());
}

void FxDxfReader::addDimOrdinate(const DL_DimensionData&, const DL_DimOrdinateData& e) {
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
  dimension(r, centred<OdDbArcDimension>(r).get());
}

void FxDxfReader::addLeader(const DL_LeaderData& data) {
  const FxDxfGroups& r = closing();
  OdDbLeaderPtr e = OdDbLeader::createObject();
  setCommon(e.get(), r);
  e->setDimensionStyle(dimStyle(r.text(3)));
  for (std::size_t i = 0; i < r.groups.size(); ++i) {
    if (r.groups[i].first == 10) e->appendVertex(r.pointFrom(&i));
  }
  if (data.leaderPathType == 1) e->setToSplineLeader();
  if (data.arrowHeadFlag == 0) e->disableArrowHead();
  else e->enableArrowHead();
  e->setHasHookLine(data.hooklineFlag == 1);
  e->setNormal(r.normal());
  readDimOverrides(e.get(), place(e.get(), r), r);
}

// A MULTILEADER: an object with what every entity carries (layer, colour,
// linetype, lineweight, transparency, extended data); the drawing holds no
// more of it, so its content (text or block, leader lines, arrows) is
// counted as not kept.
void FxDxfReader::addMLeader(const FxDxfGroups& r) {
  OdDbMLeaderPtr e = OdDbMLeader::createObject();
  setCommon(e.get(), r);
  place(e.get(), r);
  drop("MULTILEADER content (text or block, leaders, arrows)");
}
