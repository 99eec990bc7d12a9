/*
 * Registers the 3D solid provider and defines its name list; the header gives it an empty table.
 */
#include "providers/geometry/Solid3dPE.h"

ODRX_DEFINE_MEMBERS(CFx3dSolidPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFx3dSolidPE::s_Names;
