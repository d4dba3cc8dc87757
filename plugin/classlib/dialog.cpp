#include "classlib/dialog.h"

#include <commctrl.h>

#include "classlib/module_state.h"
#include "classlib/win_thread.h"
#include "classlib/window_map.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

namespace {

// The common control classes that dialog templates may name.
void RegisterCommonControls()
{
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&classes);
}

}  // namespace

// The attribute realigns the stack on entry, since 32-bit Windows callers promise only 4-byte
// alignment while the compiled code may rely on 16.
__attribute__((force_align_arg_pointer)) INT_PTR CALLBACK ClassLibraryDialogProc(HWND window, UINT message,
                                                                                 WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        CDialog* const dialog = reinterpret_cast<CDialog*>(lParam);
        dialog->Attach(window);
        return dialog->OnInitDialog();
    }
    CDialog* const dialog = static_cast<CDialog*>(window_map::FindPermanent(window));
    // Windows sends some messages, such as WM_SETFONT, before WM_INITDIALOG has attached an
    // object; FALSE leaves them to the default handling.
    if (dialog == nullptr)
        return FALSE;
    switch (message) {
    case WM_COMMAND:
        return dialog->OnCommand(wParam, lParam);
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets, so the handle is dropped here. The
        // object is not touched after PostNcDestroy, which leaves an override free to delete it.
        dialog->Detach();
        dialog->PostNcDestroy();
        return FALSE;
    default:
        return FALSE;
    }
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

BOOL CDialog::Create(const char* templateName, CWnd* parent)
{
    const HINSTANCE resources = AfxGetResourceHandle();
    const HRSRC found = FindResourceA(resources, templateName, RT_DIALOG);
    const HGLOBAL loaded = found != nullptr ? LoadResource(resources, found) : nullptr;
    const auto* const dialogTemplate = static_cast<const DLGTEMPLATE*>(loaded != nullptr ? LockResource(loaded) : nullptr);
    if (dialogTemplate == nullptr)
        return FALSE;
    RegisterCommonControls();
    if (parent == nullptr)
        parent = AfxGetMainWnd();
    const HWND window = CreateDialogIndirectParamA(resources, dialogTemplate, parent != nullptr ? parent->m_hWnd : nullptr,
                                                   ClassLibraryDialogProc, reinterpret_cast<LPARAM>(this));
    return window != nullptr;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData();
    return TRUE;
}

void CDialog::OnOK()
{
    UpdateData();
    EndDialog(m_hWnd, IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(m_hWnd, IDCANCEL);
}

void CDialog::UpdateData()
{
    CDataExchange exchange(this);
    DoDataExchange(&exchange);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Only keyboard and mouse input takes the dialog keyboard interface.
    if (m_hWnd == nullptr || msg->message < WM_KEYFIRST || msg->message > WM_MOUSELAST)
        return FALSE;
    return IsDialogMessageA(m_hWnd, msg);
}
