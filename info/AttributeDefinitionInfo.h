// Listing of an attribute definition: the text's lines with the prompt, the
// tag and the flags.
#pragma once

#include "info/InfoPrinter.h"

#include "DbText.h"

class CFxAttributeDefinitionInfo : public fxinfo::Printer<CFxAttributeDefinitionInfo, OdDbAttributeDefinition> {
public:
  CFxString GetClassNameW(const OdDbObject* object) const override;
  static void Print(const OdDbAttributeDefinition& definition, CFxPrintInfoContext& context);
};
