/*
 * Counts the plug-in's server and write calls and performs the scripted actions when a count
 * matches. Perform runs inside the host call, but a quit or an own message is only posted, so it
 * takes effect when the thread next fetches messages.
 */
#include "host_reactions.h"

#include <windows.h>

#include <utility>

#include "progress_dialog_view.h"

bool IsHostAction(const std::string& action)
{
    // Keep in step with the branches in Perform: a name added only here would be accepted and then
    // do nothing.
    return action == "cancel" || action == "post-own" || action == "quit";
}

HostReactions::HostReactions(std::map<int, std::vector<std::string>> onServer, std::vector<std::string> onWrite)
    : m_onServer(std::move(onServer)), m_onWrite(std::move(onWrite))
{
}

void HostReactions::AfterServerCall(HostLog& log, const HostWindow* window)
{
    // Counts before the lookup, so the first call is number 1.
    const auto found = m_onServer.find(++m_serverCalls);
    if (found != m_onServer.end())
        Perform(found->second, log, window);
}

void HostReactions::AfterWrite(HostLog& log, const HostWindow* window)
{
    if (++m_writes == 1)
        Perform(m_onWrite, log, window);
}

void HostReactions::Perform(const std::vector<std::string>& actions, HostLog& log, const HostWindow* window)
{
    for (const std::string& action : actions) {
        if (action == "cancel") {
            log.Write({"cancel", PostCancelClick() ? "posted" : "no dialog"});
        } else if (action == "post-own") {
            // The number advances even when posting fails, so a lost message leaves a gap.
            const int number = ++m_ownMessages;
            const bool posted = window != nullptr && window->PostOwnMessage(number);
            log.Write({"post-own", std::to_string(number), posted ? "posted" : "no window"});
        } else if (action == "quit") {
            PostQuitMessage(0);
            log.Write({"quit", "posted"});
        }
    }
}
