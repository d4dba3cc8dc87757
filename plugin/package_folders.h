// Where the package lives: folders beside the host's executable.
#pragma once
#include <optional>

#include "classlib/string.h"

constexpr char kInstallFolder[] = "Quillon";
constexpr char kStagingFolder[] = "Quillon_Tmp";
constexpr char kStagedFolder[] = "Quillon_New";
constexpr char kDiscardFolder[] = "Quillon_Del";

// The folder of the host's executable, without a trailing backslash; nothing when its
// path does not fit the buffer or names no folder, so that nothing lands elsewhere.
std::optional<CString> ExecutableFolder();

bool InstalledPackageExists(const CString& executableFolder);

// Creates the staging folder and gives its absolute path, ending with a backslash. An
// existing folder stays with its contents; a folder that cannot be made shows only when
// the list cannot be stored in it.
CString CreateStagingFolder(const CString& executableFolder);
