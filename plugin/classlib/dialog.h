// A dialog built from a template in the module's resources.
#pragma once
#include "classlib/data_exchange.h"
#include "classlib/window.h"

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override = default;

    // Creates the modeless dialog, as yet hidden unless its template says otherwise. With
    // no parent the owner is the window that AfxGetMainWnd gives.
    BOOL Create(const char* templateName, CWnd* parent = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Moves data between the controls and the members (save true: from the controls).
    BOOL UpdateData(BOOL save = TRUE);

    // The dialog keyboard interface: Tab, Esc, Enter and the like for this dialog.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    virtual void DoDataExchange(CDataExchange* exchange);

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

private:
    friend INT_PTR CALLBACK ClassLibraryDialogProc(HWND, UINT, WPARAM, LPARAM);
};
