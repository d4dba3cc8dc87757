/*
 * Sets up the global application object, constructed during the module's static initialisation.
 */
#include "quillon_app.h"

BEGIN_MESSAGE_MAP(CQuillonApp, CWinApp)
END_MESSAGE_MAP()

CQuillonApp::CQuillonApp() : CWinApp(nullptr) {}

CQuillonApp::~CQuillonApp() = default;

CQuillonApp theApp;
