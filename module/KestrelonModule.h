// The module object: one static instance of every provider and printer, the
// reference count and the platform handle the module was loaded with.
#pragma once

#include "RxModule.h"

#include "FxPrintInfo.h"

#include "ArcAlignedTextPE.h"
#include "ArcPE.h"
#include "AttributeDefinitionPE.h"
#include "AttributePE.h"
#include "BodyPE.h"
#include "CirclePE.h"
#include "EllipsePE.h"
#include "EntityPE.h"
#include "ExtrudedSurfacePE.h"
#include "FacePE.h"
#include "HelixPE.h"
#include "LinePE.h"
#include "LoftedSurfacePE.h"
#include "MTextPE.h"
#include "MlinePE.h"
#include "PlaneSurfacePE.h"
#include "PointPE.h"
#include "PolyFaceMeshPE.h"
#include "PolygonMeshPE.h"
#include "Polyline2dPE.h"
#include "Polyline3dPE.h"
#include "PolylinePE.h"
#include "ProxyEntityPE.h"
#include "RayPE.h"
#include "RegionPE.h"
#include "RevolvedSurfacePE.h"
#include "ShapePE.h"
#include "Solid3dPE.h"
#include "SolidPE.h"
#include "SplinePE.h"
#include "SubDMeshPE.h"
#include "SurfacePE.h"
#include "SweptSurfacePE.h"
#include "TextPE.h"
#include "TracePE.h"
#include "VertexPE.h"
#include "XlinePE.h"

#include "ArcInfo.h"
#include "AttributeDefinitionInfo.h"
#include "BlockAttributeInfo.h"
#include "BlockReferenceInfo.h"
#include "CircleInfo.h"
#include "DgnReferenceInfo.h"
#include "EllipseInfo.h"
#include "FaceInfo.h"
#include "HatchInfo.h"
#include "HelixInfo.h"
#include "LineInfo.h"
#include "MTextInfo.h"
#include "MlineInfo.h"
#include "Ole2FrameInfo.h"
#include "PdfReferenceInfo.h"
#include "PlainInfo.h"
#include "PlaneSurfaceInfo.h"
#include "PointInfo.h"
#include "PolyFaceMeshInfo.h"
#include "PolygonMeshInfo.h"
#include "Polyline2dInfo.h"
#include "Polyline3dInfo.h"
#include "PolylineInfo.h"
#include "RayInfo.h"
#include "RegionInfo.h"
#include "ShapeInfo.h"
#include "Solid3dInfo.h"
#include "SplineInfo.h"
#include "SubDMeshInfo.h"
#include "TableInfo.h"
#include "TextInfo.h"
#include "ViewportInfo.h"
#include "XlineInfo.h"

#include <atomic>
#include <vector>

class CKestrelonModule : public OdRxModule {
public:
  explicit CKestrelonModule(void* handle);
  ~CKestrelonModule() override;
  // Freed with the runtime allocator it was made with.
  static void operator delete(void* p);

  // Counted atomically, never deleted through the count.
  void addRef() override { ++m_refs; }
  void release() override { --m_refs; }
  long numRefs() const override { return m_refs; }

  void* sysData() override { return m_handle; }
  void deleteModule() override;
  void initApp() override;
  void uninitApp() override;
  OdString moduleName() const override;

  // The single module object of the process, or null.
  static CKestrelonModule* instance();
  static void setInstance(CKestrelonModule* module);

private:
  // One row of the registration table: a database class, its provider and
  // its printer (either null where the class has none of its own).
  struct Registration {
    OdRxClass* (*dbClass)();
    OdRxObject* provider;
    OdRxObject* printer;
  };
  // In row order: providers of entity classes and their printers, then the
  // providers of table records and styles, attached after the provider
  // classes are registered.
  std::vector<Registration> EntityRows();
  std::vector<Registration> RecordRows();

  OdStaticRxObject<CFx2dPolylinePE> m_2dPolylinePE;
  OdStaticRxObject<CFx3dPolylinePE> m_3dPolylinePE;
  OdStaticRxObject<CFx3dSolidPE> m_3dSolidPE;
  OdStaticRxObject<CFxArcPE> m_arcPE;
  OdStaticRxObject<CFxBodyPE> m_bodyPE;
  OdStaticRxObject<CFxArcAlignedTextPE> m_arcAlignedTextPE;
  OdStaticRxObject<CFxAttributeDefinitionPE> m_attributeDefinitionPE;
  OdStaticRxObject<CFxAttributePE> m_attributePE;
  OdStaticRxObject<CFxCirclePE> m_circlePE;
  OdStaticRxObject<CFxEllipsePE> m_ellipsePE;
  OdStaticRxObject<CFxEntityPE> m_entityPE;
  OdStaticRxObject<CFxExtrudedSurfacePE> m_extrudedSurfacePE;
  OdStaticRxObject<CFxFacePE> m_facePE;
  OdStaticRxObject<CFxLinePE> m_linePE;
  OdStaticRxObject<CFxMlinePE> m_mlinePE;
  OdStaticRxObject<CFxSurfacePE> m_surfacePE;
  OdStaticRxObject<CFxPlaneSurfacePE> m_planeSurfacePE;
  OdStaticRxObject<CFxLoftedSurfacePE> m_loftedSurfacePE;
  OdStaticRxObject<CFxPointPE> m_pointPE;
  OdStaticRxObject<CFxPolyFaceMeshPE> m_polyFaceMeshPE;
  OdStaticRxObject<CFxPolygonMeshPE> m_polygonMeshPE;
  OdStaticRxObject<CFxSubDMeshPE> m_subDMeshPE;
  OdStaticRxObject<CFxMTextPE> m_mtextPE;
  OdStaticRxObject<CFxPolylinePE> m_polylinePE;
  OdStaticRxObject<CFxProxyEntityPE> m_proxyEntityPE;
  OdStaticRxObject<CFxRayPE> m_rayPE;
  OdStaticRxObject<CFxRegionPE> m_regionPE;
  OdStaticRxObject<CFxShapePE> m_shapePE;
  OdStaticRxObject<CFxSolidPE> m_solidPE;
  OdStaticRxObject<CFxSplinePE_Prop> m_splinePE;
  OdStaticRxObject<CFxTracePE> m_tracePE;
  OdStaticRxObject<CFxVertexPE> m_vertexPE;
  OdStaticRxObject<CFxXlinePE> m_xlinePE;
  OdStaticRxObject<CFxTextPE> m_textPE;
  OdStaticRxObject<CFxHelixPE> m_helixPE;
  OdStaticRxObject<CFxRevolvedSurfacePE> m_revolvedSurfacePE;
  OdStaticRxObject<CFxSweptSurfacePE> m_sweptSurfacePE;

  OdStaticRxObject<CFx2dPolylineInfo> m_2dPolylineInfo;
  OdStaticRxObject<CFx3dPolylineInfo> m_3dPolylineInfo;
  OdStaticRxObject<CFx3dSolidInfo> m_3dSolidInfo;
  OdStaticRxObject<CFxArcInfo> m_arcInfo;
  OdStaticRxObject<CFxAttributeDefinitionInfo> m_attributeDefinitionInfo;
  OdStaticRxObject<CFxBlockAttributeInfo> m_blockAttributeInfo;
  OdStaticRxObject<CFxBlockReferenceInfo> m_blockReferenceInfo;
  OdStaticRxObject<CFxBodyInfo> m_bodyInfo;
  OdStaticRxObject<CFxCircleInfo> m_circleInfo;
  OdStaticRxObject<CFxEllipseInfo> m_ellipseInfo;
  OdStaticRxObject<CFxPrintObjectInfoPE> m_entityInfo;
  OdStaticRxObject<CFxExtrudedSurfaceInfo> m_extrudedSurfaceInfo;
  OdStaticRxObject<CFxFaceInfo> m_faceInfo;
  OdStaticRxObject<CFxHatchInfo> m_hatchInfo;
  OdStaticRxObject<CFxLineInfo> m_lineInfo;
  OdStaticRxObject<CFxMlineInfo> m_mlineInfo;
  OdStaticRxObject<CFxMTextInfo> m_mtextInfo;
  OdStaticRxObject<CFxOle2FrameInfo> m_ole2FrameInfo;
  OdStaticRxObject<CFxSurfaceInfo> m_surfaceInfo;
  OdStaticRxObject<CFxPlaneSurfaceInfo> m_planeSurfaceInfo;
  OdStaticRxObject<CFxLoftedSurfaceInfo> m_loftedSurfaceInfo;
  OdStaticRxObject<CFxPointInfo> m_pointInfo;
  OdStaticRxObject<CFxPolyFaceMeshInfo> m_polyFaceMeshInfo;
  OdStaticRxObject<CFxPolygonMeshInfo> m_polygonMeshInfo;
  OdStaticRxObject<CFxSubDMeshInfo> m_subDMeshInfo;
  OdStaticRxObject<CFxPolylineInfo> m_polylineInfo;
  OdStaticRxObject<CFxProxyEntityInfo> m_proxyEntityInfo;
  OdStaticRxObject<CFxPdfReferenceInfo> m_pdfReferenceInfo;
  OdStaticRxObject<CFxDgnReferenceInfo> m_dgnReferenceInfo;
  OdStaticRxObject<CFxRayInfo> m_rayInfo;
  OdStaticRxObject<CFxRegionInfo> m_regionInfo;
  OdStaticRxObject<CFxShapeInfo> m_shapeInfo;
  OdStaticRxObject<CFxSolidInfo> m_solidInfo;
  OdStaticRxObject<CFxSplineInfo> m_splineInfo;
  OdStaticRxObject<CFxTableInfo> m_tableInfo;
  OdStaticRxObject<CFxTraceInfo> m_traceInfo;
  OdStaticRxObject<CFxVertexInfo> m_vertexInfo;
  OdStaticRxObject<CFxLightInfo> m_lightInfo;
  OdStaticRxObject<CFxTextInfo> m_textInfo;
  OdStaticRxObject<CFxViewportInfo> m_viewportInfo;
  OdStaticRxObject<CFxXlineInfo> m_xlineInfo;
  OdStaticRxObject<CFxHelixInfo> m_helixInfo;
  OdStaticRxObject<CFxRevolvedSurfaceInfo> m_revolvedSurfaceInfo;
  OdStaticRxObject<CFxSweptSurfaceInfo> m_sweptSurfaceInfo;

  std::atomic<OdInt32> m_refs{0};
  void* m_handle;
};
