// Symbol tables and their records, block table records and dictionaries.
#pragma once

#include "DbEntity.h"
#include "DbSubentities.h"

#include <map>
#include <utility>
#include <vector>

class OdDbSymbolTableRecord : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbSymbolTableRecord);

public:
  OdString getName() const;
  OdResult setName(const OdString& name);
  // Records that come from an attached external reference carry the
  // reference name before a bar ("XREF|Walls").
  bool isDependent() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_name;
};
typedef OdSmartPtr<OdDbSymbolTableRecord> OdDbSymbolTableRecordPtr;

// Walks a table's records in order, passing over erased ones, as the
// owned-object iterator walks its list.
class OdDbSymbolTableIterator : public OdDbObjectIterator {
public:
  using OdDbObjectIterator::OdDbObjectIterator;
  OdDbObjectId getRecordId() const { return objectId(); }
  OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead) const;
};
typedef OdSmartPtr<OdDbSymbolTableIterator> OdDbSymbolTableIteratorPtr;

// A table keeps its records by name (case-insensitive) in insertion order.
class OdDbSymbolTable : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbSymbolTable);

public:
  OdDbObjectId getAt(const OdString& name) const;
  bool has(const OdString& name) const { return !getAt(name).isNull(); }
  // Adds a record of this table's kind; the name must be new and not empty.
  OdDbObjectId add(OdDbSymbolTableRecord* record);
  const OdArray<OdDbObjectId>& recordIds() const;
  OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true) const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

protected:
  virtual const OdRxClass* recordClass() const { return OdDbSymbolTableRecord::desc(); }

private:
  OdArray<OdDbObjectId> m_records;
};
typedef OdSmartPtr<OdDbSymbolTable> OdDbSymbolTablePtr;

// Adds the record to the table (opened for write meanwhile) and returns its id.
OdDbObjectId odAddRecord(const OdDbObjectId& tableId, OdDbSymbolTableRecord* record);

// A new record of class Record with the name, added to the table.
template <class Record>
OdDbObjectId odAddRecord(const OdDbObjectId& tableId, const OdString& name) {
  OdSmartPtr<Record> record(new Record, kOdRxObjAttach);
  record->setName(name);
  return odAddRecord(tableId, record.get());
}

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbLinetypeTableRecord);

public:
  OdString comments() const;
  void setComments(const OdString& c);
  double patternLength() const;
  void setPatternLength(double l);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdString m_comments;
  double m_patternLength = 0.0;
};
typedef OdSmartPtr<OdDbLinetypeTableRecord> OdDbLinetypeTableRecordPtr;

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbLayerTableRecord);

public:
  OdCmColor color() const;
  void setColor(const OdCmColor& c);
  OdDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(const OdDbObjectId& id);
  OdDb::LineWeight lineWeight() const;
  void setLineWeight(OdDb::LineWeight w);
  bool isOff() const;
  void setIsOff(bool off);
  bool isFrozen() const;
  void setIsFrozen(bool frozen);
  bool isLocked() const;
  void setIsLocked(bool locked);
  bool isHidden() const;
  void setIsHidden(bool hidden);
  OdString description() const;
  void setDescription(const OdString& description);
  bool isPlottable() const;
  void setIsPlottable(bool plottable);
  OdString plotStyleName() const;
  void setPlotStyleName(const OdString& name);
  OdCmTransparency transparency() const;
  void setTransparency(const OdCmTransparency& transparency);
  // Frozen in viewports made from now on.
  bool VPDFLT() const;
  void setVPDFLT(bool frozen);

  // Overrides of one layout viewport (an OdDbViewport). An accessor given a
  // viewport without an override of that setting, or any other id, answers
  // the layer's own value; `isOverride` tells which it was.
  OdCmColor color(const OdDbObjectId& viewportId, bool* isOverride = nullptr) const;
  void setColor(const OdCmColor& color, const OdDbObjectId& viewportId);
  OdDbObjectId linetypeObjectId(const OdDbObjectId& viewportId, bool* isOverride = nullptr) const;
  void setLinetypeObjectId(const OdDbObjectId& id, const OdDbObjectId& viewportId);
  OdDb::LineWeight lineWeight(const OdDbObjectId& viewportId, bool* isOverride = nullptr) const;
  void setLineWeight(OdDb::LineWeight weight, const OdDbObjectId& viewportId);
  OdString plotStyleName(const OdDbObjectId& viewportId, bool* isOverride = nullptr) const;
  void setPlotStyleName(const OdString& name, const OdDbObjectId& viewportId);
  OdCmTransparency transparency(const OdDbObjectId& viewportId, bool* isOverride = nullptr) const;
  void setTransparency(const OdCmTransparency& transparency, const OdDbObjectId& viewportId);
  void removeViewportOverrides(const OdDbObjectId& viewportId);
  bool hasOverrides(const OdDbObjectId& viewportId) const;

  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  struct Overrides {
    OdDbObjectId viewport;
    bool hasColor = false, hasLinetype = false, hasLineWeight = false, hasPlotStyle = false,
         hasTransparency = false;
    OdCmColor color;
    OdDbObjectId linetypeId;
    OdDb::LineWeight lineWeight = OdDb::kLnWtByLwDefault;
    OdString plotStyle;
    OdCmTransparency transparency;
    bool operator==(const Overrides& o) const;
  };
  const Overrides* overridesOf(const OdDbObjectId& viewportId) const;
  Overrides& overridesForWrite(const OdDbObjectId& viewportId);

  OdCmColor m_color = OdCmColor::fromIndex(7);
  OdDbObjectId m_linetypeId;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
  bool m_off = false, m_frozen = false, m_locked = false, m_hidden = false;
  OdString m_description;
  bool m_plottable = true;
  OdString m_plotStyleName = L"Normal";
  OdCmTransparency m_transparency;
  bool m_vpdflt = false;
  OdArray<Overrides> m_overrides;
};
typedef OdSmartPtr<OdDbLayerTableRecord> OdDbLayerTableRecordPtr;

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbRegAppTableRecord);
};

namespace OdDb {
// Insertion units (INSUNITS): what one drawing unit stands for.
enum UnitsValue {
  kUnitsUndefined = 0, kUnitsInches = 1, kUnitsFeet = 2, kUnitsMiles = 3, kUnitsMillimeters = 4,
  kUnitsCentimeters = 5, kUnitsMeters = 6, kUnitsKilometers = 7, kUnitsMicroinches = 8, kUnitsMils = 9,
  kUnitsYards = 10, kUnitsAngstroms = 11, kUnitsNanometers = 12, kUnitsMicrons = 13, kUnitsDecimeters = 14,
  kUnitsDekameters = 15, kUnitsHectometers = 16, kUnitsGigameters = 17, kUnitsAstronomical = 18,
  kUnitsLightYears = 19, kUnitsParsecs = 20, kUnitsMax = kUnitsParsecs
};
}  // namespace OdDb

// Block definitions; model space is one. Entities appended here are owned
// by the block and listed in drawing order.
class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  ODRX_DECLARE_MEMBERS(OdDbBlockTableRecord);

public:
  // Whether references may scale the block differently along each axis.
  enum BlockScaling { kAny = 0, kUniform = 1 };
  OdDbObjectId appendOdDbEntity(OdDbEntity* entity);
  const OdArray<OdDbObjectId>& entityIds() const;
  // The entities in drawing order, erased ones passed over.
  OdDbObjectIteratorPtr newIterator(bool atBeginning = true) const;
  // The drawing file an external reference's definition is read from;
  // empty for a block of this drawing.
  OdString pathName() const;
  void setPathName(const OdString& path);
  bool isFromExternalReference() const { return !pathName().isEmpty(); }
  // The unit the block is drawn in; references scale it into the drawing's.
  OdDb::UnitsValue blockInsertUnits() const;
  void setBlockInsertUnits(OdDb::UnitsValue units);
  BlockScaling blockScaling() const;
  void setBlockScaling(BlockScaling scaling);
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  OdArray<OdDbObjectId> m_entities;
  OdString m_pathName;
  OdDb::UnitsValue m_insertUnits = OdDb::kUnitsUndefined;
  BlockScaling m_scaling = kAny;
};
typedef OdSmartPtr<OdDbBlockTableRecord> OdDbBlockTableRecordPtr;

#define OD_DECLARE_TABLE(Table, Record)                                        \
  class Table : public OdDbSymbolTable {                                       \
    ODRX_DECLARE_MEMBERS(Table);                                               \
                                                                               \
   protected:                                                                  \
    const OdRxClass* recordClass() const override { return Record::desc(); }   \
  };

class OdDbTextStyleTableRecord;
class OdDbDimStyleTableRecord;
class OdDbViewportTableRecord;
class OdDbViewTableRecord;

OD_DECLARE_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
OD_DECLARE_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
OD_DECLARE_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)
OD_DECLARE_TABLE(OdDbBlockTable, OdDbBlockTableRecord)

// Walks a dictionary's entries in the order of their keys.
class OdDbDictionaryIterator : public OdRxObject {
public:
  explicit OdDbDictionaryIterator(std::vector<std::pair<OdString, OdDbObjectId>> entries = {})
      : m_entries(std::move(entries)) {}
  bool done() const { return m_pos >= m_entries.size(); }
  bool next() { if (!done()) ++m_pos; return !done(); }
  OdString name() const { return done() ? OdString() : m_entries[m_pos].first; }
  OdDbObjectId objectId() const { return done() ? OdDbObjectId() : m_entries[m_pos].second; }
  OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead) const { return objectId().openObject(mode); }

private:
  std::vector<std::pair<OdString, OdDbObjectId>> m_entries;
  size_t m_pos = 0;
};
typedef OdSmartPtr<OdDbDictionaryIterator> OdDbDictionaryIteratorPtr;

// Name to object map.
class OdDbDictionary : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbDictionary);

public:
  OdDbObjectId getAt(const OdString& key) const;
  // Adds or replaces; the dictionary becomes the object's owner.
  OdDbObjectId setAt(const OdString& key, OdDbObject* object);
  bool remove(const OdString& key);
  // The key under which the object is kept; empty when it is not here.
  OdString nameAt(const OdDbObjectId& id) const;
  unsigned numEntries() const;
  // The entries in the order of their keys.
  OdArray<OdDbObjectId> entryIds() const;
  OdDbDictionaryIteratorPtr newIterator() const;
  void dwgOutFields(OdDbDwgFiler* filer) const override;

private:
  std::map<OdString, OdDbObjectId> m_entries;
};
typedef OdSmartPtr<OdDbDictionary> OdDbDictionaryPtr;

// Files the object under `key` in the dictionary `dictionaryName` of the
// drawing's named objects ("ACAD_TABLESTYLE", ...), made when missing, and
// returns the object's id.
OdDbObjectId odSetNamedObject(OdDbDatabase* db, const OdString& dictionaryName, const OdString& key,
                              OdDbObject* object);
