// The state of the running host, which its exported functions serve.
#pragma once
#include "host_log.h"
#include "host_options.h"
#include "server_strings.h"
#include "settings_file.h"

struct Host {
    explicit Host(const HostOptions& hostOptions)
        : options(hostOptions), log(hostOptions.logPath), settings(hostOptions.settingsPath)
    {
    }

    HostOptions options;
    HostLog log;
    SettingsFile settings;
    ServerStrings servers;
};

// Makes host the one that the exported functions serve, for the lifetime of this object.
class ServedHost {
public:
    explicit ServedHost(Host& host);
    ~ServedHost();
    ServedHost(const ServedHost&) = delete;
    ServedHost& operator=(const ServedHost&) = delete;
};
