/*
 * Derives the application name from the file name of the module that contains this code, once, and
 * returns a pointer into the cached string.
 */
#include "app_name.h"

#include <windows.h>

#include <string>

namespace {

HMODULE CurrentModule()
{
    HMODULE module = nullptr;
    // Looking up this function's own address gives the containing module, even in a DLL, where a
    // null module name would give the executable.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&CurrentModule), &module);
    return module;
}

std::string ModuleBaseName()
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(CurrentModule(), path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off; it then counts as empty, as on failure.
    std::string name(path, length < MAX_PATH ? length : 0);
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

}  // namespace

const char* AfxGetAppName()
{
    static const std::string name = ModuleBaseName();
    return name.c_str();
}
