/*
 * Remembers the process's current folder, switches to another and goes back on destruction.
 */
#include "current_folder.h"

#include <windows.h>

CurrentFolderSwitch::CurrentFolderSwitch(const CString& folder)
{
    char saved[259] = {};
    const DWORD length = GetCurrentDirectoryA(sizeof saved, saved);
    // With too small a buffer the call returns the size needed instead, so the folder counts as
    // unsaved.
    m_savedOk = length > 0 && length < sizeof saved;
    if (!m_savedOk) return;
    m_saved = saved;
    m_switched = SetCurrentDirectoryA(folder) != FALSE;
}

CurrentFolderSwitch::~CurrentFolderSwitch()
{
    if (m_savedOk) SetCurrentDirectoryA(m_saved);
}
