#include "progress_dialog_view.h"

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

}  // namespace

HWND FindProgressDialog()
{
    return FindWindowA(nullptr, kCaption);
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
