#include "own_version.h"

#include <new>
#include <vector>

namespace {

// Characters of the plug-in's full path, its terminating zero included.
constexpr DWORD kModulePathSize = 255;

bool ReadFixedInfo(const char* path, VS_FIXEDFILEINFO& fixed)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    if (size == 0) return false;
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path, 0, size, block.data())) return false;
    void* root = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block.data(), "\\", &root, &length) || length < sizeof fixed) return false;
    // root points into block, so the data is copied out before the vector is released.
    fixed = *static_cast<const VS_FIXEDFILEINFO*>(root);
    return true;
}

}  // namespace

PackageVersion ModuleProductVersion(HMODULE module)
{
    char path[kModulePathSize] = {};
    const DWORD length = GetModuleFileNameA(module, path, kModulePathSize);
    VS_FIXEDFILEINFO fixed = {};
    try {
        if (length == 0 || length >= kModulePathSize || !ReadFixedInfo(path, fixed)) return {};
    } catch (const std::bad_alloc&) {
        return {};
    }
    return {fixed.dwProductVersionMS, fixed.dwProductVersionLS};
}
