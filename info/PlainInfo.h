// Printers that list only the host's common lines.
#pragma once

#include "FxPrintInfo.h"

// None of the classes below adds a member. Each therefore lists exactly what CFxPrintObjectInfoPE
// prints for an object of its kind.
class CFxBodyInfo : public CFxPrintObjectInfoPE {};
class CFxExtrudedSurfaceInfo : public CFxPrintObjectInfoPE {};
class CFxLightInfo : public CFxPrintObjectInfoPE {};
class CFxLoftedSurfaceInfo : public CFxPrintObjectInfoPE {};
class CFxProxyEntityInfo : public CFxPrintObjectInfoPE {};
class CFxRevolvedSurfaceInfo : public CFxPrintObjectInfoPE {};
class CFxSolidInfo : public CFxPrintObjectInfoPE {};
class CFxSurfaceInfo : public CFxPrintObjectInfoPE {};
class CFxSweptSurfaceInfo : public CFxPrintObjectInfoPE {};
class CFxTraceInfo : public CFxPrintObjectInfoPE {};
class CFxVertexInfo : public CFxPrintObjectInfoPE {};
