// The drawing database: object ids and handles, the symbol tables, model
// space and the header variables the module reads.
#pragma once

#include "DbSymbolTable.h"

#include <memory>
#include <unordered_map>

struct OdDbStub {
  OdDbDatabase* database = nullptr;
  OdUInt64 handle = 0;
  OdDbObjectPtr object;
  bool erased = false;
};

class OdDbDatabase : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbDatabase);

public:
  // Makes an empty drawing: the tables, layer "0", linetypes "ByLayer",
  // "ByBlock" and "Continuous", text style "Standard", model space and the
  // named-objects dictionary.
  OdDbDatabase();
  ~OdDbDatabase() override;
  void addRef() override;
  void release() override;
  long numRefs() const override { return m_refs; }

  // Makes the object database-resident under a new handle.
  OdDbObjectId addOdDbObject(OdDbObject* object, const OdDbObjectId& ownerId = OdDbObjectId());
  OdDbObjectId getOdDbObjectId(const OdDbHandle& handle) const;
  // A drawing read from a file keeps the file's handles: the next object
  // made resident takes this handle (once), and an object the database made
  // for itself that holds it moves to a new one. HANDSEED raises the next
  // handle given out, so that the file's handles stay free.
  void setHandleOfNextObject(const OdDbHandle& handle) { m_handleOfNext = OdUInt64(handle); }
  OdDbHandle getHANDSEED() const { return OdDbHandle(m_nextHandle); }
  void setHANDSEED(const OdDbHandle& seed);

  OdDbObjectId getLayerTableId() const { return m_layerTable; }
  OdDbObjectId getLinetypeTableId() const { return m_linetypeTable; }
  OdDbObjectId getRegAppTableId() const { return m_regAppTable; }
  OdDbObjectId getTextStyleTableId() const { return m_textStyleTable; }
  OdDbObjectId getBlockTableId() const { return m_blockTable; }
  OdDbObjectId getModelSpaceId() const { return m_modelSpace; }
  OdDbObjectId getNamedObjectsDictionaryId() const { return m_namedObjects; }
  OdDbObjectId getLayerZeroId() const { return m_layerZero; }
  OdDbObjectId getLinetypeByLayerId() const { return m_ltByLayer; }
  OdDbObjectId getLinetypeByBlockId() const { return m_ltByBlock; }
  OdDbObjectId getLinetypeContinuousId() const { return m_ltContinuous; }
  OdDbObjectId getTextStyleStandardId() const { return m_styleStandard; }
  // The dimension style table and its "Standard" style are made when first
  // asked for, after the objects made before (their handles stay).
  OdDbObjectId getDimStyleTableId() const;
  OdDbObjectId getDimStyleStandardId() const;
  // The dimension style new dimensions take.
  OdDbObjectId getDIMSTYLE() const;
  void setDIMSTYLE(const OdDbObjectId& id) { m_dimStyle = id; }
  // The text style new texts take.
  OdDbObjectId getTEXTSTYLE() const { return m_textStyle; }
  void setTEXTSTYLE(const OdDbObjectId& id) { m_textStyle = id; }

  // Registers an application name for extended data (no-op when present).
  OdDbObjectId newRegApp(const OdString& name);
  bool isRegApp(const OdString& name) const;

  // Plot-style mode: true when the drawing uses colour-dependent plot styles.
  bool getPSTYLEMODE() const { return m_pstyleMode; }
  void setPSTYLEMODE(bool colorDependent) { m_pstyleMode = colorDependent; }
  // Linear units (1 scientific, 2 decimal, 3 engineering, 4 architectural,
  // 5 fractional) and their precision.
  int getLUNITS() const { return m_lunits; }
  void setLUNITS(int u) { m_lunits = u; }
  int getLUPREC() const { return m_luprec; }
  void setLUPREC(int p) { m_luprec = p; }
  // Angular units (0 degrees, 1 DMS, 2 grads, 3 radians, 4 surveyor) and precision.
  int getAUNITS() const { return m_aunits; }
  void setAUNITS(int u) { m_aunits = u; }
  int getAUPREC() const { return m_auprec; }
  void setAUPREC(int p) { m_auprec = p; }
  int getINSUNITS() const { return m_insunits; }
  void setINSUNITS(int u) { m_insunits = u; }
  // Measurement: 0 imperial, 1 metric (which pattern and linetype files apply).
  int getMEASUREMENT() const { return m_measurement; }
  void setMEASUREMENT(int m) { m_measurement = m; }
  // Direction of angle 0 (radians) and the sense of angles (false: counter-clockwise).
  double getANGBASE() const { return m_angbase; }
  void setANGBASE(double radians) { m_angbase = radians; }
  bool getANGDIR() const { return m_angdir; }
  void setANGDIR(bool clockwise) { m_angdir = clockwise; }
  // The drawing's global linetype scale.
  double getLTSCALE() const { return m_ltscale; }
  void setLTSCALE(double scale) { m_ltscale = scale; }
  // The current UCS of model space.
  OdGePoint3d getUCSORG() const { return m_ucsOrigin; }
  OdGeVector3d getUCSXDIR() const { return m_ucsX; }
  OdGeVector3d getUCSYDIR() const { return m_ucsY; }
  void setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);
  // Counts the changes of the UCS, so that those who keep matrices made
  // from it know when to make them again.
  OdUInt32 ucsChanges() const { return m_ucsChanges; }

  // The settings new objects take: colour, layer, linetype, linetype scale,
  // lineweight, transparency and plot style name. Each setter throws
  // OdError(eInvalidInput) for a value the drawing cannot take (a layer or
  // linetype of another drawing or erased, a scale not above 0, a value
  // that is no lineweight) and changes nothing then.
  OdCmColor getCECOLOR() const { return m_cecolor; }
  void setCECOLOR(const OdCmColor& color) { m_cecolor = color; }
  OdDbObjectId getCLAYER() const { return m_clayer; }
  void setCLAYER(const OdDbObjectId& layerId);
  OdDbObjectId getCELTYPE() const { return m_celtype; }
  void setCELTYPE(const OdDbObjectId& linetypeId);
  double getCELTSCALE() const { return m_celtscale; }
  void setCELTSCALE(double scale);
  OdDb::LineWeight getCELWEIGHT() const { return m_celweight; }
  void setCELWEIGHT(OdDb::LineWeight weight);
  OdCmTransparency getCETRANSPARENCY() const { return m_cetransparency; }
  void setCETRANSPARENCY(const OdCmTransparency& transparency) { m_cetransparency = transparency; }
  OdString getCPLOTSTYLE() const { return m_cplotstyle; }
  void setCPLOTSTYLE(const OdString& name) { m_cplotstyle = name; }

  // Tables of views and coordinate systems, the model viewport "*Active",
  // paper space and the model layout. They are made together the first time
  // one of them is asked for, after the objects made before.
  OdDbObjectId getViewportTableId() const;
  OdDbObjectId getViewTableId() const;
  OdDbObjectId getUCSTableId() const;
  OdDbObjectId getPaperSpaceId() const;
  // The layout the user works in: the model layout unless the host made
  // another current; a null id goes back to the model layout.
  OdDbObjectId currentLayoutId() const;
  void setCurrentLayoutId(const OdDbObjectId& layoutId);
  OdDbObjectId modelLayoutId() const;
  // The viewport the user works in: "*Active" of the viewport table in
  // model space, or a viewport entity of a layout.
  OdDbObjectId activeViewportId() const;
  // The host moves the user into another viewport (a layout's viewport
  // entity, or a model viewport record); a null id goes back to "*Active".
  void setActiveViewportId(const OdDbObjectId& viewportId);

  // For OdDbObject::release and OdDbObjectId: stubs live as long as the database.
  OdDbStub* stubOf(const OdDbObject* object) const;

private:
  std::atomic<long> m_refs{1};
  OdUInt64 m_nextHandle = 1;
  std::vector<std::unique_ptr<OdDbStub>> m_stubs;
  std::unordered_map<OdUInt64, OdDbStub*> m_byHandle;
  OdDbObjectId m_layerTable, m_linetypeTable, m_regAppTable, m_blockTable, m_modelSpace, m_namedObjects;
  OdDbObjectId m_layerZero, m_ltByLayer, m_ltByBlock, m_ltContinuous;
  OdDbObjectId m_textStyleTable, m_styleStandard, m_textStyle;
  void makeDimStyles() const;
  mutable OdDbObjectId m_dimStyleTable, m_dimStyleStandard, m_dimStyle;
  bool m_pstyleMode = true;
  int m_lunits = 2, m_luprec = 4, m_aunits = 0, m_auprec = 0, m_insunits = 4;
  int m_measurement = 0;
  double m_angbase = 0.0, m_ltscale = 1.0;
  bool m_angdir = false;
  OdUInt64 m_handleOfNext = 0;
  OdCmColor m_cecolor;
  OdDbObjectId m_clayer, m_celtype;
  double m_celtscale = 1.0;
  OdDb::LineWeight m_celweight = OdDb::kLnWtByLayer;
  OdCmTransparency m_cetransparency;
  OdString m_cplotstyle = L"ByLayer";
  void makeViewTables() const;
  mutable OdDbObjectId m_viewportTable, m_viewTable, m_ucsTable, m_paperSpace, m_modelLayout, m_activeRecord;
  OdDbObjectId m_activeViewport, m_currentLayout;
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsX = OdGeVector3d::kXAxis, m_ucsY = OdGeVector3d::kYAxis;
  OdUInt32 m_ucsChanges = 0;
};
typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

// Registers the runtime classes of the database (odInitialize) and removes
// them again (odUninitialize); the host calls them once around its work.
void odInitialize();
void odUninitialize();
