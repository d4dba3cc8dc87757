// Makes a folder the process's current folder for a while and restores the earlier one.
#pragma once
#include "classlib/string.h"

class CurrentFolderSwitch {
public:
    explicit CurrentFolderSwitch(const CString& folder);
    ~CurrentFolderSwitch();
    CurrentFolderSwitch(const CurrentFolderSwitch&) = delete;
    CurrentFolderSwitch& operator=(const CurrentFolderSwitch&) = delete;

    // False when the earlier folder could not be saved or the switch failed; then relative
    // names would resolve elsewhere.
    bool Switched() const { return m_switched; }

private:
    CString m_saved;
    bool m_savedOk = false;
    bool m_switched = false;
};
