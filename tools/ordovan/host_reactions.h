// The host's scripted reactions to the plug-in's calls: what a user or the system would do
// while the plug-in runs, tied to a fixed point of the run instead of a moment in time.
//   cancel    queue a click on the progress dialog's Cancel button
//   post-own  post a message to the host's own window, numbered in posting order
//   quit      post a quit message to the thread
#pragma once
#include <map>
#include <string>
#include <vector>

#include "host_log.h"
#include "host_window.h"

bool IsHostAction(const std::string& action);

class HostReactions {
public:
    // onServer: actions by the number of the OVGetCurrentServer call (from 1);
    // onWrite: actions at the first OVWriteProfileInt call.
    HostReactions(std::map<int, std::vector<std::string>> onServer, std::vector<std::string> onWrite);

    void AfterServerCall(HostLog& log, const HostWindow* window);
    void AfterWrite(HostLog& log, const HostWindow* window);

private:
    void Perform(const std::vector<std::string>& actions, HostLog& log, const HostWindow* window);

    std::map<int, std::vector<std::string>> m_onServer;
    std::vector<std::string> m_onWrite;
    int m_serverCalls = 0;
    int m_writes = 0;
    int m_ownMessages = 0;
};
