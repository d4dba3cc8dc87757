#include "package_folders.h"

#include <windows.h>

namespace {

// Characters of the executable's full path, its terminating zero included.
constexpr DWORD kExecutablePathSize = 1020;

// The folder's path with a trailing backslash.
CString FolderBeside(const CString& executableFolder, const char* name)
{
    CString folder;
    folder.Format("%s\\%s\\", static_cast<const char*>(executableFolder), name);
    return folder;
}

}  // namespace

std::optional<CString> ExecutableFolder()
{
    char path[kExecutablePathSize] = {};
    const DWORD length = GetModuleFileNameA(nullptr, path, kExecutablePathSize);
    if (length == 0 || length >= kExecutablePathSize) return std::nullopt;
    const CString full(path);
    const int cut = full.ReverseFind('\\');
    if (cut <= 0) return std::nullopt;
    return full.Left(cut);
}

bool InstalledPackageExists(const CString& executableFolder)
{
    return GetFileAttributesA(FolderBeside(executableFolder, kInstallFolder)) != INVALID_FILE_ATTRIBUTES;
}

CString CreateStagingFolder(const CString& executableFolder)
{
    const CString staging = FolderBeside(executableFolder, kStagingFolder);
    CreateDirectoryA(staging, nullptr);
    return staging;
}
