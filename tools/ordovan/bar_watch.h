// Logs every position set on a progress bar of the host's thread, as "PBM_SETPOS <control
// id> <value>": the host sees each bar move in the order the plug-in moves it.
#pragma once
#include <windows.h>

#include "host_log.h"

class ProgressBarWatch {
public:
    explicit ProgressBarWatch(HostLog& log);
    ~ProgressBarWatch();
    ProgressBarWatch(const ProgressBarWatch&) = delete;
    ProgressBarWatch& operator=(const ProgressBarWatch&) = delete;

private:
    HHOOK m_hook = nullptr;
};
