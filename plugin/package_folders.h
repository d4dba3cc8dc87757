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

bool PathExists(const CString& path);
