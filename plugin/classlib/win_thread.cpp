#include "classlib/win_thread.h"

#include "classlib/win_app.h"
#include "classlib/window.h"

BEGIN_MESSAGE_MAP(CWinThread, CCmdTarget)
END_MESSAGE_MAP()

BOOL CWinThread::InitInstance()
{
    return TRUE;
}

int CWinThread::ExitInstance()
{
    return 0;
}

BOOL CWinThread::PumpMessage()
{
    // GetMessageA returns 0 for WM_QUIT and -1 for an error; both give FALSE here.
    if (GetMessageA(&m_msgCur, nullptr, 0, 0) <= 0)
        return FALSE;
    if (m_msgCur.message == WM_KICKIDLE)
        return TRUE;
    if (!PreTranslateMessage(&m_msgCur)) {
        TranslateMessage(&m_msgCur);
        DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    // From the message's window up through its parents (a pop-up's parent is its owner).
    for (HWND window = msg->hwnd; window != nullptr; window = ::GetParent(window)) {
        // This lookup creates no wrapper; a window without a bound object is passed over and the
        // walk continues with its parent.
        CWnd* const object = CWnd::FromHandlePermanent(window);
        if (object != nullptr && object->PreTranslateMessage(msg))
            return TRUE;
    }
    return FALSE;
}

CWnd* CWinThread::GetMainWnd()
{
    return CWnd::FromHandle(GetActiveWindow());
}

CWinThread* AfxGetThread()
{
    // Only the thread that built the application object has a thread object.
    CWinApp* const app = AfxGetApp();
    if (app == nullptr || app->m_nThreadID != GetCurrentThreadId())
        return nullptr;
    return app;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* const thread = AfxGetThread();
    return thread != nullptr ? thread->GetMainWnd() : nullptr;
}
