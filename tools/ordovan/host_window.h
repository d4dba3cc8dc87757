// A visible top-level window of the host's own, the active window while the plug-in runs.
#pragma once
#include <windows.h>

class HostWindow {
public:
    HostWindow();
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return m_window; }

private:
    HWND m_window = nullptr;
};
