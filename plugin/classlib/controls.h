// The standard and common controls that dialogs bind: static text, button, progress bar.
#pragma once
#include "classlib/window.h"

class CStatic : public CWnd {};

class CButton : public CWnd {};

class CProgressCtrl : public CWnd {
public:
    static constexpr UINT kSetPosition = WM_USER + 2;  // PBM_SETPOS
    static constexpr UINT kGetPosition = WM_USER + 8;  // PBM_GETPOS

    // The previous position.
    int SetPos(int position) { return static_cast<int>(SendMessage(kSetPosition, position, 0)); }
    int GetPos() const { return static_cast<int>(SendMessage(kGetPosition, 0, 0)); }
};
