// Serving the calling thread's pending messages from inside a long synchronous run.
#pragma once

// Handles every message pending for the calling thread, the host's windows' included,
// and returns as soon as none is left; it never waits. A thread without a thread object
// of the class library has nothing to pump with, and the call does nothing there.
void PumpMessages();
