/*
 * Builds and owns an in-memory drawing: every added object gets a stub kept in m_stubs and indexed
 * by handle in m_byHandle, and the stub holds the object's pointer until the database is
 * destroyed. The constructor makes the root tables and default records at once, while the
 * dimension-style and view/layout tables are made lazily by const getters. Setters for current
 * settings check their value before storing it. odInitialize and odUninitialize run each class's
 * init or uninit from one ordered table, counting nested calls.
 */
#include "DbDatabase.h"
#include "DbClasses.h"
#include "DbField.h"
#include "GsView.h"

#include <cmath>

// The database has no creation constructor; each shell class below gets one.
ODRX_DEFINE_MEMBERS(OdDbDatabase, OdRxObject, NO_CONSTR)

#define OD_DEFINE_SHELL_CLASS(Class, Parent) ODRX_DEFINE_MEMBERS(Class, Parent, NEWOBJ_CONSTR)
OD_DB_SHELL_CLASSES(OD_DEFINE_SHELL_CLASS)

namespace {
// The smart pointer adopts the new object's first reference; once it goes out of scope, the stub's
// pointer is what holds the object.
template <class T>
OdDbObjectId addRoot(OdDbDatabase* db) {
  OdSmartPtr<T> obj(new T, kOdRxObjAttach);
  return db->addOdDbObject(obj.get());
}
}  // namespace

// Tables must exist before records go into them, and Continuous must exist before layer 0 refers
// to it; CLAYER ends as layer 0 and CELTYPE as ByLayer.
OdDbDatabase::OdDbDatabase() {
  m_layerTable = addRoot<OdDbLayerTable>(this);
  m_linetypeTable = addRoot<OdDbLinetypeTable>(this);
  m_regAppTable = addRoot<OdDbRegAppTable>(this);
  m_blockTable = addRoot<OdDbBlockTable>(this);
  m_textStyleTable = addRoot<OdDbTextStyleTable>(this);
  m_namedObjects = addRoot<OdDbDictionary>(this);
  m_ltByLayer = odAddRecord<OdDbLinetypeTableRecord>(m_linetypeTable, L"ByLayer");
  m_ltByBlock = odAddRecord<OdDbLinetypeTableRecord>(m_linetypeTable, L"ByBlock");
  m_ltContinuous = odAddRecord<OdDbLinetypeTableRecord>(m_linetypeTable, L"Continuous");
  m_layerZero = odAddRecord<OdDbLayerTableRecord>(m_layerTable, L"0");
  {
    // Limits the write-opened pointer to layer 0 to this single change.
    OdDbObjectPtr zero = m_layerZero.openObject(OdDb::kForWrite);
    OdDbLayerTableRecord::cast(zero.get())->setLinetypeObjectId(m_ltContinuous);
  }
  // Standard is both the fixed standard style and the first current text style.
  m_styleStandard = m_textStyle = odAddRecord<OdDbTextStyleTableRecord>(m_textStyleTable, L"Standard");
  m_modelSpace = odAddRecord<OdDbBlockTableRecord>(m_blockTable, L"*Model_Space");
  newRegApp(L"ACAD");
  m_clayer = m_layerZero;
  m_celtype = m_ltByLayer;
}

// A non-null table id marks the work as done, so only the first call builds anything; DIMSTYLE is
// set to Standard only if nothing was chosen before. Because const getters call it, these members
// must be mutable.
void OdDbDatabase::makeDimStyles() const {
  if (!m_dimStyleTable.isNull()) return;
  OdDbDatabase* self = const_cast<OdDbDatabase*>(this);
  m_dimStyleTable = addRoot<OdDbDimStyleTable>(self);
  OdDbDimStyleTableRecordPtr standard = OdDbDimStyleTableRecord::createObject();
  standard->setName(L"Standard");
  standard->setDimtxsty(m_styleStandard);
  m_dimStyleStandard = odAddRecord(m_dimStyleTable, standard.get());
  if (m_dimStyle.isNull()) m_dimStyle = m_dimStyleStandard;
}

// Whichever of these three getters runs first creates the table.
OdDbObjectId OdDbDatabase::getDimStyleTableId() const {
  makeDimStyles();
  return m_dimStyleTable;
}

OdDbObjectId OdDbDatabase::getDimStyleStandardId() const {
  makeDimStyles();
  return m_dimStyleStandard;
}

OdDbObjectId OdDbDatabase::getDIMSTYLE() const {
  makeDimStyles();
  return m_dimStyle;
}

namespace {
// Open for read, of class T, and in this drawing.
template <class T>
bool isRecordOf(const OdDbDatabase* db, const OdDbObjectId& id) {
  // Checking the database first rejects ids from other drawings without opening them; a failed
  // open counts as not a record.
  if (id.database() != db) return false;
  OdDbObjectPtr object = id.openObject();
  return object.get() && object->isKindOf(T::desc());
}
}  // namespace

// When eInvalidInput is thrown, CLAYER keeps its old value; the same holds for CELTYPE below.
void OdDbDatabase::setCLAYER(const OdDbObjectId& layerId) {
  if (!isRecordOf<OdDbLayerTableRecord>(this, layerId)) throw OdError(eInvalidInput);
  m_clayer = layerId;
}

void OdDbDatabase::setCELTYPE(const OdDbObjectId& linetypeId) {
  if (!isRecordOf<OdDbLinetypeTableRecord>(this, linetypeId)) throw OdError(eInvalidInput);
  m_celtype = linetypeId;
}

void OdDbDatabase::setCELTSCALE(double scale) {
  // The test !(scale > 0.0) also catches NaN, and isfinite catches +infinity: 0.5 passes, while
  // 0.0 and NaN throw.
  if (!(scale > 0.0) || !std::isfinite(scale)) throw OdError(eInvalidInput);
  m_celtscale = scale;
}

void OdDbDatabase::setCELWEIGHT(OdDb::LineWeight weight) {
  if (!OdDb::isValidLineWeight(weight)) throw OdError(eInvalidInput);
  m_celweight = weight;
}

// Uses the same lazy pattern as makeDimStyles, keyed on the viewport table id; paper space is
// added here because model space came from the constructor.
void OdDbDatabase::makeViewTables() const {
  if (!m_viewportTable.isNull()) return;
  OdDbDatabase* self = const_cast<OdDbDatabase*>(this);
  m_viewportTable = addRoot<OdDbViewportTable>(self);
  m_viewTable = addRoot<OdDbViewTable>(self);
  m_ucsTable = addRoot<OdDbUCSTable>(self);
  m_activeRecord = odAddRecord<OdDbViewportTableRecord>(m_viewportTable, L"*Active");
  m_paperSpace = odAddRecord<OdDbBlockTableRecord>(m_blockTable, L"*Paper_Space");
  OdDbLayoutPtr model = OdDbLayout::createObject();
  model->setLayoutName(L"Model");
  m_modelLayout = odSetNamedObject(self, L"ACAD_LAYOUT", L"Model", model.get());
}

OdDbObjectId OdDbDatabase::getViewportTableId() const {
  makeViewTables();
  return m_viewportTable;
}
OdDbObjectId OdDbDatabase::getViewTableId() const {
  makeViewTables();
  return m_viewTable;
}
OdDbObjectId OdDbDatabase::getUCSTableId() const {
  makeViewTables();
  return m_ucsTable;
}
OdDbObjectId OdDbDatabase::getPaperSpaceId() const {
  makeViewTables();
  return m_paperSpace;
}
// setCurrentLayoutId stores any id unchecked; until one is set, or after a null id is set, the
// Model layout is returned.
OdDbObjectId OdDbDatabase::currentLayoutId() const {
  makeViewTables();
  return m_currentLayout.isNull() ? m_modelLayout : m_currentLayout;
}
void OdDbDatabase::setCurrentLayoutId(const OdDbObjectId& layoutId) { m_currentLayout = layoutId; }
OdDbObjectId OdDbDatabase::modelLayoutId() const {
  makeViewTables();
  return m_modelLayout;
}
// Uses the same fallback, here to the *Active viewport record.
OdDbObjectId OdDbDatabase::activeViewportId() const {
  makeViewTables();
  return m_activeViewport.isNull() ? m_activeRecord : m_activeViewport;
}
void OdDbDatabase::setActiveViewportId(const OdDbObjectId& viewportId) { m_activeViewport = viewportId; }

OdDbDatabase::~OdDbDatabase() {
  // Objects first (they may look at their stubs while going), then the stubs.
  for (auto& stub : m_stubs) {
    // Clearing the back-pointer first means an object kept alive elsewhere no longer points at a
    // stub that m_stubs is about to free.
    if (stub->object.get()) stub->object->setStubInternal(nullptr);
    stub->object = nullptr;
  }
}

void OdDbDatabase::addRef() { ++m_refs; }
// The release that brings m_refs to zero deletes the database and all its stubs.
void OdDbDatabase::release() {
  if (--m_refs == 0) delete this;
}

// Handles come from m_nextHandle unless m_handleOfNext is non-zero; that handle is used once, and
// a stub already holding it moves to a fresh handle. E.g. next 10, requested 5 and taken: the new
// object gets 5, the old stub 10, and next becomes 11. With next 10 and requested 20, the object
// gets 20 and next jumps to 21.
OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* object, const OdDbObjectId& ownerId) {
  if (!object) throw OdError(eInvalidInput);
  if (object->isDBRO()) throw OdError(eNotApplicable, OdString(L"Object is already in a database"));
  auto stub = std::make_unique<OdDbStub>();
  stub->database = this;
  stub->handle = m_handleOfNext ? m_handleOfNext : m_nextHandle++;
  if (m_handleOfNext) {
    auto taken = m_byHandle.find(m_handleOfNext);
    if (taken != m_byHandle.end()) {
      taken->second->handle = m_nextHandle++;
      m_byHandle[taken->second->handle] = taken->second;
    }
    if (m_nextHandle <= m_handleOfNext) m_nextHandle = m_handleOfNext + 1;
    m_handleOfNext = 0;
  }
  stub->object = OdDbObjectPtr(object);
  object->setStubInternal(stub.get());
  object->setOwnerId(ownerId.isNull() ? OdDbObjectId() : ownerId);
  OdDbStub* raw = stub.get();
  // For a moved handle this overwrites the entry that still named the old stub.
  m_byHandle[raw->handle] = raw;
  m_stubs.push_back(std::move(stub));
  return OdDbObjectId(raw);
}

// An unknown handle gives a null id, not an error.
OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle) const {
  auto it = m_byHandle.find(handle);
  return it == m_byHandle.end() ? OdDbObjectId() : OdDbObjectId(it->second);
}

// Only raises the next handle; a seed at or below it is ignored.
void OdDbDatabase::setHANDSEED(const OdDbHandle& seed) {
  if (OdUInt64(seed) > m_nextHandle) m_nextHandle = OdUInt64(seed);
}

// A null object gives a null stub.
OdDbStub* OdDbDatabase::stubOf(const OdDbObject* object) const {
  return object ? object->objectId().stub() : nullptr;
}

// A name already present returns its existing id, so a name is never added twice; the table is
// upgraded to write only for the add.
OdDbObjectId OdDbDatabase::newRegApp(const OdString& name) {
  OdDbObjectPtr obj = m_regAppTable.openObject(OdDb::kForRead);
  OdDbSymbolTablePtr table = OdDbSymbolTable::cast(obj.get());
  OdDbObjectId existing = table->getAt(name);
  if (!existing.isNull()) return existing;
  table->upgradeOpen();
  OdSmartPtr<OdDbRegAppTableRecord> rec(new OdDbRegAppTableRecord, kOdRxObjAttach);
  rec->setName(name);
  OdDbObjectId id = table->add(rec.get());
  table->downgradeOpen();
  return id;
}

bool OdDbDatabase::isRegApp(const OdString& name) const {
  OdDbObjectPtr obj = m_regAppTable.openObject(OdDb::kForRead);
  return !OdDbSymbolTable::cast(obj.get())->getAt(name).isNull();
}

// Axes are kept as unit vectors, and m_ucsChanges counts every call.
void OdDbDatabase::setUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) {
  m_ucsOrigin = origin;
  m_ucsX = xAxis.normal();
  m_ucsY = yAxis.normal();
  ++m_ucsChanges;
}

namespace {
// Parents before children; odUninitialize walks it backwards.
struct ClassEntry {
  void (*init)();
  void (*uninit)();
};
// The static_cast selects the no-argument rxInit so that its address fits the init pointer.
#define OD_CLASS_ENTRY(Class) {static_cast<void (*)()>(&Class::rxInit), &Class::rxUninit}
#define OD_SHELL_ENTRY(Class, Parent) OD_CLASS_ENTRY(Class),
const ClassEntry kClasses[] = {
    OD_CLASS_ENTRY(OdDbDatabase),
    OD_CLASS_ENTRY(OdDbObject),
    OD_CLASS_ENTRY(OdDbEntity),
    OD_CLASS_ENTRY(OdDbCurve),
    OD_CLASS_ENTRY(OdDbLine),
    OD_CLASS_ENTRY(OdDbArc),
    OD_CLASS_ENTRY(OdDbCircle),
    OD_CLASS_ENTRY(OdDbEllipse),
    OD_CLASS_ENTRY(OdDbPolyline),
    OD_CLASS_ENTRY(OdDbSpline),
    OD_CLASS_ENTRY(OdDbHelix),
    OD_CLASS_ENTRY(OdDbText),
    OD_CLASS_ENTRY(OdDbAttributeDefinition),
    OD_CLASS_ENTRY(OdDbAttribute),
    OD_CLASS_ENTRY(OdDbMText),
    OD_CLASS_ENTRY(OdDbArcAlignedText),
    OD_CLASS_ENTRY(OdDbField),
    OD_CLASS_ENTRY(OdDbDimension),
    OD_CLASS_ENTRY(OdDbBlockReference),
    OD_CLASS_ENTRY(OdDbTable),
    OD_CLASS_ENTRY(OdDbTableStyle),
    OD_CLASS_ENTRY(OdDbHatch),
    OD_CLASS_ENTRY(OdDbFrame),
    OD_CLASS_ENTRY(OdDbOleFrame),
    OD_CLASS_ENTRY(OdDbOle2Frame),
    OD_CLASS_ENTRY(OdDbUnderlayItem),
    OD_CLASS_ENTRY(OdDbUnderlayDefinition),
    OD_CLASS_ENTRY(OdDbPdfDefinition),
    OD_CLASS_ENTRY(OdDbDgnDefinition),
    OD_CLASS_ENTRY(OdDbUnderlayReference),
    OD_CLASS_ENTRY(OdDbPdfReference),
    OD_CLASS_ENTRY(OdDbDgnReference),
    OD_CLASS_ENTRY(OdDbViewport),
    OD_CLASS_ENTRY(OdDbScale),
    OD_CLASS_ENTRY(OdDbAnnotationScale),
    OD_CLASS_ENTRY(OdDbSymbolTable),
    OD_CLASS_ENTRY(OdDbSymbolTableRecord),
    OD_CLASS_ENTRY(OdDbLayerTable),
    OD_CLASS_ENTRY(OdDbLinetypeTable),
    OD_CLASS_ENTRY(OdDbRegAppTable),
    OD_CLASS_ENTRY(OdDbBlockTable),
    OD_CLASS_ENTRY(OdDbTextStyleTable),
    OD_CLASS_ENTRY(OdDbLayerTableRecord),
    OD_CLASS_ENTRY(OdDbLinetypeTableRecord),
    OD_CLASS_ENTRY(OdDbRegAppTableRecord),
    OD_CLASS_ENTRY(OdDbBlockTableRecord),
    OD_CLASS_ENTRY(OdDbTextStyleTableRecord),
    OD_CLASS_ENTRY(OdDbDimStyleTable),
    OD_CLASS_ENTRY(OdDbDimStyleTableRecord),
    OD_CLASS_ENTRY(OdDbAlignedDimension),
    OD_CLASS_ENTRY(OdDbRotatedDimension),
    OD_CLASS_ENTRY(OdDbOrdinateDimension),
    OD_CLASS_ENTRY(OdDbRadialDimension),
    OD_CLASS_ENTRY(OdDbDiametricDimension),
    OD_CLASS_ENTRY(OdDb2LineAngularDimension),
    OD_CLASS_ENTRY(OdDb3PointAngularDimension),
    OD_CLASS_ENTRY(OdDbArcDimension),
    OD_CLASS_ENTRY(OdDbRadialDimensionLarge),
    OD_CLASS_ENTRY(OdDbLeader),
    OD_CLASS_ENTRY(OdDbFcf),
    OD_CLASS_ENTRY(OdDbDictionary),
    OD_CLASS_ENTRY(OdDbAbstractViewTableRecord),
    OD_CLASS_ENTRY(OdDbViewportTableRecord),
    OD_CLASS_ENTRY(OdDbViewTableRecord),
    OD_CLASS_ENTRY(OdDbUCSTableRecord),
    OD_CLASS_ENTRY(OdDbViewportTable),
    OD_CLASS_ENTRY(OdDbViewTable),
    OD_CLASS_ENTRY(OdDbUCSTable),
    OD_CLASS_ENTRY(OdDbGroup),
    OD_CLASS_ENTRY(OdDbLayout),
    OD_CLASS_ENTRY(OdDbVertex),
    OD_CLASS_ENTRY(OdDb2dVertex),
    OD_CLASS_ENTRY(OdDb3dPolylineVertex),
    OD_CLASS_ENTRY(OdDbPolyFaceMeshVertex),
    OD_CLASS_ENTRY(OdDbPolygonMeshVertex),
    OD_CLASS_ENTRY(OdDbFaceRecord),
    OD_CLASS_ENTRY(OdDb2dPolyline),
    OD_CLASS_ENTRY(OdDb3dPolyline),
    OD_CLASS_ENTRY(OdDbPolyFaceMesh),
    OD_CLASS_ENTRY(OdDbPolygonMesh),
    OD_CLASS_ENTRY(OdDbSubDMesh),
    OD_CLASS_ENTRY(OdDbPoint),
    OD_CLASS_ENTRY(OdDbRay),
    OD_CLASS_ENTRY(OdDbXline),
    OD_CLASS_ENTRY(OdDbFace),
    OD_CLASS_ENTRY(OdDbSolid),
    OD_CLASS_ENTRY(OdDbTrace),
    OD_CLASS_ENTRY(OdDbShape),
    OD_CLASS_ENTRY(OdDbRegion),
    OD_CLASS_ENTRY(OdDb3dSolid),
    OD_CLASS_ENTRY(OdDbMlineStyle),
    OD_CLASS_ENTRY(OdDbMline),
    OD_CLASS_ENTRY(OdDbSurface),
    OD_CLASS_ENTRY(OdDbExtrudedSurface),
    OD_CLASS_ENTRY(OdDbPlaneSurface),
    OD_CLASS_ENTRY(OdDbLoftedSurface),
    OD_CLASS_ENTRY(OdDbRevolvedSurface),
    OD_CLASS_ENTRY(OdDbSweptSurface),
    OD_CLASS_ENTRY(OdDbRasterImageDef),
    OD_CLASS_ENTRY(OdDbImage),
    OD_CLASS_ENTRY(OdDbRasterImage),
    OD_CLASS_ENTRY(OdDbWipeout),
    OD_CLASS_ENTRY(OdDbLight),
    OD_CLASS_ENTRY(OdDbMInsertBlock),
    OD_DB_SHELL_CLASSES(OD_SHELL_ENTRY)
    {&odrxInitViewClasses, &odrxUninitViewClasses},
};
int g_initCount = 0;
}  // namespace

// Only the first of nested calls runs the inits, in table order.
void odInitialize() {
  if (g_initCount++ > 0) return;
  for (const ClassEntry& e : kClasses) e.init();
}

// A call without a matching odInitialize does nothing; only the call that brings the count to zero
// uninitializes, last entry first. E.g. init, init, uninit keeps the classes registered; a second
// uninit removes them.
void odUninitialize() {
  if (g_initCount == 0 || --g_initCount > 0) return;
  for (size_t i = sizeof(kClasses) / sizeof(kClasses[0]); i-- > 0;) kClasses[i].uninit();
}
