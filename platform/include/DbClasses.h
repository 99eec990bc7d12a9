// Database classes that so far carry only their place in the class tree.
// A class moves out of this list into a header of its own when it gains data.
#pragma once

#include "DbBlockReference.h"
#include "DbCurves.h"
#include "Db2LineAngularDimension.h"
#include "Db3PointAngularDimension.h"
#include "DbAlignedDimension.h"
#include "DbArcDimension.h"
#include "DbDiametricDimension.h"
#include "DbFcf.h"
#include "DbLeader.h"
#include "DbOrdinateDimension.h"
#include "DbRadialDimension.h"
#include "DbRadialDimensionLarge.h"
#include "DbRotatedDimension.h"
#include "DbDimension.h"
#include "DbDimStyleTableRecord.h"
#include "DbGroup.h"
#include "DmUtil.h"
#include "DbHatch.h"
#include "DbLayout.h"
#include "DbLight.h"
#include "DbMInsertBlock.h"
#include "DbMeshes.h"
#include "DbMline.h"
#include "DbOle2Frame.h"
#include "DbRasterImage.h"
#include "DbSurfaces.h"
#include "DbSymbolTable.h"
#include "DbTable.h"
#include "DbText.h"
#include "DbTextStyle.h"
#include "DbUnderlay.h"
#include "DbViewTableRecords.h"
#include "DbViewport.h"

// OD_DB_SHELL_CLASSES(X) calls X(Class, Parent) parents first.
#define OD_DB_SHELL_CLASSES(X)                           \
  X(OdDbBody, OdDbEntity)                                \
  X(OdDbProxyEntity, OdDbEntity)                         \
  X(OdDbMLeader, OdDbEntity)

#define OD_DECLARE_SHELL_CLASS(Class, Parent) \
  class Class : public Parent {               \
    ODRX_DECLARE_MEMBERS(Class);              \
  };                                          \
  typedef OdSmartPtr<Class> Class##Ptr;

OD_DB_SHELL_CLASSES(OD_DECLARE_SHELL_CLASS)
