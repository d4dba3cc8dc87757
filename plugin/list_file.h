// Reading the downloaded file list back from the staging folder.
#pragma once
#include <optional>

#include "classlib/string.h"

// Up to size bytes of the file as text; a zero byte ends the text. Nothing when the file
// cannot be opened or the buffer cannot be had.
std::optional<CString> ReadListFile(const CString& path, int size);
