// Listing of a PDF underlay: the common lines alone.
#pragma once

#include "FxPrintInfo.h"

class CFxPdfReferenceInfo : public CFxPrintObjectInfoPE {};
