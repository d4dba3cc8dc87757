// The entry routine of a library module that links the class library: it starts the
// module's application object when the module is loaded and stops it when it is unloaded.
// The runtime has already built the static objects, the application object among them.
#include <windows.h>

#include "classlib/win_app.h"

namespace {

// The runtime's start-up code also reports a failed attach as a detach; only a module
// that started is stopped.
bool g_started = false;

BOOL AttachModule(HINSTANCE instance)
{
    char emptyCommandLine[] = "";
    if (!AfxWinInit(instance, nullptr, emptyCommandLine, 0))
        return FALSE;
    CWinApp* const app = AfxGetApp();
    if (app != nullptr && !app->InitInstance()) {
        app->ExitInstance();
        AfxWinTerm();
        return FALSE;
    }
    g_started = true;
    return TRUE;
}

void DetachModule()
{
    if (!g_started)
        return;
    g_started = false;
    if (CWinApp* const app = AfxGetApp())
        app->ExitInstance();
    AfxWinTerm();
}

}  // namespace

extern "C" __attribute__((force_align_arg_pointer)) BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason,
                                                                        LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        return AttachModule(instance);
    case DLL_PROCESS_DETACH:
        DetachModule();
        return TRUE;
    default:
        return TRUE;
    }
}
