/*
 * Finds a module's display name in its string resources, falling back to its file name.
 */
#include "classlib/module_title.h"

namespace {

std::string TitleString(HMODULE module)
{
    char text[256] = {};
    const int length = LoadStringA(module, AFX_IDS_APP_TITLE, text, sizeof text);
    // A missing string gives length 0 and so an empty title, which sends ModuleTitle to the file
    // name.
    return std::string(text, length > 0 ? length : 0);
}

std::string ModuleFileName(HMODULE module)
{
    char path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(module, path, MAX_PATH);
    return std::string(path, length < MAX_PATH ? length : 0);
}

}  // namespace

std::string FileTitle(const std::string& path)
{
    // The colon covers drive-relative paths: "C:name.dll" gives "name".
    const std::string::size_type folderEnd = path.find_last_of("\\/:");
    const std::string name = folderEnd == std::string::npos ? path : path.substr(folderEnd + 1);
    // Searching after the folder is cut keeps a folder's dot out of it: "C:\a.b\c" gives "c".
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string ModuleTitle(HMODULE module)
{
    std::string title = TitleString(module);
    if (title.empty())
        title = FileTitle(ModuleFileName(module));
    return title;
}
