// What the class library keeps for the module it is linked into: each module has its own.
#pragma once
#include <windows.h>

#include "classlib/activation_context.h"

class CWinApp;

struct CModuleState {
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    CWinApp* m_pCurrentWinApp = nullptr;
    ActivationContext m_activationContext;
};

// The state of the module this code is linked into.
CModuleState* AfxGetStaticModuleState();
CModuleState* AfxGetModuleState();

HINSTANCE AfxGetResourceHandle();
