// Holds a module's state for the length of a call into the module: its activation
// context is active from construction to destruction.
#pragma once
#include <windows.h>

#include "classlib/module_state.h"

class CModuleStateGuard {
public:
    explicit CModuleStateGuard(const CModuleState* state);
    ~CModuleStateGuard();
    CModuleStateGuard(const CModuleStateGuard&) = delete;
    CModuleStateGuard& operator=(const CModuleStateGuard&) = delete;

private:
    ULONG_PTR m_cookie = 0;
    bool m_activated = false;
};

#define AFX_MANAGE_STATE(state) const CModuleStateGuard afxModuleStateGuard_(state)
