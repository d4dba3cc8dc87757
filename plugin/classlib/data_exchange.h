// Binding a dialog's controls to its member objects.
#pragma once
#include "classlib/window.h"

class CDataExchange {
public:
    explicit CDataExchange(CWnd* dialog) : m_pDlgWnd(dialog) {}

    // The window of the dialog's control with this id, or null.
    HWND PrepareCtrl(int id) const;

    CWnd* m_pDlgWnd;
};

// Binds control to the dialog's child window with this id, the first time only.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
