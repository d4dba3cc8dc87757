// progress_preview: shows the plug-in's progress dialog over a window standing for the
// host's, with given bar values and status text, for a number of seconds or until Cancel.
// For looking at the dialog (and taking its picture), not for tests.
#include <windows.h>

#include <cstdlib>

#include "classlib/win_app.h"
#include "progress_dialog.h"

namespace {

CWinApp previewApp("progress_preview");

__attribute__((force_align_arg_pointer)) LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam,
                                                                   LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

// The window that the dialog takes as its owner, since it is the active one.
HWND CreateHostWindow()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
    windowClass.lpszClassName = "PreviewHost";
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowExA(0, "PreviewHost", "ordovan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600,
                                        nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetActiveWindow(window);
    return window;
}

}  // namespace

int main(int argc, char** argv)
{
    const int total = argc > 1 ? std::atoi(argv[1]) : 40;
    const int file = argc > 2 ? std::atoi(argv[2]) : 70;
    const char* const text = argc > 3 ? argv[3] : "hu_HU.dic";
    const int seconds = argc > 4 ? std::atoi(argv[4]) : 5;

    char emptyCommandLine[] = "";
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, emptyCommandLine, 0);
    const HWND host = CreateHostWindow();
    {
        CProgress dialog;
        dialog.m_currentFile.SetWindowText(text);
        dialog.SetTotalProgress(total);
        dialog.SetFileProgress(file);
        for (int tick = 0; tick < seconds * 20 && !dialog.IsCancelled(); ++tick)
            Sleep(50);
    }
    DestroyWindow(host);
    return 0;
}
