// ordovan: a test host for the plug-in. It exports the host functions, loads the plug-in
// by path, calls the entry points it is told to and logs everything the plug-in does
// through the host, so that tests can read the outcome.
#include <memory>

#include "bar_watch.h"
#include "host.h"
#include "host_options.h"
#include "plugin_calls.h"
#include "plugin_module.h"

namespace {

void LogServerStringAccount(Host& host)
{
    const ServerStrings& servers = host.servers;
    host.log.Write({"servers", "handed=" + std::to_string(servers.handedOut()),
                    "returned=" + std::to_string(servers.returned()),
                    "outstanding=" + std::to_string(servers.outstanding()),
                    "violations=" + std::to_string(servers.violations())});
}

int RunHost(Host& host)
{
    if (host.options.hostWindow)
        host.window = std::make_unique<HostWindow>(host.log);
    const ProgressBarWatch bars(host.log);
    bool allDone = true;
    {
        const PluginModule plugin(host.options.pluginPath);
        if (!plugin.loaded()) {
            host.log.Write({"load", "failed", std::to_string(plugin.loadError())});
            return 2;
        }
        host.log.Write({"load", "ok"});
        for (const std::string& call : host.options.calls)
            allDone = RunPluginCall(plugin, call, host, host.window.get()) && allDone;
    }
    host.log.Write({"unload", "ok"});
    LogServerStringAccount(host);
    return allDone ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto options = ParseHostOptions(argc, argv);
    if (!options)
        return 64;
    Host host(*options);
    const ServedHost served(host);
    return RunHost(host);
}
