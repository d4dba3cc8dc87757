#include "host_window.h"

namespace {

const char kClassName[] = "OrdovanHostWindow";

__attribute__((force_align_arg_pointer)) LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam,
                                                                         LPARAM lParam)
{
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
    RegisterClassA(&windowClass);
}

}  // namespace

HostWindow::HostWindow()
{
    RegisterHostWindowClass();
    m_window = CreateWindowExA(0, kClassName, "ordovan", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 640, 480, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
    if (m_window != nullptr) {
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
        UpdateWindow(m_window);
    }
}

HostWindow::~HostWindow()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
}
