// The module object: one static instance of every provider and printer, the
// reference count and the platform handle the module was loaded with.
#pragma once

#include "RxModule.h"

#include "FxPrintInfo.h"

#include "providers/text/ArcAlignedTextPE.h"
#include "providers/geometry/ArcPE.h"
#include "providers/text/AttributeDefinitionPE.h"
#include "providers/text/AttributePE.h"
#include "providers/blocks/BlockReferencePE.h"
#include "providers/blocks/MInsertBlockPE.h"
#include "providers/geometry/BodyPE.h"
#include "providers/geometry/CirclePE.h"
#include "providers/geometry/EllipsePE.h"
#include "providers/dimension/2LineAngularDimensionPE.h"
#include "providers/dimension/3PointAngularDimensionPE.h"
#include "providers/dimension/LinearDimensionPE.h"
#include "providers/dimension/ArcDimensionPE.h"
#include "providers/dimension/DiametricDimensionPE.h"
#include "providers/dimension/Dimension1ArrowPE.h"
#include "providers/dimension/FcfPE.h"
#include "providers/dimension/LeaderPE.h"
#include "providers/dimension/OrdinateDimensionPE.h"
#include "providers/dimension/RadialDimensionLargePE.h"
#include "providers/dimension/RadialDimensionPE.h"
#include "providers/dimension/Dimension2ArrowPE.h"
#include "providers/dimension/DimensionPE.h"
#include "providers/dimension/DimensionStylePE.h"
#include "providers/entity/EntityPE.h"
#include "providers/geometry/ExtrudedSurfacePE.h"
#include "providers/geometry/FacePE.h"
#include "providers/geometry/HelixPE.h"
#include "providers/media/HatchPE.h"
#include "providers/geometry/LinePE.h"
#include "providers/geometry/LoftedSurfacePE.h"
#include "providers/text/MTextPE.h"
#include "providers/geometry/MlinePE.h"
#include "providers/geometry/PlaneSurfacePE.h"
#include "providers/geometry/PointPE.h"
#include "providers/geometry/PolyFaceMeshPE.h"
#include "providers/geometry/PolygonMeshPE.h"
#include "providers/geometry/Polyline2dPE.h"
#include "providers/geometry/Polyline3dPE.h"
#include "providers/geometry/PolylinePE.h"
#include "providers/geometry/ProxyEntityPE.h"
#include "providers/geometry/RayPE.h"
#include "providers/geometry/RegionPE.h"
#include "providers/geometry/RevolvedSurfacePE.h"
#include "providers/geometry/ShapePE.h"
#include "providers/geometry/Solid3dPE.h"
#include "providers/geometry/SolidPE.h"
#include "providers/geometry/SplinePE.h"
#include "providers/geometry/SubDMeshPE.h"
#include "providers/geometry/SurfacePE.h"
#include "providers/geometry/SweptSurfacePE.h"
#include "providers/tables/TablePE.h"
#include "providers/text/TextPE.h"
#include "providers/geometry/TracePE.h"
#include "providers/geometry/VertexPE.h"
#include "providers/geometry/XlinePE.h"
#include "providers/objects/GroupPE.h"
#include "providers/objects/LayerPE.h"
#include "providers/objects/LineStylePE.h"
#include "providers/objects/RichLineStylePE.h"
#include "providers/objects/TableStylePE.h"
#include "providers/objects/TextStylePE.h"
#include "providers/objects/ViewTableRecordPE.h"
#include "providers/objects/ViewportTableRecordPE.h"
#include "providers/media/DgnReferencePE.h"
#include "providers/media/LightPE.h"
#include "providers/media/Ole2FramePE.h"
#include "providers/media/PdfReferencePE.h"
#include "providers/media/RasterImagePE.h"
#include "providers/media/ViewportPE.h"

#include "info/ArcInfo.h"
#include "info/AttributeDefinitionInfo.h"
#include "info/BlockAttributeInfo.h"
#include "info/BlockReferenceInfo.h"
#include "info/CircleInfo.h"
#include "info/DimensionInfo.h"
#include "info/LeaderInfo.h"
#include "info/DgnReferenceInfo.h"
#include "info/EllipseInfo.h"
#include "info/FaceInfo.h"
#include "info/HatchInfo.h"
#include "info/HelixInfo.h"
#include "info/LineInfo.h"
#include "info/MTextInfo.h"
#include "info/MlineInfo.h"
#include "info/Ole2FrameInfo.h"
#include "info/PdfReferenceInfo.h"
#include "info/PlainInfo.h"
#include "info/PlaneSurfaceInfo.h"
#include "info/PointInfo.h"
#include "info/PolyFaceMeshInfo.h"
#include "info/PolygonMeshInfo.h"
#include "info/Polyline2dInfo.h"
#include "info/Polyline3dInfo.h"
#include "info/PolylineInfo.h"
#include "info/RayInfo.h"
#include "info/RegionInfo.h"
#include "info/ShapeInfo.h"
#include "info/Solid3dInfo.h"
#include "info/SplineInfo.h"
#include "info/SubDMeshInfo.h"
#include "info/TableInfo.h"
#include "info/TextInfo.h"
#include "info/ViewportInfo.h"
#include "info/XlineInfo.h"

#include <atomic>
#include <vector>

// Built once per process by odrxCreateModuleObject in memory from odrxAlloc, found again through
// instance(), and ended by deleteModule. initApp registers the provider and printer classes and
// attaches the member instances to database classes. uninitApp detaches them and unregisters the
// classes.
class CKestrelonModule : public OdRxModule {
public:
  // handle may be null, and then moduleName returns an empty string.
  explicit CKestrelonModule(void* handle);
  ~CKestrelonModule() override;
  // Freed with the runtime allocator it was made with.
  static void operator delete(void* p);

  // Counted atomically, never deleted through the count.
  void addRef() override { ++m_refs; }
  // Reaching zero triggers nothing; the object ends only through deleteModule.
  void release() override { --m_refs; }
  long numRefs() const override { return m_refs; }

  // moduleName reads the same handle, with GetModuleFileNameW on Windows and the dlinfo link map
  // elsewhere.
  void* sysData() override { return m_handle; }
  // Clears the process-wide pointer before deleting, so a later odrxCreateModuleObject builds a
  // new object instead of returning the freed one.
  void deleteModule() override;
  // The order is needed: the property base class and factory come first, and providers attached
  // with entities go on before any provider class registers. The base provider classes register
  // before the others, which follow in case-insensitive name order. Record providers come next,
  // then the printer protocol class and the printers, and last the providers attached under their
  // own class.
  void initApp() override;
  // Detaches the property providers and the own-class providers, then unregisters the plain
  // provider classes and the bases in reverse order. It removes the printers and only then
  // destroys the factory and unregisters the printer protocol class.
  void uninitApp() override;
  OdString moduleName() const override;

  // The single module object of the process, or null.
  static CKestrelonModule* instance();
  // Set by odrxCreateModuleObject after placement construction; deleteModule resets the global to
  // null directly.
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

  // Each provider and printer is an OdStaticRxObject member, so reference counting by the classes
  // it is attached to never frees it. Its life is the module's, and uninitApp must detach it
  // before the module is deleted. Declaration order here does not set attach order, because
  // initApp walks the registration table.
  OdStaticRxObject<CFx2dPolylinePE> m_2dPolylinePE;
  OdStaticRxObject<CFx3dPolylinePE> m_3dPolylinePE;
  OdStaticRxObject<CFx3dSolidPE> m_3dSolidPE;
  OdStaticRxObject<CFxArcPE> m_arcPE;
  OdStaticRxObject<CFxBodyPE> m_bodyPE;
  OdStaticRxObject<CFxArcAlignedTextPE> m_arcAlignedTextPE;
  OdStaticRxObject<CFxAttributeDefinitionPE> m_attributeDefinitionPE;
  OdStaticRxObject<CFxAttributePE> m_attributePE;
  OdStaticRxObject<CFxBlockReferencePE> m_blockReferencePE;
  OdStaticRxObject<CFxMInsertBlockPE> m_mInsertBlockPE;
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
  // The module source asserts at compile time that this type's C++ name reads exactly
  // CFxSplinePE_Prop, because provider class records are sorted by those names.
  OdStaticRxObject<CFxSplinePE_Prop> m_splinePE;
  OdStaticRxObject<CFxTablePE> m_tablePE;
  OdStaticRxObject<CFxTracePE> m_tracePE;
  OdStaticRxObject<CFxVertexPE> m_vertexPE;
  OdStaticRxObject<CFxXlinePE> m_xlinePE;
  OdStaticRxObject<CFxTextPE> m_textPE;
  OdStaticRxObject<CFxHelixPE> m_helixPE;
  OdStaticRxObject<CFxHatchPE> m_hatchPE;
  OdStaticRxObject<CFxRevolvedSurfacePE> m_revolvedSurfacePE;
  OdStaticRxObject<CFxSweptSurfacePE> m_sweptSurfacePE;
  OdStaticRxObject<CFxDimensionPE> m_dimensionPE;
  OdStaticRxObject<CFxDimensionStylePE> m_dimensionStylePE;
  OdStaticRxObject<CFx2LineAngularDimensionPE> m_2LineAngularDimensionPE;
  OdStaticRxObject<CFx3PointAngularDimensionPE> m_3PointAngularDimensionPE;
  OdStaticRxObject<CFxAlignedDimensionPE> m_alignedDimensionPE;
  OdStaticRxObject<CFxArcDimensionPE> m_arcDimensionPE;
  OdStaticRxObject<CFxDiametricDimensionPE> m_diametricDimensionPE;
  OdStaticRxObject<CFxFcfPE> m_fcfPE;
  OdStaticRxObject<CFxLeaderPE> m_leaderPE;
  OdStaticRxObject<CFxOrdinateDimensionPE> m_ordinateDimensionPE;
  OdStaticRxObject<CFxRadialDimensionLargePE> m_radialDimensionLargePE;
  OdStaticRxObject<CFxRadialDimensionPE> m_radialDimensionPE;
  OdStaticRxObject<CFxRotatedDimensionPE> m_rotatedDimensionPE;
  OdStaticRxObject<CFxViewportTableRecordPE> m_viewportTableRecordPE;
  OdStaticRxObject<CFxViewTableRecordPE> m_viewTableRecordPE;
  OdStaticRxObject<CFxTextStylePE> m_textStylePE;
  OdStaticRxObject<CFxTableStylePE> m_tableStylePE;
  OdStaticRxObject<CFxRichLineStylePE> m_richLineStylePE;
  OdStaticRxObject<CFxLineStylePE> m_lineStylePE;
  OdStaticRxObject<CFxLayerPE> m_layerPE;
  OdStaticRxObject<CFxGroupPE> m_groupPE;
  OdStaticRxObject<CFxRasterImagePE> m_rasterImagePE;
  OdStaticRxObject<CFxOle2FramePE> m_ole2FramePE;
  OdStaticRxObject<CFxPdfReferencePE> m_pdfReferencePE;
  OdStaticRxObject<CFxDgnReferencePE> m_dgnReferencePE;
  OdStaticRxObject<CFxViewportPE> m_viewportPE;
  OdStaticRxObject<CFxLightPE> m_lightPE;

  // Printers: each is attached to its database class under the CFxPrintObjectInfoPE key once that
  // class is registered, and removed before it is unregistered.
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
  // Its type is CFxPrintObjectInfoPE itself, the protocol class under which every printer is
  // attached.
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
  OdStaticRxObject<CFxAlignedDimensionInfo> m_alignedDimensionInfo;
  OdStaticRxObject<CFx2LineAngularDimensionInfo> m_2LineAngularDimensionInfo;
  OdStaticRxObject<CFx3PointAngularDimensionInfo> m_3PointAngularDimensionInfo;
  OdStaticRxObject<CFxArcDimensionInfo> m_arcDimensionInfo;
  OdStaticRxObject<CFxDiametricDimensionInfo> m_diametricDimensionInfo;
  OdStaticRxObject<CFxFcfInfo> m_fcfInfo;
  OdStaticRxObject<CFxLeaderInfo> m_leaderInfo;
  OdStaticRxObject<CFxOrdinateDimensionInfo> m_ordinateDimensionInfo;
  OdStaticRxObject<CFxRadialDimensionLargeInfo> m_radialDimensionLargeInfo;
  OdStaticRxObject<CFxRadialDimensionInfo> m_radialDimensionInfo;
  OdStaticRxObject<CFxRotatedDimensionInfo> m_rotatedDimensionInfo;
  // Members are destroyed in reverse declaration order, so when the module is deleted these
  // printers are destroyed before any provider declared above.
  OdStaticRxObject<CFxSweptSurfaceInfo> m_sweptSurfaceInfo;

  // Starts at zero; addRef and release change it atomically, so concurrent callers do not lose
  // counts.
  std::atomic<OdInt32> m_refs{0};
  // The platform handle taken from the loader's word, set once in the constructor and returned by
  // sysData; it is null when odrxCreateModuleObject received no word.
  void* m_handle;
};
