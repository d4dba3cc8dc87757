#pragma once

// True when name can only mean a file directly inside a folder: no folder part, drive,
// device, wildcard or name that the file system would silently change.
bool IsPlainFileName(const char* name);
