// The functions that the host calls by name. Each is a thin shim; the update run is the
// only one that does work.
#include <cstdlib>

#include "classlib/module_state_guard.h"
#include "plugin_identity.h"
#include "update_run.h"

#define QUILLON_EXPORT extern "C" __attribute__((force_align_arg_pointer))

QUILLON_EXPORT void* __cdecl OVPluginCreatePluginWindow()
{
    return nullptr;
}

QUILLON_EXPORT void* __cdecl OVPluginCreatePluginWindowState()
{
    return nullptr;
}

QUILLON_EXPORT void __cdecl OVPluginDelete() {}

// Only blocks of this module's own runtime heap may be passed; none is ever handed out.
QUILLON_EXPORT void __cdecl OVPluginFree(void* block)
{
    std::free(block);
}

QUILLON_EXPORT void* __cdecl OVPluginGetGlobalMessageWindow()
{
    return nullptr;
}

QUILLON_EXPORT const char* __cdecl OVPluginGetHumanName()
{
    return kDisplayName;
}

QUILLON_EXPORT const char* __cdecl OVPluginGetUniquePluginID()
{
    return g_pluginId;
}

// No error may pass into the host: a run that runs out of memory just ends.
QUILLON_EXPORT void __cdecl OVPluginInitialize()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        RunPackageUpdate();
    } catch (...) {
    }
}
