// The plug-in's application object: the class library's application and thread object
// of the thread that loads the plug-in.
#pragma once
#include "classlib/string.h"
#include "classlib/win_app.h"

class CProgress;

class CQuillonApp : public CWinApp {
public:
    // The class library names the application after the module's file when it starts.
    CQuillonApp();
    ~CQuillonApp() override;

    // Fetches urlPath + fileName from the host's current server into localDir + fileName;
    // drives the dialog's file bar and honours its Cancel when one is given. Gives the byte
    // count, or -1 when the download failed or was cancelled.
    int DownloadFile(CString urlPath, CString localDir, const char* fileName, CProgress* progress);

    DECLARE_MESSAGE_MAP()
};

extern CQuillonApp theApp;
