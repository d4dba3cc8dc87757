// A window of the class library: an object bound to one window handle, which receives
// the window's messages once the object has created or subclassed the window.
#pragma once
#include <windows.h>

#include "classlib/cmd_target.h"
#include "classlib/window_map.h"

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    // Destroys a window that the object still owns.
    ~CWnd() override;

    // Stands for HWND_TOPMOST as the insert-after window of SetWindowPos.
    static const CWnd wndTopMost;

    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object bound to the window, else a temporary wrapper; null for a null handle.
    static CWnd* FromHandle(HWND window);
    // The object bound to the window, or null.
    static CWnd* FromHandlePermanent(HWND window);

    // Binds the object to a window created elsewhere and routes its messages through the object.
    BOOL SubclassWindow(HWND window);

    // Throws std::invalid_argument when the object has no window.
    void SetWindowText(const char* text);
    BOOL EnableWindow(BOOL enable = TRUE);
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void GetWindowRect(RECT* rect) const;
    void GetClientRect(RECT* rect) const;
    void UpdateWindow();
    virtual BOOL DestroyWindow();
    // The parent, or for a pop-up window its owner; null when there is none.
    CWnd* GetParent() const;
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Offered every input message for this window or a child before it is dispatched.
    virtual BOOL PreTranslateMessage(MSG* msg);

    HWND m_hWnd = nullptr;

protected:
    // Binds the object to the window; messages reach it through the class library's procedure.
    void Attach(HWND window);
    void Detach();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // A command from a control or an accelerator; true when a message-map entry handled it.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window is gone; the object lets go of it.
    virtual void PostNcDestroy();

    friend LRESULT CALLBACK ClassLibraryWindowProc(HWND, UINT, WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    explicit CWnd(HWND window) : m_hWnd(window) {}
    friend CWnd* window_map::Temporary(HWND);

    WNDPROC m_superWindowProc = nullptr;
    // Whether the object is bound to its window (not a wrapper of a foreign handle).
    bool m_attached = false;
};
