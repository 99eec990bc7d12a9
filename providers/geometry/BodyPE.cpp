/*
 * Registers the body provider under the entity provider and holds its name list.
 */
#include "providers/geometry/BodyPE.h"

ODRX_DEFINE_MEMBERS(CFxBodyPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxBodyPE::s_Names;
