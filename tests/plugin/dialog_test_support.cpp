/*
 * Surrounds the progress dialog with a real host window and a message hook, so that tests can see
 * what it does to its owner, its queue and its bars. HostProc and CountBarMessages are plain
 * callbacks with no object to reach, so they write to static containers, which the constructors of
 * TestHostWindow and BarMessageCounter empty. Two live instances of one class would therefore
 * share their records. A test creates these objects before the dialog whose construction it wants
 * to observe.
 */
#include "dialog_test_support.h"

#include "classlib/win_app.h"

// The thread object of the test program's main thread, as theApp is the plug-in's.
CWinApp testApp("progress dialog test");

std::vector<UINT> TestHostWindow::received;
std::vector<TestHostWindow::ProbeSeen> TestHostWindow::probes;
std::map<int, BarMessageCounter::Counts> BarMessageCounter::counts;

namespace {

const char kHostClass[] = "ProgressTestHost";

// 32-bit callers may enter a callback with the stack aligned to 4 bytes only; the attribute
// realigns it for code that relies on 16.
__attribute__((force_align_arg_pointer)) LRESULT CALLBACK HostProc(HWND window, UINT message, WPARAM wParam,
                                                                   LPARAM lParam)
{
    if (message >= WM_USER)
        TestHostWindow::received.push_back(message);
    if (message == TestHostWindow::kProbe) {
        const HWND dialog = FindProgressDialog();
        TestHostWindow::probes.push_back(
            {dialog != nullptr, dialog != nullptr && IsWindowVisible(dialog) != FALSE, IsWindowEnabled(window) != FALSE});
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

__attribute__((force_align_arg_pointer)) LRESULT CALLBACK CountBarMessages(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* const call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // Numbers from WM_USER on mean different things to different window classes, so the class name
    // is checked before anything is counted.
    if (code == HC_ACTION && (call->message == WM_USER + 8 || call->message == WM_USER + 2)) {
        char className[64] = {};
        GetClassNameA(call->hwnd, className, sizeof className);
        if (lstrcmpiA(className, "msctls_progress32") == 0) {
            BarMessageCounter::Counts& counts = BarMessageCounter::counts[GetDlgCtrlID(call->hwnd)];
            if (call->message == WM_USER + 8)
                ++counts.gets;
            else
                counts.sets.push_back(static_cast<int>(call->wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void InitialiseModule()
{
    char emptyCommandLine[] = "";
    AfxWinInit(GetModuleHandleA(nullptr), nullptr, emptyCommandLine, 0);
}

void HandlePendingMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

HWND FindProgressDialog()
{
    return FindWindowA(nullptr, "Quillon Download progress");
}

TestHostWindow::TestHostWindow(bool visibleAndActive)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kHostClass;
    // Nothing unregisters the class, so from the second host window on this call fails and the
    // first registration serves.
    RegisterClassA(&windowClass);
    m_window = CreateWindowExA(0, kHostClass, "host", WS_OVERLAPPEDWINDOW | (visibleAndActive ? WS_VISIBLE : 0), 20,
                               20, 600, 400, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (visibleAndActive) {
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
    }
    // Emptied last, so that messages from creating and activating the window do not count.
    received.clear();
    probes.clear();
}

TestHostWindow::~TestHostWindow()
{
    DestroyWindow(m_window);
}

BarMessageCounter::BarMessageCounter()
    : m_hook(SetWindowsHookExA(WH_CALLWNDPROC, CountBarMessages, nullptr, GetCurrentThreadId()))
{
    counts.clear();
}

BarMessageCounter::~BarMessageCounter()
{
    UnhookWindowsHookEx(m_hook);
}
