// The module object: one static instance of every provider and printer, the
// reference count and the platform handle the module was loaded with.
#pragma once

#include "RxModule.h"

#include "FxPrintInfo.h"

#include "ArcAlignedTextPE.h"
#include "AttributeDefinitionInfo.h"
#include "AttributeDefinitionPE.h"
#include "AttributePE.h"
#include "BlockAttributeInfo.h"
#include "EntityPE.h"
#include "LineInfo.h"
#include "LinePE.h"
#include "MTextInfo.h"
#include "MTextPE.h"
#include "TextInfo.h"
#include "TextPE.h"

#include "BlockReferenceInfo.h"
#include "DgnReferenceInfo.h"
#include "HatchInfo.h"
#include "Ole2FrameInfo.h"
#include "PdfReferenceInfo.h"
#include "TableInfo.h"
#include "ViewportInfo.h"

#include "ArcPE.h"
#include "ArcInfo.h"
#include "CirclePE.h"
#include "CircleInfo.h"
#include "EllipsePE.h"
#include "EllipseInfo.h"
#include "PolylinePE.h"
#include "PolylineInfo.h"
#include "SplinePE.h"
#include "SplineInfo.h"
#include "HelixPE.h"
#include "HelixInfo.h"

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

  OdStaticRxObject<CFxArcAlignedTextPE> m_arcAlignedTextPE;
  OdStaticRxObject<CFxArcPE> m_arcPE;
  OdStaticRxObject<CFxAttributeDefinitionPE> m_attributeDefinitionPE;
  OdStaticRxObject<CFxAttributePE> m_attributePE;
  OdStaticRxObject<CFxCirclePE> m_circlePE;
  OdStaticRxObject<CFxEllipsePE> m_ellipsePE;
  OdStaticRxObject<CFxEntityPE> m_entityPE;
  OdStaticRxObject<CFxLinePE> m_linePE;
  OdStaticRxObject<CFxMTextPE> m_mtextPE;
  OdStaticRxObject<CFxPolylinePE> m_polylinePE;
  OdStaticRxObject<CFxSplinePE_Prop> m_splinePE;
  OdStaticRxObject<CFxTextPE> m_textPE;
  OdStaticRxObject<CFxHelixPE> m_helixPE;

  OdStaticRxObject<CFxArcInfo> m_arcInfo;
  OdStaticRxObject<CFxAttributeDefinitionInfo> m_attributeDefinitionInfo;
  OdStaticRxObject<CFxBlockAttributeInfo> m_blockAttributeInfo;
  OdStaticRxObject<CFxBlockReferenceInfo> m_blockReferenceInfo;
  OdStaticRxObject<CFxCircleInfo> m_circleInfo;
  OdStaticRxObject<CFxEllipseInfo> m_ellipseInfo;
  OdStaticRxObject<CFxPrintObjectInfoPE> m_entityInfo;
  OdStaticRxObject<CFxHatchInfo> m_hatchInfo;
  OdStaticRxObject<CFxLineInfo> m_lineInfo;
  OdStaticRxObject<CFxMTextInfo> m_mtextInfo;
  OdStaticRxObject<CFxOle2FrameInfo> m_ole2FrameInfo;
  OdStaticRxObject<CFxPolylineInfo> m_polylineInfo;
  OdStaticRxObject<CFxPdfReferenceInfo> m_pdfReferenceInfo;
  OdStaticRxObject<CFxDgnReferenceInfo> m_dgnReferenceInfo;
  OdStaticRxObject<CFxSplineInfo> m_splineInfo;
  OdStaticRxObject<CFxTableInfo> m_tableInfo;
  OdStaticRxObject<CFxTextInfo> m_textInfo;
  OdStaticRxObject<CFxViewportInfo> m_viewportInfo;
  OdStaticRxObject<CFxHelixInfo> m_helixInfo;

  std::atomic<OdInt32> m_refs{0};
  void* m_handle;
};
