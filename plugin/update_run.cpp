#include "update_run.h"

#include <windows.h>

#include <memory>
#include <new>

#include "current_folder.h"
#include "file_list.h"
#include "folder_tree.h"
#include "host_api.h"
#include "host_settings.h"
#include "list_file.h"
#include "own_version.h"
#include "package_folders.h"
#include "plain_name.h"
#include "progress_dialog.h"
#include "quillon_app.h"
#include "staging.h"

namespace {

constexpr char kCaption[] = "Quillon Install";
constexpr unsigned kErrorStyle = MB_OK | MB_ICONERROR;
constexpr unsigned kWarningStyle = MB_OK | MB_ICONWARNING;
constexpr char kUrlPath[] = "/download/plugins/quillon/";
constexpr char kListName[] = "files.txt";

void Tell(const CString& text, unsigned style) { OVMessageBox(text, kCaption, style); }

// Without a window the run goes on without a dialog: no progress, nothing to cancel, and
// a failed file always gives the error message.
std::unique_ptr<CProgress> OpenProgressDialog()
{
    try {
        auto dialog = std::make_unique<CProgress>(nullptr);
        if (dialog->GetSafeHwnd() == nullptr) return nullptr;
        return dialog;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// total already includes the file about to start: with 4 names on 4 lines the bar shows 25 during
// the first and 100 during the last. lineCount must not be 0, so an empty list never gets here.
void ShowFileStart(CProgress& dialog, int total, int lineCount, const CString& name)
{
    dialog.SetFileProgress(0);
    dialog.SetTotalProgress(total / lineCount);
    dialog.m_currentFile.SetWindowText("Downloading " + name);
}

// A name that could leave the staging folder or name a device is never requested. The empty
// name asks for the package folder itself, and its download fails: the staging folder cannot
// be opened as a file.
bool MayRequest(const CString& name) { return name.IsEmpty() || IsPlainFileName(name); }

// Downloads the listed files in order; on the first failure tells the user and gives false.
bool DownloadListedFiles(const CString& list, const CString& staging, CProgress* dialog)
{
    const int lineCount = CountListLines(list);
    int total = 0;
    for (const CString& name : ListedNames(list)) {
        total += 100;
        if (dialog) ShowFileStart(*dialog, total, lineCount, name);
        const bool fetched = MayRequest(name) && theApp.DownloadFile(kUrlPath, staging, name, dialog) != -1;
        if (!fetched) {
            if (dialog && dialog->IsCancelled())
                Tell("Quillon install cancelled", kWarningStyle);
            else
                Tell("Error downloading " + name, kErrorStyle);
            return false;
        }
    }
    return true;
}

bool UpdateDue(const CString& executableFolder, const PackageVersion& own)
{
    const PackageVersion installed = InstalledVersion();
    return !InstalledPackageExists(executableFolder) || IsNewer(own, installed);
}

}  // namespace

void RunPackageUpdate()
{
    const PackageVersion own = ModuleProductVersion(theApp.m_hInstance);
    const std::optional<CString> executableFolder = ExecutableFolder();
    if (!executableFolder || !UpdateDue(*executableFolder, own)) return;

    std::unique_ptr<CProgress> dialog = OpenProgressDialog();
    const CString staging = CreateStagingFolder(*executableFolder);
    const int listSize = theApp.DownloadFile(kUrlPath, staging, kListName, nullptr);
    if (listSize == -1) {
        dialog.reset();
        Tell("Error installing Quillon", kErrorStyle);
        return;
    }
    const std::optional<CString> list = ReadListFile(staging + kListName, listSize);
    if (!list) return;

    const bool failed = !list->IsEmpty() && !DownloadListedFiles(*list, staging, dialog.get());
    bool upgraded = false;
    {
        const CurrentFolderSwitch current(*executableFolder);
        if (failed) {
            DeleteFolderTree(staging);
        } else if (current.Switched()) {
            upgraded = StageDownloadedPackage([&own] { RecordDownloadedVersion(own); });
        }
    }
    dialog.reset();
    if (upgraded) Tell("Quillon has been upgraded.\nThe upgrade will be finished after the next restart.", kWarningStyle);
}
