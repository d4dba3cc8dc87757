// The plug-in's progress dialog as the host sees it from outside: found by its caption
// among the thread's top-level windows, read and clicked through its controls.
#pragma once
#include <windows.h>

#include <string>

// The dialog's window, or null while there is none.
HWND FindProgressDialog();

// What the dialog shows; exists is false (and the rest empty) while there is none.
struct DialogState {
    bool exists = false;
    std::string status;
    int totalBar = 0;
    int fileBar = 0;
};
DialogState ReadProgressDialog();

// Queues a click on Cancel, as the window system would; false when there is no dialog.
bool PostCancelClick();
