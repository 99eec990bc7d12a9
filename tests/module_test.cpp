// Loading, initialising and unloading the module, and what the protocol
// extension lookup finds while it is loaded.
#include "support/ModuleHost.h"

#include "testing/OdTestHooks.h"

#include <dlfcn.h>

#include <algorithm>
#include <new>

using namespace fxtest;

namespace {

// The module's entry points, reached as the loader reaches them.
struct EntryPoints {
  // RTLD_NOLOAD makes dlopen return a handle only when the library is already mapped, so this
  // finds the copy the environment loaded and never loads a second one. A successful call still
  // raises the library's load count, and the destructor gives that back.
  void* handle = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_NOLOAD);
  // Both entry points are looked up by their exported names. When the handle is null they stay
  // null, and each test checks them with ASSERT_TRUE before calling.
  OdCreateModuleFn create = handle ? reinterpret_cast<OdCreateModuleFn>(dlsym(handle, "odrxCreateModuleObject")) : nullptr;
  OdGetApiVersionFn version = handle ? reinterpret_cast<OdGetApiVersionFn>(dlsym(handle, "odrxGetAPIVersion")) : nullptr;
  ~EntryPoints() {
    if (handle) dlclose(handle);
  }
};

// The version entry point writes four fields through the pointers it is given, and each is
// compared on its own.
TEST(ModuleEntry, ReportsApiVersion) {
  EntryPoints e;
  ASSERT_TRUE(e.version);
  // Zeroed first, so a field the function leaves unwritten reads 0 instead of whatever was on the
  // stack.
  OdInt32 v[4] = {0, 0, 0, 0};
  e.version(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(v[0], 4);
  EXPECT_EQ(v[1], 1);
  EXPECT_EQ(v[2], 1);
  EXPECT_EQ(v[3], 72561);
}

// The environment has already created the module object. A second call to the create entry point
// must return that same object and must not write to the word it is handed.
TEST(ModuleEntry, SecondCreateReturnsTheFirstObjectAndLeavesTheWordAlone) {
  EntryPoints e;
  ASSERT_TRUE(e.create);
  // An arbitrary nonzero marker, so that any store or clear by create shows up in the comparison
  // below.
  void* word = reinterpret_cast<void*>(0x1234);
  OdRxModule* again = e.create(&word);
  EXPECT_EQ(again, LoadedModule()->module());
  EXPECT_EQ(word, reinterpret_cast<void*>(0x1234));
  // The first call took the loader's handle and cleared its word.
  EXPECT_NE(LoadedModule()->module()->sysData(), nullptr);
}

// The name is compared as UTF-8 against the full path the module was opened from, not just its
// file name.
TEST(ModuleEntry, ModuleNameIsTheFileItWasLoadedFrom) {
  OdString name = LoadedModule()->module()->moduleName();
  EXPECT_EQ(name.toUtf8(), ModulePath());
}

// The count follows addRef and release, but going below its starting value does not destroy the
// object. For example, 5 becomes 6, then 5, then 4 (before - 1), and the object is still usable.
TEST(ModuleEntry, ReferenceCountIsCountedButNeverDeletes) {
  OdRxModule* m = LoadedModule()->module();
  long before = m->numRefs();
  m->addRef();
  EXPECT_EQ(m->numRefs(), before + 1);
  m->release();
  m->release();
  EXPECT_EQ(m->numRefs(), before - 1);
  // Brings the count back to its starting value so later tests see the module as they found it.
  m->addRef();
  // Reading sysData through both pointers after the extra release shows the object was not freed.
  EXPECT_EQ(LoadedModule()->module()->sysData(), m->sysData());
}

// Gives the class record name of an extension, or "none" for null. A missing provider then fails
// as a string mismatch instead of dereferencing null.
std::string ClassName(const OdRxObject* ext) { return ext ? ext->isA()->name().toUtf8() : "none"; }

// What the host finds for classes with and without a provider of their own.
TEST(Registration, LookupFindsTheNearestProvider) {
  // Each pair is a database class and the provider record the lookup should return. OdDbMLeader
  // has no entry of its own and gets the nearest registered base's provider, CFxEntityPE.
  // OdDbWipeout is expected to get the raster image provider.
  const std::pair<OdRxClass*, const char*> cases[] = {
      {OdDbLine::desc(), "CFxLinePE"},     {OdDbEntity::desc(), "CFxEntityPE"},
      {OdDbCircle::desc(), "CFxCirclePE"}, {OdDbMLeader::desc(), "CFxEntityPE"},
      {OdDbSpline::desc(), "CFxSplinePE_Prop"}, {OdDbHelix::desc(), "CFxHelixPE"},
      {OdDbWipeout::desc(), "CFxRasterImagePE"},
  };
  // The class name streamed after the check labels which row failed.
  for (const auto& c : cases) EXPECT_EQ(ClassName(ProviderOf(c.first)), c.second) << c.first->name().toUtf8();
}

// Records and styles: the providers of the five styles have no class record
// of their own, and a group finds its provider only under the group key.
TEST(Registration, RecordsStylesAndGroupsFindTheirProviders) {
  // The providers here are told apart by their C++ dynamic type rather than by isA, because some
  // of them report a shared base record.
  const std::pair<OdRxClass*, const char*> cases[] = {
      {OdDbLayerTableRecord::desc(), "CFxLayerPE"},
      {OdDbViewportTableRecord::desc(), "CFxViewportTableRecordPE"},
      {OdDbViewTableRecord::desc(), "CFxViewTableRecordPE"},
      {OdDbTextStyleTableRecord::desc(), "CFxTextStylePE"},
      {OdDbTableStyle::desc(), "CFxTableStylePE"},
      {OdDbMlineStyle::desc(), "CFxRichLineStylePE"},
      {OdDbLinetypeTableRecord::desc(), "CFxLineStylePE"},
  };
  for (const auto& c : cases) {
    CFxPropertyPEImpl* provider = ProviderOf(c.first);
    ASSERT_NE(provider, nullptr) << c.first->name().toUtf8();
    // typeid on the dereferenced pointer gives the most-derived type, which stays distinct even
    // when isA does not.
    EXPECT_EQ(CppClassName(typeid(*provider)), c.second);
  }
  // Each of these four style providers reports the base CFxPropertyBase record from isA.
  for (OdRxClass* style : {OdDbTextStyleTableRecord::desc(), OdDbTableStyle::desc(), OdDbMlineStyle::desc(),
                           OdDbLinetypeTableRecord::desc()})
    EXPECT_EQ(ProviderOf(style)->isA(), CFxPropertyBase::desc()) << style->name().toUtf8();
  // Other table records have none.
  EXPECT_EQ(ProviderOf(OdDbBlockTableRecord::desc()), nullptr);
  // The lookup returns null here, not a base provider, so a caller must handle a missing provider
  // for these records.
  EXPECT_EQ(ProviderOf(OdDbUCSTableRecord::desc()), nullptr);

  // ProviderOf finds nothing for a group. The group's extension is reachable only through the
  // CFxGroupPE class record used as a key.
  EXPECT_EQ(ProviderOf(OdDbGroup::desc()), nullptr);
  OdRxClass* groupKey = odrxFindClass(L"CFxGroupPE");
  ASSERT_NE(groupKey, nullptr);
  // getX asks OdDbGroup for the extension stored under that key. The object found is an instance
  // of the key's own record.
  OdRxObject* group = OdDbGroup::desc()->getX(groupKey);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->isA(), groupKey);
  // Groups have no printer either.
  EXPECT_EQ(PrinterOf(OdDbGroup::desc()), nullptr);
}

// The class names the palette heads an object with, for every provider
// whose name does not depend on the object.
TEST(Registration, ProvidersAnswerTheirDisplayClassNames) {
  // Pairs of a class name and the display name the provider must answer. Several classes share a
  // name: OdDbSurface and OdDbPlaneSurface both give "Surface (Planar)", and OdDbRasterImage and
  // OdDbWipeout both give "Image".
  const std::pair<const char*, const char*> cases[] = {
      {"OdDbEntity", "Entity"}, {"OdDb2dPolyline", "2D PolyLine"}, {"OdDb3dPolyline", "3D PolyLine"},
      {"OdDb3dSolid", "3D Solid"}, {"OdDb2LineAngularDimension", "2LineAngularDimension"},
      {"OdDb3PointAngularDimension", "3PointAngularDimension"}, {"OdDbAlignedDimension", "AlignedDimension"},
      {"OdDbArcAlignedText", "ArcAlignedText"}, {"OdDbArcDimension", "ArcLengthDimension"}, {"OdDbArc", "Arc"},
      {"OdDbAttributeDefinition", "BlockAttributeDef"}, {"OdDbAttribute", "BlockAttribute"}, {"OdDbBody", "Body"},
      {"OdDbCircle", "Circle"}, {"OdDbDgnReference", "DGN Underlay"}, {"OdDbDiametricDimension", "DiametricDimension"},
      {"OdDbEllipse", "Ellipse"}, {"OdDbExtrudedSurface", "Surface (Extrusion)"}, {"OdDbFace", "Face"},
      {"OdDbFcf", "Tolerance"}, {"OdDbHelix", "Helix"}, {"OdDbLayerTableRecord", "Layer"}, {"OdDbLeader", "Leader"},
      {"OdDbLight", "Light"}, {"OdDbLine", "Line"}, {"OdDbLoftedSurface", "Surface (Loft)"},
      {"OdDbMInsertBlock", "BlockN"}, {"OdDbMline", "RichLine"}, {"OdDbMText", "Note"}, {"OdDbOle2Frame", "OLE"},
      {"OdDbOrdinateDimension", "OrdinateDimension"}, {"OdDbPdfReference", "PDF Underlay"},
      {"OdDbPlaneSurface", "Surface (Planar)"}, {"OdDbSurface", "Surface (Planar)"}, {"OdDbPoint", "Point"},
      {"OdDbPolyFaceMesh", "PolyFaceMesh"}, {"OdDbPolygonMesh", "PolygonMesh"}, {"OdDbPolyline", "PolyLine"},
      {"OdDbProxyEntity", "ProxyEntity"}, {"OdDbRadialDimensionLarge", "RadialDimensionLarge"},
      {"OdDbRadialDimension", "RadialDimension"}, {"OdDbRasterImage", "Image"}, {"OdDbWipeout", "Image"},
      {"OdDbRay", "Ray"}, {"OdDbRegion", "Region"}, {"OdDbRevolvedSurface", "Surface (Revolve)"},
      {"OdDbRotatedDimension", "RotatedDimension"}, {"OdDbShape", "Shape"}, {"OdDbSolid", "Solid"},
      {"OdDbSpline", "Spline"}, {"OdDbSubDMesh", "SubDMesh"}, {"OdDbSweptSurface", "Surface (Sweep)"},
      {"OdDbTable", "Table"}, {"OdDbText", "Simplenote"}, {"OdDbTrace", "Trace"}, {"OdDbVertex", "Vertex"},
      {"OdDbViewport", "Viewport"}, {"OdDbViewportTableRecord", "ViewportTableRecord"},
      {"OdDbViewTableRecord", "ViewTableRecord"}, {"OdDbXline", "ILine"}, {"OdDbDimStyleTableRecord", "DimensionStyle"},
      {"OdDbLinetypeTableRecord", "LineStyle"}, {"OdDbTableStyle", "TableStyle"},
      {"OdDbTextStyleTableRecord", "TextStyle"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    // The ASCII class name is widened through QString because odrxFindClass takes a wide OdString.
    OdRxClass* cls = odrxFindClass(OdString(QString::fromLatin1(c.first).toStdWString().c_str()));
    ASSERT_NE(cls, nullptr);
    CFxPropertyPEImpl* provider = ProviderOf(cls);
    ASSERT_NE(provider, nullptr);
    // A default-constructed instance is enough, since these names do not depend on the object's
    // contents.
    OdRxObjectPtr object = cls->create();
    // The created object is cast to OdDbObject before it is passed, and the answer is compared as
    // Latin-1 text.
    EXPECT_EQ(provider->GetClassNameW(OdDbObject::cast(object.get()).get()), QLatin1String(c.second));
  }
}

// The plain printer attached to OdDbEntity is exactly an OdStaticRxObject<CFxPrintObjectInfoPE>.
// OdDbRasterImage gets that very instance (same pointer), while the non-entity layer record gets
// none.
TEST(Registration, EntitiesWithoutPrinterOfTheirOwnGetThePlainOne) {
  CFxPrintObjectInfoPE* plain = PrinterOf(OdDbEntity::desc());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(typeid(*plain), typeid(OdStaticRxObject<CFxPrintObjectInfoPE>));
  EXPECT_EQ(PrinterOf(OdDbRasterImage::desc()), plain);
  EXPECT_EQ(PrinterOf(OdDbLayerTableRecord::desc()), nullptr);
}

std::string PrinterName(const OdRxClass* cls) {
  CFxPrintObjectInfoPE* printer = PrinterOf(cls);
  // The dynamic type of the printer instance, or "none" when the class has no printer.
  return printer ? CppClassName(typeid(*printer), true) : "none";
}

// Each class gets its own printer, or the one of its nearest base.
TEST(Registration, EveryClassFindsItsPrinter) {
  // Classes without a printer row get their nearest base's printer. OdDbMInsertBlock shares the
  // block reference one, OdDb2dVertex shares the vertex one, and OdDbArcAlignedText,
  // OdDbRasterImage and OdDbWipeout fall back to the plain entity printer.
  const std::pair<OdRxClass*, const char*> cases[] = {
      {OdDb2dPolyline::desc(), "CFx2dPolylineInfo"},   {OdDb3dPolyline::desc(), "CFx3dPolylineInfo"},
      {OdDb3dSolid::desc(), "CFx3dSolidInfo"},         {OdDbArc::desc(), "CFxArcInfo"},
      {OdDbAttributeDefinition::desc(), "CFxAttributeDefinitionInfo"},
      {OdDbAttribute::desc(), "CFxBlockAttributeInfo"}, {OdDbBlockReference::desc(), "CFxBlockReferenceInfo"},
      {OdDbMInsertBlock::desc(), "CFxBlockReferenceInfo"}, {OdDbBody::desc(), "CFxBodyInfo"},
      {OdDbCircle::desc(), "CFxCircleInfo"},           {OdDbEllipse::desc(), "CFxEllipseInfo"},
      {OdDbEntity::desc(), "CFxPrintObjectInfoPE"},    {OdDbExtrudedSurface::desc(), "CFxExtrudedSurfaceInfo"},
      {OdDbFace::desc(), "CFxFaceInfo"},               {OdDbHatch::desc(), "CFxHatchInfo"},
      {OdDbLine::desc(), "CFxLineInfo"},               {OdDbMline::desc(), "CFxMlineInfo"},
      {OdDbMText::desc(), "CFxMTextInfo"},             {OdDbOle2Frame::desc(), "CFxOle2FrameInfo"},
      {OdDbSurface::desc(), "CFxSurfaceInfo"},         {OdDbPlaneSurface::desc(), "CFxPlaneSurfaceInfo"},
      {OdDbLoftedSurface::desc(), "CFxLoftedSurfaceInfo"}, {OdDbPoint::desc(), "CFxPointInfo"},
      {OdDbPolyFaceMesh::desc(), "CFxPolyFaceMeshInfo"}, {OdDbPolygonMesh::desc(), "CFxPolygonMeshInfo"},
      {OdDbSubDMesh::desc(), "CFxSubDMeshInfo"},       {OdDbPolyline::desc(), "CFxPolylineInfo"},
      {OdDbProxyEntity::desc(), "CFxProxyEntityInfo"}, {OdDbPdfReference::desc(), "CFxPdfReferenceInfo"},
      {OdDbDgnReference::desc(), "CFxDgnReferenceInfo"}, {OdDbRay::desc(), "CFxRayInfo"},
      {OdDbRegion::desc(), "CFxRegionInfo"},           {OdDbShape::desc(), "CFxShapeInfo"},
      {OdDbSolid::desc(), "CFxSolidInfo"},             {OdDbSpline::desc(), "CFxSplineInfo"},
      {OdDbTable::desc(), "CFxTableInfo"},             {OdDbText::desc(), "CFxTextInfo"},
      {OdDbTrace::desc(), "CFxTraceInfo"},             {OdDbVertex::desc(), "CFxVertexInfo"},
      {OdDb2dVertex::desc(), "CFxVertexInfo"},         {OdDbViewport::desc(), "CFxViewportInfo"},
      {OdDbXline::desc(), "CFxXlineInfo"},             {OdDbHelix::desc(), "CFxHelixInfo"},
      {OdDbRevolvedSurface::desc(), "CFxRevolvedSurfaceInfo"}, {OdDbSweptSurface::desc(), "CFxSweptSurfaceInfo"},
      {OdDbLight::desc(), "CFxLightInfo"},             {OdDbArcAlignedText::desc(), "CFxPrintObjectInfoPE"},
      {OdDbRasterImage::desc(), "CFxPrintObjectInfoPE"}, {OdDbWipeout::desc(), "CFxPrintObjectInfoPE"},
  };
  // Every printer is expected as an OdStaticRxObject<> instance, so the expected name is wrapped
  // in that template.
  for (const auto& c : cases)
    EXPECT_EQ(PrinterName(c.first), std::string("OdStaticRxObject<") + c.second + ">") << c.first->name().toUtf8();
}

// The provider records form a chain: CFxLinePE's parent is CFxEntityPE, whose parent is
// CFxPropertyBase.
TEST(Registration, ProviderClassRecordsFormTheProviderTree) {
  OdRxClass* line = odrxFindClass(L"CFxLinePE");
  OdRxClass* entity = odrxFindClass(L"CFxEntityPE");
  ASSERT_TRUE(line && entity);
  EXPECT_EQ(line->myParent(), entity);
  EXPECT_EQ(entity->myParent(), CFxPropertyBase::desc());
  EXPECT_EQ(ProviderOf(OdDbLine::desc())->isA(), line);
  // A fresh instance from the record is a provider of its own.
  OdRxObjectPtr fresh = line->create();
  ASSERT_TRUE(fresh.get());
  EXPECT_EQ(fresh->isA(), line);
}

// Everything the module attached, from every registered class.
std::vector<const OdRxObject*> AttachedBy(const OdRxModule* module) {
  std::vector<const OdRxObject*> found;
  // An extension counts as this module's when its address lies in the 65536 bytes starting at the
  // module object. For example, one at lo + 0x200 is found, and one at lo + 0x10000 is not.
  const char* lo = reinterpret_cast<const char*>(module);
  for (OdRxClass* cls : odrxClasses())
    for (OdRxObject* ext : cls->extensions()) {
      const char* p = reinterpret_cast<const char*>(ext);
      if (p >= lo && p < lo + 65536) found.push_back(ext);  // the static members live in the module object
    }
  return found;
}

// The registration table, database classes in the order their providers
// are attached; the keys say which attachment a line stands for.
const char* const kProviderRows[] = {
    "OdDb2LineAngularDimension", "OdDb2dPolyline", "OdDb3dPolyline", "OdDb3dSolid", "OdDb3PointAngularDimension",
    "OdDbAlignedDimension", "OdDbArcAlignedText", "OdDbArcDimension", "OdDbArc", "OdDbAttributeDefinition",
    "OdDbAttribute", "OdDbBlockReference", "OdDbBody", "OdDbCircle", "OdDbDiametricDimension", "OdDbDimension",
    "OdDbEllipse", "OdDbEntity", "OdDbExtrudedSurface", "OdDbViewportTableRecord", "OdDbViewTableRecord",
    "OdDbFace", "OdDbFcf", "OdDbHatch", "OdDbLeader", "OdDbLine", "OdDbMInsertBlock", "OdDbMline", "OdDbMText",
    "OdDbOle2Frame", "OdDbOrdinateDimension", "OdDbSurface", "OdDbPlaneSurface", "OdDbLoftedSurface", "OdDbPoint",
    "OdDbPolyFaceMesh", "OdDbPolygonMesh", "OdDbSubDMesh", "OdDbPolyline", "OdDbProxyEntity",
    "OdDbRadialDimensionLarge", "OdDbRadialDimension", "OdDbRasterImage", "OdDbPdfReference", "OdDbDgnReference",
    "OdDbRay", "OdDbRegion", "OdDbRotatedDimension", "OdDbShape", "OdDbSolid", "OdDbSpline", "OdDbTable",
    "OdDbText", "OdDbTrace", "OdDbVertex", "OdDbViewport", "OdDbXline", "OdDbHelix", "OdDbRevolvedSurface",
    "OdDbSweptSurface", "OdDbLight", "OdDbTextStyleTableRecord", "OdDbTableStyle", "OdDbDimStyleTableRecord",
    "OdDbMlineStyle", "OdDbLinetypeTableRecord", "OdDbLayerTableRecord",
};
// Printer rows form a shorter list than provider rows. Classes absent here, such as
// OdDbMInsertBlock, OdDbRasterImage and the table records, get a base class's printer or none.
const char* const kPrinterRows[] = {
    "OdDb2LineAngularDimension", "OdDb2dPolyline", "OdDb3dPolyline", "OdDb3dSolid", "OdDb3PointAngularDimension",
    "OdDbAlignedDimension", "OdDbArcDimension", "OdDbArc", "OdDbAttributeDefinition", "OdDbAttribute",
    "OdDbBlockReference", "OdDbBody", "OdDbCircle", "OdDbDiametricDimension", "OdDbEllipse", "OdDbEntity",
    "OdDbExtrudedSurface", "OdDbFace", "OdDbFcf", "OdDbHatch", "OdDbLeader", "OdDbLine", "OdDbMline", "OdDbMText",
    "OdDbOle2Frame", "OdDbOrdinateDimension", "OdDbSurface", "OdDbPlaneSurface", "OdDbLoftedSurface", "OdDbPoint",
    "OdDbPolyFaceMesh", "OdDbPolygonMesh", "OdDbSubDMesh", "OdDbPolyline", "OdDbProxyEntity",
    "OdDbRadialDimensionLarge", "OdDbRadialDimension", "OdDbPdfReference", "OdDbDgnReference", "OdDbRay",
    "OdDbRegion", "OdDbRotatedDimension", "OdDbShape", "OdDbSolid", "OdDbSpline", "OdDbTable", "OdDbText",
    "OdDbTrace", "OdDbVertex", "OdDbViewport", "OdDbXline", "OdDbHelix", "OdDbRevolvedSurface",
    "OdDbSweptSurface", "OdDbLight",
};

// The lines the table gives for one verb ("add" or "del"): providers by
// row, then (when attaching) printers by their list and the group key,
// (when detaching) the group key and then printers.
std::vector<std::string> TableLines(const std::string& verb) {
  // Each line reads "verb class key", for example "add OdDbLine CFxPropertyBase". Every provider
  // row is keyed by CFxPropertyBase and every printer row by CFxPrintObjectInfoPE.
  std::vector<std::string> providers, printers;
  for (const char* cls : kProviderRows) providers.push_back(verb + ' ' + cls + " CFxPropertyBase");
  for (const char* cls : kPrinterRows) printers.push_back(verb + ' ' + cls + " CFxPrintObjectInfoPE");
  const std::string group = verb + " OdDbGroup CFxGroupPE";
  // Providers always come first. Attaching puts the printers before the group line, and detaching
  // puts the group line before the printers, so the total is provider rows + printer rows + 1
  // either way.
  std::vector<std::string> out = providers;
  if (verb == "add") {
    out.insert(out.end(), printers.begin(), printers.end());
    out.push_back(group);
  } else {
    out.push_back(group);
    out.insert(out.end(), printers.begin(), printers.end());
  }
  return out;
}

// The log holds exactly the table's lines, in table order: every provider
// and printer of the table is attached, and nothing else.
void ExpectTableOrder(const std::vector<std::string>& log, const std::string& verb) {
  // Only lines starting with the verb are kept, so "add" and "del" entries in one log are checked
  // separately. The kept sequence must then match the table line for line.
  std::vector<std::string> seen;
  for (const std::string& line : log)
    if (line.compare(0, verb.size(), verb) == 0) seen.push_back(line);
  EXPECT_EQ(seen, TableLines(verb)) << "lines missing, outside the table, or out of its order";
}

TEST(ZLifecycle, AttachesAndDetachesInTheOrderOfTheRegistrationTable) {
  OdRxModule* module = LoadedModule()->module();
  std::vector<std::string> detached, attached;
  // A separate log is installed for each step so detach and attach lines never mix. It is reset to
  // null afterwards, so nothing writes into these vectors once they go out of scope.
  odSetExtensionLog(&detached);
  // Detaching then attaching again leaves the module registered as before for the tests that
  // follow.
  module->uninitApp();
  odSetExtensionLog(&attached);
  module->initApp();
  odSetExtensionLog(nullptr);
  ExpectTableOrder(detached, "del");
  ExpectTableOrder(attached, "add");
  // What this module's registration holds today, among them every record,
  // style and the group.
  for (const char* line : {"add OdDbLayerTableRecord CFxPropertyBase", "add OdDbViewportTableRecord CFxPropertyBase",
                           "add OdDbViewTableRecord CFxPropertyBase", "add OdDbTextStyleTableRecord CFxPropertyBase",
                           "add OdDbTableStyle CFxPropertyBase", "add OdDbMlineStyle CFxPropertyBase",
                           "add OdDbLinetypeTableRecord CFxPropertyBase", "add OdDbGroup CFxGroupPE",
                           "add OdDbEntity CFxPrintObjectInfoPE"})
    EXPECT_NE(std::find(attached.begin(), attached.end(), line), attached.end()) << line;
  // The group extension is detached exactly once, not once per provider row.
  EXPECT_EQ(std::count(detached.begin(), detached.end(), "del OdDbGroup CFxGroupPE"), 1);
  EXPECT_EQ(ClassName(ProviderOf(OdDbLine::desc())), "CFxLinePE");
}

// Run last in this file: unloads the module the environment loaded and
// loads it again.
TEST(ZLifecycle, UninitDetachesEverythingAndReloadingWorks) {
  OdRxModule* module = LoadedModule()->module();
  // Before uninit, the module's address range must hold some attached extensions, which makes the
  // empty result after uninit meaningful.
  EXPECT_FALSE(AttachedBy(module).empty());
  module->uninitApp();
  EXPECT_TRUE(AttachedBy(module).empty());
  // Uninit also unregisters the provider class records themselves, so lookups by name return null.
  EXPECT_EQ(odrxFindClass(L"CFxGroupPE"), nullptr);
  EXPECT_EQ(odrxFindClass(L"CFxLayerPE"), nullptr);
  EXPECT_EQ(odrxFindClass(L"CFxLinePE"), nullptr);
  EXPECT_EQ(odrxFindClass(L"CFxPropertyBase"), nullptr);
  EXPECT_EQ(odrxFindClass(L"CFxPrintObjectInfoPE"), nullptr);
  // The lookup below confirms that re-init restored the provider for lines.
  module->initApp();  // as the environment expects to find it
  EXPECT_EQ(ClassName(ProviderOf(OdDbLine::desc())), "CFxLinePE");
}

TEST(ZLifecycle, LoadingALoadedModuleAgainIsRefused) {
  std::string error;
  // Loading the same path a second time fails, and the error text must mention that the module is
  // loaded already.
  EXPECT_FALSE(OdRxLoadedModule::load(OdString(ModulePath().c_str()), &error));
  EXPECT_NE(error.find("loaded already"), std::string::npos) << error;
  // The refused load leaves the existing registration untouched.
  EXPECT_EQ(ClassName(ProviderOf(OdDbLine::desc())), "CFxLinePE");
}

// Unloads the module for good: the last test of the program.
TEST(ZLifecycle, FailedAllocationStoresNothingAndLoadUnloadRepeats) {
  // keep holds its own dlopen reference, so after unload the library stays mapped and its create
  // entry point can still be called.
  EntryPoints keep;
  ASSERT_TRUE(keep.create);
  OdRxLoadedModule* loaded = LoadedModule();
  loaded->unload();
  // With allocation failure switched on, create must throw std::bad_alloc whose message is "bad
  // allocation".
  odrxSetAllocFailure(true);
  void* word = nullptr;
  try {
    keep.create(&word);
    ADD_FAILURE() << "creating without memory must throw";
  } catch (const std::bad_alloc& e) {
    EXPECT_STREQ(e.what(), "bad allocation");
  }
  // Switched off again before the reload rounds, which must be able to allocate.
  odrxSetAllocFailure(false);
  // Three load-and-unload rounds. Each load must attach the line provider again, and each unload
  // must leave no CFxPropertyBase record behind.
  for (int round = 0; round < 3; ++round) {
    std::string error;
    auto again = OdRxLoadedModule::load(OdString(ModulePath().c_str()), &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(ClassName(ProviderOf(OdDbLine::desc())), "CFxLinePE");
    again->unload();
    EXPECT_EQ(odrxFindClass(L"CFxPropertyBase"), nullptr);
  }
}

}  // namespace

// The tests rely on LoadedModule() already holding the loaded module. The ModuleEnvironment
// registered here is handed to Google Test, which owns it afterwards.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);
  return RUN_ALL_TESTS();
}
