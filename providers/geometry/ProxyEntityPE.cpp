/*
 * Registers the proxy entity provider's runtime class and defines its name list.
 */
#include "providers/geometry/ProxyEntityPE.h"

ODRX_DEFINE_MEMBERS(CFxProxyEntityPE, CFxEntityPE, RXIMPL_CONSTR)

fx::DescriptorList CFxProxyEntityPE::s_Names;
