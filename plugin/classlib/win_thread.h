// A thread of the class library, with its message pump.
#pragma once
#include <windows.h>

#include "classlib/cmd_target.h"

class CWnd;

// The class library's private idle message; the pump removes it without dispatching it.
constexpr UINT WM_KICKIDLE = 0x036A;

class CWinThread : public CCmdTarget {
public:
    CWinThread() = default;
    ~CWinThread() override = default;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Removes and handles exactly one message of the thread's queue, waiting for one if
    // none is there; false when it was the quit message.
    virtual BOOL PumpMessage();

    // Offers a message to the class library's windows before it is dispatched; true when
    // one of them consumed it.
    virtual BOOL PreTranslateMessage(MSG* msg);

    // The thread's active window: no in-place active or main window is ever set here.
    virtual CWnd* GetMainWnd();

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    MSG m_msgCur = {};

    DECLARE_MESSAGE_MAP()
};

// The thread object of the calling thread, or null on a thread that has none.
CWinThread* AfxGetThread();

// The main window of the calling thread's thread object, or null.
CWnd* AfxGetMainWnd();
