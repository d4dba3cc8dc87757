#include "quillon_app.h"

#include "download.h"
#include "progress_dialog.h"

BEGIN_MESSAGE_MAP(CQuillonApp, CWinApp)
END_MESSAGE_MAP()

namespace {

// The dialog as a download sees it: its file bar and its Cancel.
class DialogFileProgress final : public FileProgress {
public:
    explicit DialogFileProgress(CProgress& dialog) : m_dialog(dialog) {}

    void SetFileProgress(int percent) override { m_dialog.SetFileProgress(percent); }
    bool IsCancelled() override { return m_dialog.IsCancelled(); }

private:
    CProgress& m_dialog;
};

}  // namespace

CQuillonApp::CQuillonApp() : CWinApp(nullptr) {}

CQuillonApp::~CQuillonApp() = default;

int CQuillonApp::DownloadFile(CString urlPath, CString localDir, const char* fileName, CProgress* progress)
{
    if (progress == nullptr) return DownloadPackageFile(urlPath, localDir, fileName, nullptr);
    DialogFileProgress fileProgress(*progress);
    return DownloadPackageFile(urlPath, localDir, fileName, &fileProgress);
}

CQuillonApp theApp;
