/*
 * Writes a snapshot of the dialog, the host window and the staging folder to the log, reading each
 * afresh at every call. The host window line is left out when there is no window.
 */
#include "host_observation.h"

#include <windows.h>

#include <string>

#include "progress_dialog_view.h"

namespace {

std::string ExecutableFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    const std::string full(path);
    // "C:\host\ordovan.exe" gives "C:\host", without the trailing backslash.
    const std::size_t cut = full.find_last_of('\\');
    return cut == std::string::npos ? std::string() : full.substr(0, cut);
}

bool StagingFolderExists()
{
    // Looks beside the executable, so the current directory does not matter.
    return GetFileAttributesA((ExecutableFolder() + "\\Quillon_Tmp").c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

void LogObservation(HostLog& log, const HostWindow* window)
{
    const DialogState dialog = ReadProgressDialog();
    if (dialog.exists)
        log.Write({"dialog", "shown", dialog.status, std::to_string(dialog.totalBar), std::to_string(dialog.fileBar)});
    else
        log.Write({"dialog", "none"});
    if (window != nullptr)
        log.Write({"hostwindow", IsWindowEnabled(window->handle()) ? "enabled" : "disabled"});
    log.Write({"staging", StagingFolderExists() ? "present" : "absent"});
}
