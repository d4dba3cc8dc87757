/*
 * Derives the host's folder from its executable's path and tests whether paths exist.
 */
#include "package_folders.h"

#include <windows.h>

std::optional<CString> ExecutableFolder()
{
    char path[1020] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::nullopt;
    const CString full(path);
    const int cut = full.ReverseFind('\\');
    if (cut <= 0) return std::nullopt;
    // For C:\App\host.exe the last backslash is at 6, so Left(6) gives C:\App.
    return full.Left(cut);
}

bool PathExists(const CString& path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }
