// Listing of a block reference: the block, its placement, the properties of
// a dynamic block and the shape of a revision cloud.
#pragma once

#include "info/InfoPrinter.h"

#include "DbBlockReference.h"

class CFxBlockReferenceInfo : public fxinfo::Printer<CFxBlockReferenceInfo, OdDbBlockReference> {
public:
  // "Block", "Reference" or "Cloud", as the palette names the reference.
  CFxString GetClassNameW(const OdDbObject* object) const override;
  static void Print(const OdDbBlockReference& reference, CFxPrintInfoContext& context);

private:
  static void PrintCustomProperties(const OdDbBlockReference& reference, CFxPrintInfoContext& context);
  static void PrintCloud(const OdDbBlockReference& reference, CFxPrintInfoContext& context);
};
