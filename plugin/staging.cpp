/*
 * Swaps folders by renaming; MoveFileA refuses an existing target, so the discard and staged names
 * are each freed first.
 */
#include "staging.h"

#include <windows.h>

#include "folder_tree.h"
#include "package_folders.h"

bool StageDownloadedPackage(const std::function<void()>& onStaged)
{
    DeleteFolderTree(kDiscardFolder);
    MoveFileA(kStagedFolder, kDiscardFolder);
    if (!MoveFileA(kStagingFolder, kStagedFolder)) {
        MoveFileA(kDiscardFolder, kStagedFolder);
        return false;
    }
    DeleteFolderTree(kDiscardFolder);
    onStaged();
    return true;
}
