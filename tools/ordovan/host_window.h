// A visible top-level window of the host's own, the active window while the plug-in runs.
// It logs every numbered message posted to it as "own-message <number>" when its window
// procedure receives it: that shows who pumped the host's queue, and when.
#pragma once
#include <windows.h>

#include "host_log.h"

class HostWindow {
public:
    explicit HostWindow(HostLog& log);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    HWND handle() const { return m_window; }

    bool PostOwnMessage(int number) const;

private:
    HWND m_window = nullptr;
};
