// What the test host is told on its command line.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    std::string pluginPath;            // --plugin: the plug-in to load
    std::string settingsPath;          // --settings: the settings file, read and rewritten
    std::string logPath;               // --log: every host call and result is appended here
    std::string server;                // --server: the current server's URL prefix
    std::vector<std::string> calls;    // --call: comma-separated entry points to call, in order
    bool showMessages = false;         // --show-messages: also show a real message box
    bool hostWindow = false;           // --window: a visible top-level window of the host's own
    // --on-server N:ACTION[,ACTION...] (repeatable): actions after the N-th OVGetCurrentServer call
    std::map<int, std::vector<std::string>> onServer;
    std::vector<std::string> onWrite;  // --on-write ACTION[,ACTION...]: after the first OVWriteProfileInt
};

// The options, or nothing (after a usage message) when the command line is wrong.
std::optional<HostOptions> ParseHostOptions(int argc, char** argv);
