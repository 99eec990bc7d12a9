#include "module/KestrelonModule.h"

#include "framework/domain/FxStrings.h"

#include "DbClasses.h"

#include <QFile>

#include <new>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

namespace {
CKestrelonModule* g_module = nullptr;

// Runtime class records of the providers: bases before the classes derived
// from them when registering; derived classes before their bases when removing.
struct ProviderClass {
  void (*init)();
  void (*uninit)();
};
#define FX_PROVIDER_CLASS(Class) {static_cast<void (*)()>(&Class::rxInit), &Class::rxUninit}
const ProviderClass kBaseProviderClasses[] = {
    FX_PROVIDER_CLASS(CFxEntityPE),
    FX_PROVIDER_CLASS(CFxDimensionPE),
    FX_PROVIDER_CLASS(CFxSurfacePE),
    FX_PROVIDER_CLASS(CFxRasterImagePE),
    FX_PROVIDER_CLASS(CFxDimension1ArrowPE),
    FX_PROVIDER_CLASS(CFxDimension2ArrowPE),
};
const ProviderClass kBaseProviderClassesReverse[] = {
    FX_PROVIDER_CLASS(CFxDimension2ArrowPE),
    FX_PROVIDER_CLASS(CFxDimension1ArrowPE),
    FX_PROVIDER_CLASS(CFxRasterImagePE),
    FX_PROVIDER_CLASS(CFxSurfacePE),
    FX_PROVIDER_CLASS(CFxDimensionPE),
    FX_PROVIDER_CLASS(CFxEntityPE),
};
const ProviderClass kProviderClasses[] = {
    FX_PROVIDER_CLASS(CFx2dPolylinePE),
    FX_PROVIDER_CLASS(CFx2LineAngularDimensionPE),
    FX_PROVIDER_CLASS(CFx3dPolylinePE),
    FX_PROVIDER_CLASS(CFx3dSolidPE),
    FX_PROVIDER_CLASS(CFx3PointAngularDimensionPE),
    FX_PROVIDER_CLASS(CFxAlignedDimensionPE),
    FX_PROVIDER_CLASS(CFxArcAlignedTextPE),
    FX_PROVIDER_CLASS(CFxArcDimensionPE),
    FX_PROVIDER_CLASS(CFxArcPE),
    FX_PROVIDER_CLASS(CFxAttributeDefinitionPE),
    FX_PROVIDER_CLASS(CFxAttributePE),
    FX_PROVIDER_CLASS(CFxBlockReferencePE),
    FX_PROVIDER_CLASS(CFxBodyPE),
    FX_PROVIDER_CLASS(CFxCirclePE),
    FX_PROVIDER_CLASS(CFxDgnReferencePE),
    FX_PROVIDER_CLASS(CFxDiametricDimensionPE),
    FX_PROVIDER_CLASS(CFxEllipsePE),
    FX_PROVIDER_CLASS(CFxExtrudedSurfacePE),
    FX_PROVIDER_CLASS(CFxFacePE),
    FX_PROVIDER_CLASS(CFxFcfPE),
    FX_PROVIDER_CLASS(CFxGroupPE),
    FX_PROVIDER_CLASS(CFxHatchPE),
    FX_PROVIDER_CLASS(CFxHelixPE),
    FX_PROVIDER_CLASS(CFxLayerPE),
    FX_PROVIDER_CLASS(CFxLeaderPE),
    FX_PROVIDER_CLASS(CFxLightPE),
    FX_PROVIDER_CLASS(CFxLinePE),
    FX_PROVIDER_CLASS(CFxLoftedSurfacePE),
    FX_PROVIDER_CLASS(CFxMInsertBlockPE),
    FX_PROVIDER_CLASS(CFxMlinePE),
    FX_PROVIDER_CLASS(CFxMTextPE),
    FX_PROVIDER_CLASS(CFxOle2FramePE),
    FX_PROVIDER_CLASS(CFxOrdinateDimensionPE),
    FX_PROVIDER_CLASS(CFxPdfReferencePE),
    FX_PROVIDER_CLASS(CFxPlaneSurfacePE),
    FX_PROVIDER_CLASS(CFxPointPE),
    FX_PROVIDER_CLASS(CFxPolyFaceMeshPE),
    FX_PROVIDER_CLASS(CFxPolygonMeshPE),
    FX_PROVIDER_CLASS(CFxPolylinePE),
    FX_PROVIDER_CLASS(CFxProxyEntityPE),
    FX_PROVIDER_CLASS(CFxRadialDimensionLargePE),
    FX_PROVIDER_CLASS(CFxRadialDimensionPE),
    FX_PROVIDER_CLASS(CFxRayPE),
    FX_PROVIDER_CLASS(CFxRegionPE),
    FX_PROVIDER_CLASS(CFxRevolvedSurfacePE),
    FX_PROVIDER_CLASS(CFxRotatedDimensionPE),
    FX_PROVIDER_CLASS(CFxShapePE),
    FX_PROVIDER_CLASS(CFxSolidPE),
    FX_PROVIDER_CLASS(CFxSplinePE_Prop),
    FX_PROVIDER_CLASS(CFxSubDMeshPE),
    FX_PROVIDER_CLASS(CFxSweptSurfacePE),
    FX_PROVIDER_CLASS(CFxTablePE),
    FX_PROVIDER_CLASS(CFxTextPE),
    FX_PROVIDER_CLASS(CFxTracePE),
    FX_PROVIDER_CLASS(CFxVertexPE),
    FX_PROVIDER_CLASS(CFxViewportPE),
    FX_PROVIDER_CLASS(CFxViewportTableRecordPE),
    FX_PROVIDER_CLASS(CFxViewTableRecordPE),
    FX_PROVIDER_CLASS(CFxXlinePE),
};
#undef FX_PROVIDER_CLASS
}  // namespace

std::vector<CKestrelonModule::Registration> CKestrelonModule::EntityRows() {
  return {
      {&OdDb2LineAngularDimension::desc, &m_2LineAngularDimensionPE, &m_2LineAngularDimensionInfo},
      {&OdDb2dPolyline::desc, &m_2dPolylinePE, &m_2dPolylineInfo},
      {&OdDb3dPolyline::desc, &m_3dPolylinePE, &m_3dPolylineInfo},
      {&OdDb3dSolid::desc, &m_3dSolidPE, &m_3dSolidInfo},
      {&OdDb3PointAngularDimension::desc, &m_3PointAngularDimensionPE, &m_3PointAngularDimensionInfo},
      {&OdDbAlignedDimension::desc, &m_alignedDimensionPE, &m_alignedDimensionInfo},
      {&OdDbArcAlignedText::desc, &m_arcAlignedTextPE, nullptr},
      {&OdDbArcDimension::desc, &m_arcDimensionPE, &m_arcDimensionInfo},
      {&OdDbArc::desc, &m_arcPE, &m_arcInfo},
      {&OdDbAttributeDefinition::desc, &m_attributeDefinitionPE, &m_attributeDefinitionInfo},
      {&OdDbAttribute::desc, &m_attributePE, &m_blockAttributeInfo},
      {&OdDbBlockReference::desc, &m_blockReferencePE, &m_blockReferenceInfo},
      {&OdDbBody::desc, &m_bodyPE, &m_bodyInfo},
      {&OdDbCircle::desc, &m_circlePE, &m_circleInfo},
      {&OdDbDiametricDimension::desc, &m_diametricDimensionPE, &m_diametricDimensionInfo},
      {&OdDbDimension::desc, &m_dimensionPE, nullptr},
      {&OdDbEllipse::desc, &m_ellipsePE, &m_ellipseInfo},
      {&OdDbEntity::desc, &m_entityPE, &m_entityInfo},
      {&OdDbExtrudedSurface::desc, &m_extrudedSurfacePE, &m_extrudedSurfaceInfo},
      {&OdDbViewportTableRecord::desc, &m_viewportTableRecordPE, nullptr},
      {&OdDbViewTableRecord::desc, &m_viewTableRecordPE, nullptr},
      {&OdDbFace::desc, &m_facePE, &m_faceInfo},
      {&OdDbFcf::desc, &m_fcfPE, &m_fcfInfo},
      {&OdDbHatch::desc, &m_hatchPE, &m_hatchInfo},
      {&OdDbLeader::desc, &m_leaderPE, &m_leaderInfo},
      {&OdDbLine::desc, &m_linePE, &m_lineInfo},
      {&OdDbMInsertBlock::desc, &m_mInsertBlockPE, nullptr},
      {&OdDbMline::desc, &m_mlinePE, &m_mlineInfo},
      {&OdDbMText::desc, &m_mtextPE, &m_mtextInfo},
      {&OdDbOle2Frame::desc, &m_ole2FramePE, &m_ole2FrameInfo},
      {&OdDbOrdinateDimension::desc, &m_ordinateDimensionPE, &m_ordinateDimensionInfo},
      {&OdDbSurface::desc, &m_surfacePE, &m_surfaceInfo},
      {&OdDbPlaneSurface::desc, &m_planeSurfacePE, &m_planeSurfaceInfo},
      {&OdDbLoftedSurface::desc, &m_loftedSurfacePE, &m_loftedSurfaceInfo},
      {&OdDbPoint::desc, &m_pointPE, &m_pointInfo},
      {&OdDbPolyFaceMesh::desc, &m_polyFaceMeshPE, &m_polyFaceMeshInfo},
      {&OdDbPolygonMesh::desc, &m_polygonMeshPE, &m_polygonMeshInfo},
      {&OdDbSubDMesh::desc, &m_subDMeshPE, &m_subDMeshInfo},
      {&OdDbPolyline::desc, &m_polylinePE, &m_polylineInfo},
      {&OdDbProxyEntity::desc, &m_proxyEntityPE, &m_proxyEntityInfo},
      {&OdDbRadialDimensionLarge::desc, &m_radialDimensionLargePE, &m_radialDimensionLargeInfo},
      {&OdDbRadialDimension::desc, &m_radialDimensionPE, &m_radialDimensionInfo},
      {&OdDbRasterImage::desc, &m_rasterImagePE, nullptr},
      {&OdDbPdfReference::desc, &m_pdfReferencePE, &m_pdfReferenceInfo},
      {&OdDbDgnReference::desc, &m_dgnReferencePE, &m_dgnReferenceInfo},
      {&OdDbRay::desc, &m_rayPE, &m_rayInfo},
      {&OdDbRegion::desc, &m_regionPE, &m_regionInfo},
      {&OdDbRotatedDimension::desc, &m_rotatedDimensionPE, &m_rotatedDimensionInfo},
      {&OdDbShape::desc, &m_shapePE, &m_shapeInfo},
      {&OdDbSolid::desc, &m_solidPE, &m_solidInfo},
      {&OdDbSpline::desc, &m_splinePE, &m_splineInfo},
      {&OdDbTable::desc, &m_tablePE, &m_tableInfo},
      {&OdDbText::desc, &m_textPE, &m_textInfo},
      {&OdDbTrace::desc, &m_tracePE, &m_traceInfo},
      {&OdDbVertex::desc, &m_vertexPE, &m_vertexInfo},
      {&OdDbViewport::desc, &m_viewportPE, &m_viewportInfo},
      {&OdDbXline::desc, &m_xlinePE, &m_xlineInfo},
      {&OdDbHelix::desc, &m_helixPE, &m_helixInfo},
      {&OdDbRevolvedSurface::desc, &m_revolvedSurfacePE, &m_revolvedSurfaceInfo},
      {&OdDbSweptSurface::desc, &m_sweptSurfacePE, &m_sweptSurfaceInfo},
      {&OdDbLight::desc, &m_lightPE, &m_lightInfo},
  };
}

std::vector<CKestrelonModule::Registration> CKestrelonModule::RecordRows() {
  return {
      {&OdDbTextStyleTableRecord::desc, &m_textStylePE, nullptr},
      {&OdDbTableStyle::desc, &m_tableStylePE, nullptr},
      {&OdDbDimStyleTableRecord::desc, &m_dimensionStylePE, nullptr},
      {&OdDbMlineStyle::desc, &m_richLineStylePE, nullptr},
      {&OdDbLinetypeTableRecord::desc, &m_lineStylePE, nullptr},
      {&OdDbLayerTableRecord::desc, &m_layerPE, nullptr},
  };
}

CKestrelonModule::CKestrelonModule(void* handle) : m_handle(handle) {}
CKestrelonModule::~CKestrelonModule() = default;

void CKestrelonModule::operator delete(void* p) { odrxFree(p); }

CKestrelonModule* CKestrelonModule::instance() { return g_module; }
void CKestrelonModule::setInstance(CKestrelonModule* module) { g_module = module; }

void CKestrelonModule::deleteModule() {
  g_module = nullptr;
  delete this;
}

// The file the operating system loaded the module from.
OdString CKestrelonModule::moduleName() const {
#if defined(_WIN32)
  wchar_t path[MAX_PATH] = {};
  const DWORD length = m_handle ? GetModuleFileNameW(static_cast<HMODULE>(m_handle), path, MAX_PATH) : 0;
  return length && length < MAX_PATH ? OdString(path) : OdString();
#else
  struct link_map* map = nullptr;
  if (!m_handle || dlinfo(m_handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return OdString();
  return fx::ToOdString(QFile::decodeName(map->l_name));
#endif
}

void CKestrelonModule::initApp() {
  CFxPropertyBase::rxInit();
  CFxPropertyPEClassFactory::create();

  // The table hands back what was attached before; it is released at once.
  const OdRxClass* propertyKey = CFxPropertyBase::desc();
  for (const Registration& r : EntityRows())
    if (r.provider) r.dbClass()->addX(propertyKey, r.provider);

  for (const ProviderClass& c : kBaseProviderClasses) c.init();
  for (const ProviderClass& c : kProviderClasses) c.init();

  for (const Registration& r : RecordRows()) r.dbClass()->addX(propertyKey, r.provider);

  CFxPrintObjectInfoPE::rxInit();
  const OdRxClass* printerKey = CFxPrintObjectInfoPE::desc();
  for (const Registration& r : EntityRows())
    if (r.printer) r.dbClass()->addX(printerKey, r.printer);

  // Groups find their provider under its own class, not among the others.
  OdDbGroup::desc()->addX(CFxGroupPE::desc(), &m_groupPE);
}

void CKestrelonModule::uninitApp() {
  // A class we attach only a printer to keeps the provider another module gave it.
  const OdRxClass* propertyKey = CFxPropertyBase::desc();
  for (const Registration& r : EntityRows())
    if (r.provider) r.dbClass()->delX(propertyKey);
  for (const Registration& r : RecordRows()) r.dbClass()->delX(propertyKey);
  OdDbGroup::desc()->delX(CFxGroupPE::desc());

  for (const ProviderClass& c : kProviderClasses) c.uninit();
  for (const ProviderClass& c : kBaseProviderClassesReverse) c.uninit();
  CFxPropertyBase::rxUninit();

  const OdRxClass* printerKey = CFxPrintObjectInfoPE::desc();
  for (const Registration& r : EntityRows())
    if (r.printer) r.dbClass()->delX(printerKey);

  CFxPropertyPEClassFactory::destroy();
  CFxPrintObjectInfoPE::rxUninit();
}

namespace {
// What a failed allocation of the module object throws.
class BadAllocation : public std::bad_alloc {
public:
  const char* what() const noexcept override { return "bad allocation"; }
};
}  // namespace

// `handleWord` holds the platform handle the module was loaded with; the
// module takes it and clears the word. Later calls return the first object.
extern "C" FX_MODULE_EXPORT OdRxModule* odrxCreateModuleObject(void** handleWord) {
  if (CKestrelonModule* existing = CKestrelonModule::instance()) return existing;
  void* memory = odrxAlloc(sizeof(CKestrelonModule));
  if (!memory) throw BadAllocation();
  auto* module = new (memory) CKestrelonModule(handleWord ? *handleWord : nullptr);
  if (handleWord) *handleWord = nullptr;
  CKestrelonModule::setInstance(module);
  return module;
}

extern "C" FX_MODULE_EXPORT void odrxGetAPIVersion(OdInt32* major, OdInt32* minor, OdInt32* majorBuild,
                                                   OdInt32* minorBuild) {
  *major = 4;
  *minor = 1;
  *majorBuild = 1;
  *minorBuild = 72561;
}
