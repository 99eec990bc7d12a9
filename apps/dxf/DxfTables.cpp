// Tables and records: layers, linetypes, text styles and dimension styles
// by name, tables (ACAD_TABLE) with their styles, the dictionaries of the
// OBJECTS section.
#include "FxDxfReader.h"

#include <cmath>

using namespace fxdxf;

namespace {

// Each maker hands findOrMake a new record already detached from its smart pointer, and findOrMake
// takes it back with kOdRxObjAttach, so the one reference is passed on rather than added to.
OdDbSymbolTableRecord* newLayer() { return OdDbLayerTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newLinetype() { return OdDbLinetypeTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newTextStyle() { return OdDbTextStyleTableRecord::createObject().detach(); }
OdDbSymbolTableRecord* newDimStyle() { return OdDbDimStyleTableRecord::createObject().detach(); }

}  // namespace

// The record is found in three steps: the cache, keyed by the upper-cased name so that "Walls" and
// "WALLS" resolve to one id; then the table itself; then a new record. Only records made here are
// listed in m_report->records. The id is cached either way, so later calls for the name never open
// the table again.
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
    // The record keeps the name as written; only the cache key is upper case.
    record->setName(od(name));
    id = odAddRecord(table, record.get());
    m_report->records.push_back(id);
  }
  cache[key] = id;
  return id;
}

OdDbObjectId FxDxfReader::layer(const std::string& name) {
  // An empty name gives layer 0. An empty linetype gives a null id, and an empty style gives
  // STANDARD; no record is made for any of them.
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

// The layer's group 5 handle is mapped to its id so that records naming the layer by handle find
// it. A missing or non-hexadecimal handle reads as 0 and is not mapped.
void FxDxfReader::addLayer(const DL_LayerData& data) {
  const FxDxfGroups& r = closing();
  const OdDbObjectId id = layer(data.name);
  if (const OdUInt64 handle = FxDxfHandleValue(r.text(5))) m_layersByHandle[handle] = id;
  OdDbObjectPtr object = id.safeOpenObject(OdDb::kForWrite);
  OdDbLayerTableRecordPtr record = OdDbLayerTableRecord::cast(object.get());
  OdCmColor color = colorOf(r);
  // A layer's own colour cannot be BYLAYER or BYBLOCK, so either becomes index 7.
  if (color.isByLayer() || color.isByBlock()) color = OdCmColor::fromIndex(7);
  record->setColor(color);
  // A negative group 62 marks the layer off. When 62 is absent, the default of 7 leaves it on
  // unless dxflib's flag says otherwise.
  record->setIsOff(r.integer(62, 7) < 0 || data.off);
  record->setIsFrozen((data.flags & 1) != 0);
  record->setIsLocked((data.flags & 4) != 0);
  record->setIsPlottable(r.integer(290, 1) != 0);
  // Weights that are invalid or are ByLayer or ByBlock are not set, so the record keeps its
  // default; when 370 is absent, ByLwDefault is used.
  const int weight = r.integer(370, OdDb::kLnWtByLwDefault);
  if (OdDb::isValidLineWeight(weight) && weight != OdDb::kLnWtByLayer && weight != OdDb::kLnWtByBlock)
    record->setLineWeight(OdDb::LineWeight(weight));
  const std::string type = r.text(6);
  // A layer cannot take its linetype from itself or a block, so empty, BYLAYER and BYBLOCK all
  // become Continuous.
  record->setLinetypeObjectId(type.empty() || upper(type) == "BYLAYER" || upper(type) == "BYBLOCK"
                                  ? m_db->getLinetypeContinuousId()
                                  : linetype(type));
}

void FxDxfReader::addLinetype(const DL_LinetypeData& data) {
  const std::string key = upper(data.name);
  if (key.empty()) return;
  const OdDbObjectId id = linetype(data.name);
  // BYLAYER and BYBLOCK are still looked up or made through linetype(), but they get no
  // description or pattern length.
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
  // A height of 0 is set, since it means the height is not fixed; only a negative height is
  // skipped. A width factor must be positive to be set.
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
      // Only the first ACAD group 1001 directly followed by a 1000 is used. Bit 0x2000000 of group
      // 1071 is passed as bold and bit 0x1000000 as italic; a missing 1071 gives neither.
      const long flags = r.integer(1071, 0);
      style->setFont(od(r.groups[i + 1].second), (flags & 0x2000000) != 0, (flags & 0x1000000) != 0, 0, 34);
      break;
    }
}

// Each group 3 key is paired with the next 350 or 360 handle. For example, 3 "Standard" then 350
// "1A" gives m_dictionaryKeys[0x1A] = "Standard". A handle with no key before it is ignored, and
// the key is reset so it names one handle only. A handle seen twice keeps the later key.
void FxDxfReader::readDictionary(const FxDxfGroups& r) {
  const std::string_view* key = nullptr;
  for (const std::pair<int, std::string_view>& g : r.groups) {
    if (g.first == 3) {
      key = &g.second;
    } else if ((g.first == 350 || g.first == 360) && key) {
      if (const OdUInt64 handle = FxDxfHandleValue(g.second)) m_dictionaryKeys[handle] = std::string(*key);
      key = nullptr;
    }
  }
}

// A null id is returned when the named dictionary or the key is missing; both dictionaries are
// opened for reading only.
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
  // Each link holds a table's id and the group 342 handle of its style. The handle is resolved
  // only through m_dictionaryKeys, so this must run after readDictionary has seen the dictionary
  // that files the style.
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
  // Clearing the links keeps a second call from linking the same tables again.
  m_tableStyles.clear();
}

// An ACAD_TABLE record: its corner, direction, rows and columns with their
// heights and widths, then its cells row by row, each from a group 171 on,
// with its text in group 1 (longer texts begin in groups 2 and 3) or else
// the first 302 of its value. Cell formats and merged cells are not kept.
// Every cell must be in the record, so what is made never outgrows the file.
void FxDxfReader::addTable(const FxDxfGroups& r) {
  // Without an AcDbTable marker, `at` reaches the end, rows stays -1 and the table is dropped
  // below.
  std::size_t at = 0;
  while (at < r.groups.size() && !(r.groups[at].first == 100 && r.groups[at].second == "AcDbTable")) ++at;
  long rows = -1, columns = -1;
  OdUInt64 style = 0;
  std::vector<double> heights, widths;
  for (; at < r.groups.size() && r.groups[at].first != 171; ++at) {
    const std::pair<int, std::string_view>& g = r.groups[at];
    // Only the first 91 and 92 count. The scan stops at the first 171, so the loop below always
    // begins on a 171, and found is never empty when back() is read.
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
    const std::pair<int, std::string_view>& g = r.groups[at];
    if (g.first == 171) {
      texts.emplace_back();
      found.push_back(false);
      chunks.clear();
    } else if (found.back()) {
      continue;
    } else if (g.first == 2 || g.first == 3) {
      chunks += g.second;
    } else if (g.first == 1) {
      texts.back() = chunks.append(g.second);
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
  // A zero-length direction leaves the table's default direction.
  if (direction.length() > 1e-12) t->setDirection(direction.normal());
  t->setNumRows(OdUInt32(rows));
  t->setNumColumns(OdUInt32(columns));
  // Heights or widths beyond the row or column count are ignored, and values that are not positive
  // keep the defaults.
  for (std::size_t i = 0; i < heights.size() && i < std::size_t(rows); ++i)
    if (heights[i] > 0) t->setRowHeight(OdUInt32(i), heights[i]);
  for (std::size_t i = 0; i < widths.size() && i < std::size_t(columns); ++i)
    if (widths[i] > 0) t->setColumnWidth(OdUInt32(i), widths[i]);
  // Cell i lies in row i / columns and column i % columns. For example, with 3 columns, i = 7
  // gives row 2, column 1. Empty texts are not set.
  for (long i = 0; i < rows * columns; ++i) {
    const std::string& text = texts[std::size_t(i)];
    if (!text.empty()) t->setTextString(OdUInt32(i / columns), OdUInt32(i % columns), od(text));
  }
  // The style is linked later by linkTableStyles, which needs the placed table's id. A table
  // without a group 342 keeps its default style.
  const OdDbObjectId id = place(t.get(), r);
  if (style) m_tableStyles.emplace_back(id, style);
}
