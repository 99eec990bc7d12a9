/*
 * Registers the vertex provider and defines its static name list.
 */
#include "providers/geometry/VertexPE.h"

ODRX_DEFINE_MEMBERS(CFxVertexPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxVertexPE::s_Names;
