#include "classlib/module_state.h"

CModuleState* AfxGetStaticModuleState()
{
    // Built on first use: the application object registers itself here during static
    // construction, whatever the order of construction between files.
    static CModuleState state;
    return &state;
}

CModuleState* AfxGetModuleState()
{
    return AfxGetStaticModuleState();
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}
