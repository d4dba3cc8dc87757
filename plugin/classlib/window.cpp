/*
 * Binds CWnd objects to window handles and routes window messages through them. Attach records the
 * pair in the permanent map, where ClassLibraryWindowProc finds the object and calls its
 * WindowProc. WM_COMMAND goes to OnCommand first, and what stays unhandled ends in DefWindowProc,
 * which prefers the procedure saved by SubclassWindow. WM_NCDESTROY, a window's last message,
 * undoes the binding.
 */
#include "classlib/window.h"

#include <stdexcept>

#include "classlib/window_map.h"

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

const CWnd CWnd::wndTopMost(HWND_TOPMOST);

// Realigns the stack on entry, as the caller may not keep the alignment this code is compiled for.
__attribute__((force_align_arg_pointer)) LRESULT CALLBACK ClassLibraryWindowProc(HWND window, UINT message,
                                                                                 WPARAM wParam, LPARAM lParam)
{
    CWnd* const object = window_map::FindPermanent(window);
    if (object == nullptr)
        return DefWindowProcA(window, message, wParam, lParam);
    const LRESULT result = object->WindowProc(message, wParam, lParam);
    // Detach clears the handle and m_attached first, so a PostNcDestroy override may delete the
    // object; this procedure does not touch it afterwards.
    if (message == WM_NCDESTROY) {
        object->Detach();
        object->PostNcDestroy();
    }
    return result;
}

CWnd::~CWnd()
{
    // Temporary wrappers and wndTopMost hold a handle without being attached, so their end
    // destroys no window. The WM_NCDESTROY sent during this call reaches CWnd's own PostNcDestroy,
    // because the derived part is already gone.
    if (m_attached)
        CWnd::DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND window)
{
    if (window == nullptr)
        return nullptr;
    if (CWnd* const object = FromHandlePermanent(window))
        return object;
    return window_map::Temporary(window);
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return window_map::FindPermanent(window);
}

void CWnd::Attach(HWND window)
{
    m_hWnd = window;
    m_attached = true;
    window_map::AddPermanent(window, this);
}

void CWnd::Detach()
{
    if (!m_attached)
        return;
    // Needs m_hWnd, so the former procedure is put back before the handle is cleared.
    if (m_superWindowProc != nullptr) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superWindowProc));
        m_superWindowProc = nullptr;
    }
    window_map::RemovePermanent(m_hWnd);
    m_hWnd = nullptr;
    m_attached = false;
}

BOOL CWnd::SubclassWindow(HWND window)
{
    if (window == nullptr || m_hWnd != nullptr || FromHandlePermanent(window) != nullptr)
        return FALSE;
    // The map entry must exist before the procedure is swapped: without it, messages would go to
    // DefWindowProcA instead of the window's former procedure.
    Attach(window);
    m_superWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ClassLibraryWindowProc)));
    return TRUE;
}

void CWnd::SetWindowText(const char* text)
{
    if (m_hWnd == nullptr)
        throw std::invalid_argument("SetWindowText on an object without a window");
    ::SetWindowTextA(m_hWnd, text);
}

// Without a window the operations below do nothing: a null handle would address the
// desktop or fail in ways that differ between them.
BOOL CWnd::EnableWindow(BOOL enable)
{
    return m_hWnd != nullptr ? ::EnableWindow(m_hWnd, enable) : FALSE;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    if (m_hWnd != nullptr)
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // A null insertAfter becomes a null handle, which is HWND_TOP.
    return ::SetWindowPos(m_hWnd, insertAfter != nullptr ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(RECT* rect) const
{
    *rect = RECT{};
    if (m_hWnd != nullptr)
        ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(RECT* rect) const
{
    *rect = RECT{};
    if (m_hWnd != nullptr)
        ::GetClientRect(m_hWnd, rect);
}

void CWnd::UpdateWindow()
{
    if (m_hWnd != nullptr)
        ::UpdateWindow(m_hWnd);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

CWnd* CWnd::GetParent() const
{
    return m_hWnd != nullptr ? FromHandle(::GetParent(m_hWnd)) : nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && OnCommand(wParam, lParam))
        return 0;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // Menu items, accelerators and button clicks are commands; other notifications are not.
    const WORD code = HIWORD(wParam);
    // Example: wParam 0x00010065 has code 1, an accelerator, and passes on id 101; 0x03000065, an
    // edit control's EN_CHANGE, is refused.
    if (code != 0 && code != 1)
        return FALSE;
    return OnCmdMsg(LOWORD(wParam));
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The saved value may be a special handle instead of a plain function address, so it must go
    // through CallWindowProcA.
    if (m_superWindowProc != nullptr)
        return CallWindowProcA(m_superWindowProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::PostNcDestroy() {}
