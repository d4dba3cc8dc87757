// The calls that the host makes into the plug-in when told to, each logged with its result.
#pragma once
#include <string>

#include "host.h"
#include "host_window.h"
#include "plugin_module.h"

// Performs one named call (see the usage text); false for an unknown name or a missing entry point.
bool RunPluginCall(const PluginModule& plugin, const std::string& call, Host& host, const HostWindow* window);
