// The modeless download-progress dialog: bars for the package and the current file, a
// status text and Cancel. It lives on the caller's thread; every bar and cancel query
// pumps that thread's messages first, which keeps it responsive.
#pragma once
#include "classlib/controls.h"
#include "classlib/dialog.h"
#include "message_pump.h"

class CProgress : public CDialog {
public:
    // Shows the dialog top-most, centred over parent (or the screen), and disables its
    // owner, the calling thread's active window, until destruction.
    explicit CProgress(CWnd* parent = nullptr);
    ~CProgress() override;

    // Each clamps the percentage to 0..100.
    void SetFileProgress(int percent);
    void SetTotalProgress(int percent);

    // True once Cancel has been pressed; asking does not reset it.
    bool IsCancelled();

    CStatic m_currentFile;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    // Only notes the cancel: the run decides when the dialog goes.
    void OnCancel() override;

private:
    void CentreOver(const CWnd* parent);
    CWnd* Owner() const;

    CProgressCtrl m_totalProgress;
    CProgressCtrl m_fileProgress;
    CButton m_cancelButton;
    bool m_cancelled = false;

    DECLARE_MESSAGE_MAP()
};

// The percentage that a bar shows: 0..100.
int ClampPercent(int percent);
