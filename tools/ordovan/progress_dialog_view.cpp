#include "progress_dialog_view.h"

#include <cstring>

namespace {

constexpr char kCaption[] = "Quillon Download progress";
// The controls of the plug-in's dialog template.
constexpr int kTotalBar = 4000;
constexpr int kFileBar = 4001;
constexpr int kStatusText = 4004;
constexpr UINT kGetBarPosition = WM_USER + 8;  // PBM_GETPOS

int BarPosition(HWND dialog, int id)
{
    return static_cast<int>(SendMessageA(GetDlgItem(dialog, id), kGetBarPosition, 0, 0));
}

std::string ControlText(HWND dialog, int id)
{
    char text[512] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// Stops the enumeration at the window with the dialog's caption, kept in *found.
__attribute__((force_align_arg_pointer)) BOOL CALLBACK KeepIfProgressDialog(HWND window, LPARAM found)
{
    char caption[64] = {};
    GetWindowTextA(window, caption, sizeof caption);
    if (std::strcmp(caption, kCaption) != 0)
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

HWND FindProgressDialog()
{
    // Among this thread's own windows, where the plug-in runs: another process's dialog on
    // the same display has the same caption.
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), KeepIfProgressDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

DialogState ReadProgressDialog()
{
    const HWND dialog = FindProgressDialog();
    if (dialog == nullptr)
        return {};
    return {true, ControlText(dialog, kStatusText), BarPosition(dialog, kTotalBar), BarPosition(dialog, kFileBar)};
}

bool PostCancelClick()
{
    const HWND dialog = FindProgressDialog();
    if (dialog == nullptr)
        return false;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
    return true;
}
