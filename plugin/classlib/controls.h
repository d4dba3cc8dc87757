// The standard and common controls that dialogs bind: static text, button, progress bar.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include "classlib/window.h"

class CStatic : public CWnd {};

class CButton : public CWnd {};

class CProgressCtrl : public CWnd {
public:
    // The previous position.
    int SetPos(int position) { return static_cast<int>(SendMessage(PBM_SETPOS, position, 0)); }
    int GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS, 0, 0)); }
};
