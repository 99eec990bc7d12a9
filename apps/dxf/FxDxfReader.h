// The dxflib reader behind FxReadDxfFile: dxflib walks the file and calls
// back once per table record and entity; the reader keeps every group of
// the record in hand (dxflib reports some of them only), so that each
// object is made from the file's own numbers and takes the file's handle.
// One class, its reading split by subsystem as the providers are: the
// records, sections and what every entity carries in FxDxfReader.cpp, each
// kind's reading in the file its comment below names; the groups and their
// values in DxfGroups.h.
#pragma once

#include "DxfGroups.h"
#include "FxDxfDrawing.h"

#include <dxflib/dl_creationadapter.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_set>
#include <string>
#include <utility>
#include <vector>

class FxDxfReader : public DL_CreationAdapter {
 public:
  FxDxfReader(OdDbDatabase* db, FxDxfReport* report, OdUInt64 handleSeed);
  // After dxflib: the last pending object, the current layer, the counts.
  void finish();
  bool sawEndOfFile() const { return m_sawEof; }

  // FxDxfReader.cpp: records, sections, header variables. The reader takes
  // every group right before dxflib does.
  void group(int code, std::string_view value);
  void endSection() override {}
  void setVariableInt(const std::string& key, int value, int code) override;
  void setVariableDouble(const std::string& key, double value, int code) override;
  void setVariableString(const std::string& key, const std::string& value, int code) override;
  void setVariableVector(const std::string& key, double x, double y, double z, int code) override;
  // DxfTables.cpp: table records.
  void addLayer(const DL_LayerData& data) override;
  void addLinetype(const DL_LinetypeData& data) override;
  void addTextStyle(const DL_StyleData& data) override;
  // DxfBlocks.cpp.
  void addBlock(const DL_BlockData& data) override;
  void endBlock() override;
  void addInsert(const DL_InsertData& data) override;
  // DxfCurves.cpp.
  void addPoint(const DL_PointData& data) override;
  void addLine(const DL_LineData& data) override;
  void addXLine(const DL_XLineData& data) override;
  void addRay(const DL_RayData& data) override;
  void addArc(const DL_ArcData& data) override;
  void addCircle(const DL_CircleData& data) override;
  void addEllipse(const DL_EllipseData& data) override;
  void addSpline(const DL_SplineData& data) override;
  // DxfPolylines.cpp.
  void addPolyline(const DL_PolylineData& data) override;
  void addVertex(const DL_VertexData& data) override;
  void endSequence() override;
  void addTrace(const DL_TraceData& data) override;
  void add3dFace(const DL_3dFaceData& data) override;
  void addSolid(const DL_SolidData& data) override;
  // DxfTexts.cpp.
  void addMText(const DL_MTextData& data) override;
  void addText(const DL_TextData& data) override;
  // DxfDimensions.cpp.
  void addDimAlign(const DL_DimensionData& data, const DL_DimAlignedData& edata) override;
  void addDimLinear(const DL_DimensionData& data, const DL_DimLinearData& edata) override;
  void addDimRadial(const DL_DimensionData& data, const DL_DimRadialData& edata) override;
  void addDimDiametric(const DL_DimensionData& data, const DL_DimDiametricData& edata) override;
  void addDimAngular(const DL_DimensionData& data, const DL_DimAngular2LData& edata) override;
  void addDimAngular3P(const DL_DimensionData& data, const DL_DimAngular3PData& edata) override;
  void addDimOrdinate(const DL_DimensionData& data, const DL_DimOrdinateData& edata) override;
  void addLeader(const DL_LeaderData& data) override;
  // DxfHatches.cpp.
  void addHatch(const DL_HatchData& data) override;
  // DxfMedia.cpp.
  void addImage(const DL_ImageData& data) override;
  void linkImage(const DL_ImageDefData& data) override;

 private:
  // FxDxfReader.cpp. The record dxflib reports now: the one closed by the
  // group 0 just read.
  const FxDxfGroups& closing() const { return m_closing; }
  bool entityRecord(const std::string& name) const;
  // Closes the record being read; kinds dxflib does not report are made
  // here from their groups.
  void shift(std::string_view name);
  void drop(const std::string& what, int count = 1);
  // Layer, linetype, colour, lineweight, linetype scale, visibility and
  // transparency of the record.
  void setCommon(OdDbEntity* entity, const FxDxfGroups& r);
  // Makes the entity resident in its space or block under the record's
  // handle, gives it the record's extended data and counts the record as shown.
  OdDbObjectId place(OdDbEntity* entity, const FxDxfGroups& r);
  void requestHandle(const FxDxfGroups& r);
  void setExtendedData(OdDbObject* object, const FxDxfGroups& r);
  // The record stands for the object `id` (counted as shown, not skipped).
  void markShown(const FxDxfGroups& r, const OdDbObjectId& id);

  // DxfTables.cpp: records by name (made when the file has none), tables,
  // dictionaries.
  OdDbObjectId layer(const std::string& name);
  OdDbObjectId linetype(const std::string& name);
  OdDbObjectId textStyle(const std::string& name);
  OdDbObjectId dimStyle(const std::string& name);
  OdDbObjectId findOrMake(std::map<std::string, OdDbObjectId>& cache, const OdDbObjectId& table,
                          const std::string& name, OdDbSymbolTableRecord* (*make)());
  void addTable(const FxDxfGroups& r);
  // The keys of a DICTIONARY record by the handles they name.
  void readDictionary(const FxDxfGroups& r);
  // The drawing's object filed under `key` in the named-objects dictionary
  // `dictionary`, null when there is none.
  OdDbObjectId namedObject(const wchar_t* dictionary, const OdString& key) const;
  // The styles the tables name by handle, once the OBJECTS section is read.
  void linkTableStyles();

  // DxfPolylines.cpp.
  void flushPolyline();
  void makeHeavyPolyline();
  void makeLightPolyline(const FxDxfGroups& r);
  void addMesh(const FxDxfGroups& r);
  void addMline(const FxDxfGroups& r);
  void linkMlineStyles();

  // DxfCurves.cpp.
  void makeSpline(const FxDxfGroups& r);

  // DxfTexts.cpp.
  template <class T>
  void addFourCorners(const DL_TraceData& data);
  void addAttributeDefinition(const FxDxfGroups& r);
  // An ATTRIB record: an attribute of the INSERT right before it.
  void addAttribute(const FxDxfGroups& r);
  void addShape(const FxDxfGroups& r);

  // DxfDimensions.cpp.
  void dimension(const FxDxfGroups& r, OdDbDimension* d);
  void addArcDimension(const FxDxfGroups& r);
  void addMLeader(const FxDxfGroups& r);
  void readDimStyle(const FxDxfGroups& r);
  // A dimension variable by its group code on a style, dimension or leader
  // (`id`); `kind` names the record in what is counted.
  template <class T>
  void dimVar(T* o, const OdDbObjectId& id, int code, std::string_view value, const char* kind);
  template <class T>
  void readDimOverrides(T* o, const OdDbObjectId& id, const FxDxfGroups& r);
  void linkDimIds();

  // DxfMedia.cpp. IMAGE and WIPEOUT: frame, pixel size, display settings;
  // then placed.
  OdDbObjectId placeImage(OdDbRasterImage* image, const FxDxfGroups& r);
  void addWipeout(const FxDxfGroups& r);
  void addViewport(const FxDxfGroups& r);
  void addUnderlay(const FxDxfGroups& r);
  void linkUnderlays();

  OdDbDatabase* m_db;
  FxDxfReport* m_report;
  FxDxfGroups m_current, m_closing;
  std::string m_section;
  bool m_expectSectionName = false;
  bool m_sawEof = false;
  int m_entityCount = 0, m_blockEntityCount = 0;
  std::vector<std::string> m_entityNames, m_blockEntityNames;  // per index
  std::vector<OdDbObjectId> m_shown;                            // per ENTITIES index
  std::vector<bool> m_blockShown;
  OdDbObjectId m_block;  // the block definition being read, null outside
  // The last INSERT and the record index its next attribute must have.
  OdDbObjectId m_insert;
  int m_nextAttributeIndex = -1;
  bool m_insertInEntities = false;
  std::map<std::string, OdDbObjectId> m_layers, m_linetypes, m_styles, m_dimStyles;
  std::unordered_set<OdUInt64> m_usedHandles;
  std::string m_currentLayer;
  // The current UCS of model space ($UCSORG, $UCSXDIR, $UCSYDIR).
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsX = OdGeVector3d::kXAxis, m_ucsY = OdGeVector3d::kYAxis;
  std::set<std::string> m_undefinedBlocks;  // referenced before (or without) their definition
  // A heavy polyline: its header record and vertices, made at SEQEND.
  std::unique_ptr<FxDxfGroups> m_polyline;
  std::vector<FxDxfGroups> m_vertices;
  // Images wait for their definitions, which come after the entities.
  std::map<std::string, std::vector<OdDbObjectId>> m_imagesByDefinition;
  // Tables wait for their styles' names: the handle of each table's style,
  // and the dictionary key of every handle a dictionary names.
  std::vector<std::pair<OdDbObjectId, OdUInt64>> m_tableStyles, m_underlays;
  // A multiline, the handle of its style and the style's name it gives (2).
  struct MlineStyleLink {
    OdDbObjectId mline;
    OdUInt64 handle;
    std::string name;
  };
  std::vector<MlineStyleLink> m_mlineStyles;
  // Records of OBJECTS that entities name (MLINESTYLE, PDFDEFINITION,
  // DGNDEFINITION), by their handles.
  std::map<OdUInt64, FxDxfGroups> m_objects;
  std::map<OdUInt64, std::string> m_dictionaryKeys;
  // The layers by their handles in the file (viewports name the layers
  // frozen in them so).
  std::map<OdUInt64, OdDbObjectId> m_layersByHandle;
  // STYLE, LTYPE and BLOCK_RECORD records by their handles: kind and name.
  std::map<OdUInt64, std::pair<std::string, std::string>> m_tableRecords;
  // Dimension variables that name a record, set once the file is read.
  struct DimIdLink {
    OdDbObjectId object;
    int code;
    std::string value;  // the handle, or a block's name (5-7)
  };
  std::vector<DimIdLink> m_dimIds;
};
