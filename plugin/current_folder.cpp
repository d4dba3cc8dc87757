#include "current_folder.h"

#include <windows.h>

namespace {

// Characters of the saved current folder, its terminating zero included.
constexpr DWORD kSavedFolderSize = 259;

}  // namespace

CurrentFolderSwitch::CurrentFolderSwitch(const CString& folder)
{
    char saved[kSavedFolderSize] = {};
    const DWORD length = GetCurrentDirectoryA(kSavedFolderSize, saved);
    m_savedOk = length > 0 && length < kSavedFolderSize;
    if (!m_savedOk) return;
    m_saved = saved;
    m_switched = SetCurrentDirectoryA(folder) != FALSE;
}

CurrentFolderSwitch::~CurrentFolderSwitch()
{
    if (m_savedOk) SetCurrentDirectoryA(m_saved);
}
