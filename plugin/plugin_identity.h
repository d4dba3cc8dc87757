// How the plug-in names itself to the host.
#pragma once

// The plug-in's identifier; the host's settings are kept under it as well.
extern const char* const g_pluginId;

// The name that the host shows.
extern const char kDisplayName[];
