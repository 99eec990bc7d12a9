// Listing of an attribute of a block reference: the common lines only.
#pragma once

#include "InfoPrinter.h"

class CFxBlockAttributeInfo : public CFxPrintObjectInfoPE {};
