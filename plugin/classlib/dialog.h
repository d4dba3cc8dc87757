// A dialog built from a template in the module's resources.
#pragma once
#include "classlib/data_exchange.h"
#include "classlib/window.h"

class CDialog : public CWnd {
public:
    // Records the template and the parent, as every dialog of the class library does; the
    // window itself comes from Create.
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override = default;

    // Creates the modeless dialog, as yet hidden unless its template says otherwise. With
    // no parent the owner is the window that AfxGetMainWnd gives.
    BOOL Create(const char* templateName, CWnd* parent = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Binds the controls to their members (DoDataExchange).
    void UpdateData();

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
