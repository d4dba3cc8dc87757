/*
 * Drains the calling thread's message queue through its thread object.
 */
#include "message_pump.h"

#include <windows.h>

#include "classlib/win_thread.h"

void PumpMessages()
{
    CWinThread* const thread = AfxGetThread();
    if (thread == nullptr)
        return;
    MSG pending;
    // The peeked message stays queued for PumpMessage to fetch.
    while (PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE))
        thread->PumpMessage();
}
