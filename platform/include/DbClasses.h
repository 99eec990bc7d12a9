// Database classes that so far carry only their place in the class tree.
// A class moves out of this list into a header of its own when it gains data.
#pragma once

#include "DbBlockReference.h"
#include "DbCurves.h"
#include "DbDimension.h"
#include "DbHatch.h"
#include "DbOle2Frame.h"
#include "DbSymbolTable.h"
#include "DbText.h"
#include "DbTextStyle.h"
#include "DbUnderlay.h"
#include "DbViewport.h"

// OD_DB_SHELL_CLASSES(X) calls X(Class, Parent) parents first.
#define OD_DB_SHELL_CLASSES(X)                           \
  X(OdDb2dPolyline, OdDbCurve)                           \
  X(OdDb3dPolyline, OdDbCurve)                           \
  X(OdDbRay, OdDbCurve)                                  \
  X(OdDbXline, OdDbCurve)                                \
  X(OdDbLeader, OdDbCurve)                               \
  X(OdDbAlignedDimension, OdDbDimension)                 \
  X(OdDbRotatedDimension, OdDbDimension)                 \
  X(OdDbOrdinateDimension, OdDbDimension)                \
  X(OdDbRadialDimension, OdDbDimension)                  \
  X(OdDbDiametricDimension, OdDbDimension)               \
  X(OdDb2LineAngularDimension, OdDbDimension)            \
  X(OdDb3PointAngularDimension, OdDbDimension)           \
  X(OdDbArcDimension, OdDbDimension)                     \
  X(OdDbRadialDimensionLarge, OdDbDimension)             \
  X(OdDbMInsertBlock, OdDbBlockReference)                \
  X(OdDbPoint, OdDbEntity)                               \
  X(OdDbFace, OdDbEntity)                                \
  X(OdDbSolid, OdDbEntity)                               \
  X(OdDbTrace, OdDbEntity)                               \
  X(OdDbShape, OdDbEntity)                               \
  X(OdDbRegion, OdDbEntity)                              \
  X(OdDb3dSolid, OdDbEntity)                             \
  X(OdDbBody, OdDbEntity)                                \
  X(OdDbProxyEntity, OdDbEntity)                         \
  X(OdDbMline, OdDbEntity)                               \
  X(OdDbFcf, OdDbEntity)                                 \
  X(OdDbLight, OdDbEntity)                               \
  X(OdDbSubDMesh, OdDbEntity)                            \
  X(OdDbPolyFaceMesh, OdDbEntity)                        \
  X(OdDbPolygonMesh, OdDbEntity)                         \
  X(OdDbVertex, OdDbEntity)                              \
  X(OdDb2dVertex, OdDbVertex)                            \
  X(OdDb3dPolylineVertex, OdDbVertex)                    \
  X(OdDbPolyFaceMeshVertex, OdDbVertex)                  \
  X(OdDbPolygonMeshVertex, OdDbVertex)                   \
  X(OdDbFaceRecord, OdDbVertex)                          \
  X(OdDbMLeader, OdDbEntity)                             \
  X(OdDbSurface, OdDbEntity)                             \
  X(OdDbExtrudedSurface, OdDbSurface)                    \
  X(OdDbPlaneSurface, OdDbSurface)                       \
  X(OdDbLoftedSurface, OdDbSurface)                      \
  X(OdDbRevolvedSurface, OdDbSurface)                    \
  X(OdDbSweptSurface, OdDbSurface)                       \
  X(OdDbImage, OdDbEntity)                               \
  X(OdDbRasterImage, OdDbImage)                          \
  X(OdDbWipeout, OdDbRasterImage)                        \
  X(OdDbDimStyleTableRecord, OdDbSymbolTableRecord)      \
  X(OdDbAbstractViewTableRecord, OdDbSymbolTableRecord)  \
  X(OdDbViewportTableRecord, OdDbAbstractViewTableRecord) \
  X(OdDbViewTableRecord, OdDbAbstractViewTableRecord)    \
  X(OdDbGroup, OdDbObject)                               \
  X(OdDbMlineStyle, OdDbObject)

#define OD_DECLARE_SHELL_CLASS(Class, Parent) \
  class Class : public Parent {               \
    ODRX_DECLARE_MEMBERS(Class);              \
  };                                          \
  typedef OdSmartPtr<Class> Class##Ptr;

OD_DB_SHELL_CLASSES(OD_DECLARE_SHELL_CLASS)
