#include "folder_tree.h"

#include <windows.h>

namespace {

// One open folder enumeration, ended exactly once.
class FindHandle {
public:
    FindHandle(const char* pattern, WIN32_FIND_DATAA& entry) : m_handle(FindFirstFileA(pattern, &entry)) {}
    ~FindHandle()
    {
        if (IsOpen()) FindClose(m_handle);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;

    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    // False at the end of the folder and on errors; the caller tells them apart.
    bool Next(WIN32_FIND_DATAA& entry) { return FindNextFileA(m_handle, &entry) != FALSE; }

private:
    HANDLE m_handle;
};

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

bool IsDotEntry(const char* name) { return CString(name) == "." || CString(name) == ".."; }

// A link to a folder goes as a folder, a link to a file as a file.
bool RemoveLink(const CString& path, DWORD attributes)
{
    return IsFolder(attributes) ? RemoveDirectoryA(path) != FALSE : DeleteFileA(path) != FALSE;
}

bool RemoveEntry(const CString& folder, const WIN32_FIND_DATAA& entry)
{
    const CString path = folder + entry.cFileName;
    if (IsLink(entry.dwFileAttributes)) return RemoveLink(path, entry.dwFileAttributes);
    if (IsFolder(entry.dwFileAttributes)) return DeleteFolderTree(path);
    // Attributes stay as they are: a read-only file stops the deletion.
    return DeleteFileA(path) != FALSE;
}

bool RemoveEntries(const CString& folder)
{
    WIN32_FIND_DATAA entry{};
    FindHandle find(folder + "*.*", entry);
    if (!find.IsOpen()) return true;  // nothing to enumerate: the folder removal decides
    do {
        const bool skip = IsFolder(entry.dwFileAttributes) && IsDotEntry(entry.cFileName);
        if (!skip && !RemoveEntry(folder, entry)) return false;
    } while (find.Next(entry));
    return GetLastError() == ERROR_NO_MORE_FILES;
}

}  // namespace

bool DeleteFolderTree(CString path)
{
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\') path += '\\';
    // The given folder may itself be a link: then only the link goes.
    const CString bare = path.Left(path.GetLength() - 1);
    const DWORD attributes = GetFileAttributesA(bare);
    if (attributes != INVALID_FILE_ATTRIBUTES && IsLink(attributes)) return RemoveLink(bare, attributes);
    return RemoveEntries(path) && RemoveDirectoryA(path) != FALSE;
}
