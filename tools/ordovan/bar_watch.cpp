/*
 * Logs progress bar moves through a hook on the messages sent to the constructing thread's
 * windows. The hook procedure is a plain function without an object, so it reaches the log through
 * g_watchLog, which is set before the hook goes in and cleared after it is removed. There is one
 * such pointer, so only one watch may exist at a time.
 */
#include "bar_watch.h"

#include <cstring>
#include <string>

namespace {

constexpr UINT kSetBarPosition = WM_USER + 2;  // PBM_SETPOS
HostLog* g_watchLog = nullptr;

bool IsProgressBar(HWND window)
{
    char className[32] = {};
    GetClassNameA(window, className, sizeof className);
    return std::strcmp(className, "msctls_progress32") == 0;
}

// Called before each message sent to a window of this thread reaches its window procedure.
__attribute__((force_align_arg_pointer)) LRESULT CALLBACK WatchSentMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* const sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Other window classes give the same WM_USER number other meanings, hence the class check.
    if (code == HC_ACTION && sent->message == kSetBarPosition && IsProgressBar(sent->hwnd))
        g_watchLog->Write({"PBM_SETPOS", std::to_string(GetDlgCtrlID(sent->hwnd)), std::to_string(sent->wParam)});
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

ProgressBarWatch::ProgressBarWatch(HostLog& log)
{
    g_watchLog = &log;
    m_hook = SetWindowsHookExA(WH_CALLWNDPROC, WatchSentMessage, nullptr, GetCurrentThreadId());
}

ProgressBarWatch::~ProgressBarWatch()
{
    if (m_hook != nullptr)
        UnhookWindowsHookEx(m_hook);
    g_watchLog = nullptr;
}
