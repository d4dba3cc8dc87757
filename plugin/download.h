// One package file from the host's current server into a local file.
#pragma once
#include "classlib/string.h"
#include "file_progress.h"

// Fetches urlPath + fileName from the host's current server into localDir + fileName with
// one plain GET, chunk by chunk; reports the file's progress and honours a cancel between
// chunks when progress is given. The byte count, or -1 when the download failed or was
// cancelled.
int DownloadPackageFile(const CString& urlPath, const CString& localDir, const char* fileName, FileProgress* progress);
