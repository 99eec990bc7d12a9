// Listings of leaders and tolerance frames: their own lines between the
// annotative lines and the listing of their style overrides.
#pragma once

#include "info/InfoPrinter.h"

#include "DbClasses.h"

class CFxLeaderInfo : public CFxPrintObjectInfoPE {
public:
  void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const override;
  virtual void PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const;
  virtual void PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const;
};

class CFxFcfInfo : public CFxPrintObjectInfoPE {
public:
  void PrintObjectInfo(const OdDbObject* object, CFxPrintInfoContext& context) const override;
  virtual void PrintOverrides(const OdDbObject* object, CFxPrintInfoContext& context) const;
  virtual void PrintAnnotative(const OdDbObject* object, CFxPrintInfoContext& context) const;
};
