#pragma once

#include "classlib/string.h"

// Removes a folder with everything in it, depth first, stopping at the first entry that
// cannot be removed. Links are removed as links and never entered.
// True exactly when the folder itself was removed.
bool DeleteFolderTree(CString path);
