/*
 * Gives the host a visible window that logs its own posted messages as they are dispatched, which
 * shows when and in what order the thread serves its queue. The log's address travels through
 * CreateWindowExA into the window's user data, where the window procedure finds it. The log must
 * therefore outlive the window.
 */
#include "host_window.h"

#include <string>

namespace {

const char kClassName[] = "OrdovanHostWindow";
constexpr UINT kOwnMessage = WM_APP + 1;  // wParam: its number

__attribute__((force_align_arg_pointer)) LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam,
                                                                         LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* const creation = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // Stored at WM_NCCREATE, before any own message can arrive. The message still goes on to
        // DefWindowProcA, whose result lets the creation continue.
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    } else if (message == kOwnMessage) {
        auto* const log = reinterpret_cast<HostLog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        log->Write({"own-message", std::to_string(wParam)});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterHostWindowClass()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClassName;
    // The result is not needed: for a second window the call fails, but the class registered
    // earlier still serves.
    RegisterClassA(&windowClass);
}

}  // namespace

HostWindow::HostWindow(HostLog& log)
{
    RegisterHostWindowClass();
    m_window = CreateWindowExA(0, kClassName, "ordovan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640, 480, nullptr,
                               nullptr, GetModuleHandleA(nullptr), &log);
    if (m_window != nullptr) {
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
        UpdateWindow(m_window);
    }
}

HostWindow::~HostWindow()
{
    // Must run on the thread that created the window, as DestroyWindow works only there.
    if (m_window != nullptr)
        DestroyWindow(m_window);
}

bool HostWindow::PostOwnMessage(int number) const
{
    // Returns once the message is queued; the log line follows when it is dispatched.
    return m_window != nullptr && PostMessageA(m_window, kOwnMessage, static_cast<WPARAM>(number), 0) != FALSE;
}
