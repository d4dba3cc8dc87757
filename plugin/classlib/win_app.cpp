#include "classlib/win_app.h"

#include <utility>

#include "classlib/module_state.h"
#include "classlib/module_title.h"

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(const char* appName)
{
    if (appName != nullptr)
        SetAppName(appName);
    m_hThread = GetCurrentThread();
    m_nThreadID = GetCurrentThreadId();
    AfxGetModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    CModuleState* const state = AfxGetModuleState();
    // Another application object may have taken the slot since, so only the current holder clears
    // it.
    if (state->m_pCurrentWinApp == this)
        state->m_pCurrentWinApp = nullptr;
}

void CWinApp::SetAppName(std::string name)
{
    m_appName = std::move(name);
    // Points into m_appName's own buffer and must be set again after each change of that string.
    m_pszAppName = m_appName.c_str();
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

BOOL AfxWinInit(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    CModuleState* const state = AfxGetModuleState();
    state->m_hCurrentResourceHandle = instance;
    state->m_activationContext = ActivationContext::FromModuleManifest(instance);
    if (CWinApp* const app = AfxGetApp()) {
        app->m_hInstance = instance;
        if (app->m_pszAppName == nullptr)
            app->SetAppName(ModuleTitle(instance));
    }
    return TRUE;
}

void AfxWinTerm()
{
    AfxGetModuleState()->m_activationContext = ActivationContext();
}
