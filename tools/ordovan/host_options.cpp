#include "host_options.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

std::vector<std::string> SplitCalls(const std::string& list)
{
    std::vector<std::string> calls;
    std::istringstream stream(list);
    for (std::string call; std::getline(stream, call, ',');) {
        if (!call.empty())
            calls.push_back(call);
    }
    return calls;
}

void PrintUsage()
{
    std::fputs("usage: ordovan --plugin DLL --settings FILE --log FILE [--server URL]\n"
               "               [--call id,name,window,window+,windowstate,globalwindow,free0,delete,\n"
               "                       init,postquit,quitpending] [--show-messages] [--window]\n",
               stderr);
}

}  // namespace

std::optional<HostOptions> ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* const option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(option, "--show-messages") == 0) {
            options.showMessages = true;
        } else if (std::strcmp(option, "--window") == 0) {
            options.hostWindow = true;
        } else if (hasValue && std::strcmp(option, "--plugin") == 0) {
            options.pluginPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--settings") == 0) {
            options.settingsPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--log") == 0) {
            options.logPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--server") == 0) {
            options.server = argv[++i];
        } else if (hasValue && std::strcmp(option, "--call") == 0) {
            options.calls = SplitCalls(argv[++i]);
        } else {
            PrintUsage();
            return std::nullopt;
        }
    }
    if (options.pluginPath.empty() || options.settingsPath.empty() || options.logPath.empty()) {
        PrintUsage();
        return std::nullopt;
    }
    return options;
}
