#include "progress_dialog.h"

#include "dialog_placement.h"
#include "resources/resource.h"

BEGIN_MESSAGE_MAP(CProgress, CDialog)
END_MESSAGE_MAP()

namespace {

// Top-most, shown and activated (no SWP_NOACTIVATE), where it is and as large as it is.
constexpr UINT kShowTopMost = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW;

void SetBar(CProgressCtrl& bar, int percent)
{
    PumpMessages();
    const int value = ClampPercent(percent);
    // Setting redraws the bar, so only a change is set.
    if (bar.GetPos() != value)
        bar.SetPos(value);
}

}  // namespace

int ClampPercent(int percent)
{
    int value = percent <= 0 ? 0 : percent;
    if (value >= 100)
        value = 100;
    return value;
}

CProgress::CProgress(CWnd* parent) : CDialog(IDD_PROGRESS, parent)
{
    // The owner is always the calling thread's active window, whatever parent is.
    Create(MAKEINTRESOURCEA(IDD_PROGRESS), nullptr);
    CentreOver(parent);
    m_cancelled = false;
    m_cancelButton.EnableWindow(TRUE);
    // The first pump, while the dialog is hidden and its owner still enabled.
    SetFileProgress(0);
    if (CWnd* const owner = Owner())
        owner->EnableWindow(FALSE);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, kShowTopMost);
    EnableWindow(TRUE);
    UpdateWindow();
}

CProgress::~CProgress()
{
    if (CWnd* const owner = Owner())
        owner->EnableWindow(TRUE);
    DestroyWindow();
}

void CProgress::SetFileProgress(int percent)
{
    SetBar(m_fileProgress, percent);
}

void CProgress::SetTotalProgress(int percent)
{
    SetBar(m_totalProgress, percent);
}

bool CProgress::IsCancelled()
{
    PumpMessages();
    return m_cancelled;
}

void CProgress::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CURRENT_FILE, m_currentFile);
    DDX_Control(exchange, IDC_TOTAL_PROGRESS, m_totalProgress);
    DDX_Control(exchange, IDC_FILE_PROGRESS, m_fileProgress);
    DDX_Control(exchange, IDCANCEL, m_cancelButton);
}

void CProgress::OnCancel()
{
    m_cancelled = true;
}

void CProgress::CentreOver(const CWnd* parent)
{
    RECT reference;
    if (parent != nullptr) {
        parent->GetClientRect(&reference);
        // Over the parent where it is on the screen, not at the screen's origin.
        MapWindowPoints(parent->m_hWnd, nullptr, reinterpret_cast<POINT*>(&reference), 2);
    } else {
        ::GetClientRect(GetDesktopWindow(), &reference);
    }
    RECT window;
    GetWindowRect(&window);
    const Placement placement = CentredPlacement(reference, window);
    MoveWindow(placement.left, placement.top, placement.width, placement.height, TRUE);
}

CWnd* CProgress::Owner() const
{
    return GetParent();
}
