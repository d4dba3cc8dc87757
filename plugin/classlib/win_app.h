// The application object of a module, and the module's start-up and shut-down.
#pragma once
#include <windows.h>

#include <string>

#include "classlib/win_thread.h"

class CWinApp : public CWinThread {
public:
    // Makes this the module's application object and the thread object of the calling
    // thread. With a null name the name is taken when the module is initialised.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    const char* m_pszAppName = nullptr;

    DECLARE_MESSAGE_MAP()

private:
    friend BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);
    void SetAppName(std::string name);

    std::string m_appName;
};

// The module's application object, or null.
CWinApp* AfxGetApp();

// Initialises the class library for the module: its resource handle, the application's
// instance handle, the activation context and the application name.
BOOL AfxWinInit(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);

// Ends the class library's data for the module.
void AfxWinTerm();
