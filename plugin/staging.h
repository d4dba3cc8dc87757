// Turning a complete download into the staged package.
#pragma once
#include <functional>

// With the executable's folder current: discards "Quillon_Del", moves an earlier
// "Quillon_New" aside, renames "Quillon_Tmp" to "Quillon_New". On success the earlier
// package is deleted and onStaged runs; otherwise the earlier package is moved back.
// True when the rename succeeded.
bool StageDownloadedPackage(const std::function<void()>& onStaged);
