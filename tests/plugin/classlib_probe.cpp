// A library module that links the class library the way the plug-in does, for the tests
// of the module start-up: it reports what the class library made of it. Built a second
// time with PROBE_FAILS_TO_START, its application refuses to start.
#include <windows.h>

#include "classlib/module_state_guard.h"
#include "classlib/win_app.h"

namespace {

class ProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        ++initCount;
#ifdef PROBE_FAILS_TO_START
        return FALSE;
#else
        return CWinApp::InitInstance();
#endif
    }

    int initCount = 0;
};

ProbeApp probeApp;

}  // namespace

#define PROBE_EXPORT extern "C" __declspec(dllexport) __attribute__((force_align_arg_pointer))

PROBE_EXPORT const char* __cdecl ProbeAppName()
{
    return AfxGetApp()->m_pszAppName;
}

PROBE_EXPORT HINSTANCE __cdecl ProbeAppInstance()
{
    return AfxGetApp()->m_hInstance;
}

PROBE_EXPORT int __cdecl ProbeInitInstanceCount()
{
    return probeApp.initCount;
}

PROBE_EXPORT const void* __cdecl ProbeApplication()
{
    return AfxGetApp();
}

PROBE_EXPORT const void* __cdecl ProbeThreadObject()
{
    return AfxGetThread();
}

PROBE_EXPORT HANDLE __cdecl ProbeModuleContext()
{
    return AfxGetStaticModuleState()->m_activationContext.get();
}

// The activation context that is active while the module's state is held.
PROBE_EXPORT HANDLE __cdecl ProbeContextInsideGuard()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HANDLE active = nullptr;
    GetCurrentActCtx(&active);
    ReleaseActCtx(active);
    return active;
}
