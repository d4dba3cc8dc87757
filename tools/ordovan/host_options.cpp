/*
 * Reads the command line in one pass into a HostOptions. List values are cut up by SplitList, and
 * reaction names are checked against IsHostAction here, before any plug-in runs. The first
 * mistake, or a missing required path, prints the usage text and yields nothing.
 */
#include "host_options.h"

#include "host_reactions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// Empty items are dropped: "id,,name" gives two items and an empty string gives none.
std::vector<std::string> SplitList(const std::string& list)
{
    std::vector<std::string> items;
    std::istringstream stream(list);
    for (std::string item; std::getline(stream, item, ',');) {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// One unknown name rejects the whole list; an empty list is accepted and gives no actions.
std::optional<std::vector<std::string>> ParseActions(const std::string& list)
{
    std::vector<std::string> actions = SplitList(list);
    for (const std::string& action : actions) {
        if (!IsHostAction(action))
            return std::nullopt;
    }
    return actions;
}

// "N:ACTION[,ACTION...]" with N from 1 into onServer; false when malformed.
bool AddServerReaction(const std::string& text, std::map<int, std::vector<std::string>>& onServer)
{
    const std::size_t colon = text.find(':');
    // The first character that is not a digit must be the colon. "2:cancel" passes, as both
    // positions are 1; "2x:cancel" fails, with 1 against 2.
    if (colon == std::string::npos || colon == 0 || text.find_first_not_of("0123456789") != colon)
        return false;
    const int call = std::atoi(text.substr(0, colon).c_str());
    const auto actions = ParseActions(text.substr(colon + 1));
    if (call < 1 || !actions)
        return false;
    // Repeated options for the same call add up in order: "2:cancel" and then "2:quit" perform
    // both at call 2.
    auto& listed = onServer[call];
    listed.insert(listed.end(), actions->begin(), actions->end());
    return true;
}

void PrintUsage()
{
    std::fputs("usage: ordovan --plugin DLL --settings FILE --log FILE [--server URL]\n"
               "               [--call id,name,window,window+,windowstate,globalwindow,free0,delete,\n"
               "                       init,postquit,quitpending] [--show-messages] [--window]\n"
               "               [--on-server N:ACTION[,ACTION]]... [--on-write ACTION[,ACTION]]\n"
               "       ACTION: cancel | post-own | quit\n",
               stderr);
}

}  // namespace

std::optional<HostOptions> ParseHostOptions(int argc, char** argv)
{
    HostOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* const option = argv[i];
        // An option that needs a value but comes last matches no branch below and ends up as
        // invalid.
        const bool hasValue = i + 1 < argc;
        bool valid = true;
        if (std::strcmp(option, "--show-messages") == 0) {
            options.showMessages = true;
        } else if (std::strcmp(option, "--window") == 0) {
            options.hostWindow = true;
        } else if (hasValue && std::strcmp(option, "--plugin") == 0) {
            // Stepping i over the value keeps the loop from reading it as an option, even if it
            // looks like one.
            options.pluginPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--settings") == 0) {
            options.settingsPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--log") == 0) {
            options.logPath = argv[++i];
        } else if (hasValue && std::strcmp(option, "--server") == 0) {
            options.server = argv[++i];
        } else if (hasValue && std::strcmp(option, "--call") == 0) {
            options.calls = SplitList(argv[++i]);
        } else if (hasValue && std::strcmp(option, "--on-server") == 0) {
            valid = AddServerReaction(argv[++i], options.onServer);
        } else if (hasValue && std::strcmp(option, "--on-write") == 0) {
            const auto actions = ParseActions(argv[++i]);
            valid = actions.has_value();
            // Unlike --on-server, a repeated --on-write replaces the earlier list.
            if (valid)
                options.onWrite = *actions;
        } else {
            valid = false;
        }
        if (!valid) {
            PrintUsage();
            return std::nullopt;
        }
    }
    // These three are required; an empty value counts as missing.
    if (options.pluginPath.empty() || options.settingsPath.empty() || options.logPath.empty()) {
        PrintUsage();
        return std::nullopt;
    }
    return options;
}
