// The plug-in's application object: the class library's application and thread object
// of the thread that loads the plug-in.
#pragma once
#include "classlib/win_app.h"

class CQuillonApp : public CWinApp {
public:
    // The class library names the application after the module's file when it starts.
    CQuillonApp();
    ~CQuillonApp() override;

    DECLARE_MESSAGE_MAP()
};

extern CQuillonApp theApp;
