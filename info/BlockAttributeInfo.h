// Listing of an attribute of a block reference: the common lines only.
#pragma once

#include "info/InfoPrinter.h"

class CFxBlockAttributeInfo : public CFxPrintObjectInfoPE {};
