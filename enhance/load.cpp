// The load-time routine: the kit chooses its processor-specific forms once per process.
#include "kit/dispatch.h"

#ifdef _WIN32
#include <windows.h>

extern "C" __attribute__((force_align_arg_pointer)) BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        kit::select_processor_forms();
    return TRUE;
}
#else
__attribute__((constructor)) static void enh_load()
{
    kit::select_processor_forms();
}
#endif
