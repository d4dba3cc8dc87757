// The functions that the host application ordovan exports from its executable for its
// plug-ins. The plug-in imports them by name from "ordovan.exe"; all are cdecl, every
// string is 8-bit and zero-terminated, every integer 32 bits wide.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The stored value of a setting, or defaultValue when nothing is stored.
int __cdecl OVGetProfileInt(const char* pluginId, int constant, const char* section, const char* key,
                            int defaultValue);

// Stores a setting.
int __cdecl OVWriteProfileInt(const char* pluginId, int constant, const char* section, const char* key,
                              int value);

// Shows a message; style holds Win32 message-box flags.
int __cdecl OVMessageBox(const char* text, const char* caption, unsigned int style);

// The current server's URL prefix, in memory that the host owns; hand it back with OVFree.
char* __cdecl OVGetCurrentServer(void);

// Releases memory that OVGetCurrentServer returned.
void __cdecl OVFree(void* block);

#ifdef __cplusplus
}
#endif
