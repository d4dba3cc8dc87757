// The state of the running host, which its exported functions serve.
#pragma once
#include <memory>

#include "host_log.h"
#include "host_options.h"
#include "host_reactions.h"
#include "host_window.h"
#include "server_strings.h"
#include "settings_file.h"

struct Host {
    explicit Host(const HostOptions& hostOptions)
        : options(hostOptions),
          log(hostOptions.logPath),
          settings(hostOptions.settingsPath),
          reactions(hostOptions.onServer, hostOptions.onWrite)
    {
    }

    HostOptions options;
    HostLog log;
    SettingsFile settings;
    ServerStrings servers;
    HostReactions reactions;
    std::unique_ptr<HostWindow> window;  // with --window
};

// Makes host the one that the exported functions serve, for the lifetime of this object.
class ServedHost {
public:
    explicit ServedHost(Host& host);
    ~ServedHost();
    ServedHost(const ServedHost&) = delete;
    ServedHost& operator=(const ServedHost&) = delete;
};
