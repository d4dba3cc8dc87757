// The five functions that the host exports to its plug-ins. Each records its call and its
// result in the host's log; the server, write and message calls also record what the host
// can see of the run at that moment and then perform the reactions scripted for them.
#include <windows.h>

#include <string>

#include "host.h"
#include "host_api.h"
#include "host_observation.h"

// Keeps C++ name mangling off the exports and realigns the stack on entry, so that a caller with a
// weaker stack alignment does not break code that relies on it.
#define HOST_EXPORT extern "C" __attribute__((force_align_arg_pointer))

namespace {

// The exported functions use this without a check, so a plug-in may call them only while a
// ServedHost exists.
Host* g_host = nullptr;

// Makes a null argument loggable; building a std::string from a null pointer is undefined.
std::string Text(const char* text)
{
    return text != nullptr ? text : "(null)";
}

}  // namespace

ServedHost::ServedHost(Host& host)
{
    g_host = &host;
}

ServedHost::~ServedHost()
{
    // Clears the pointer instead of restoring an earlier one, so ServedHost objects must not
    // overlap.
    g_host = nullptr;
}

HOST_EXPORT int __cdecl OVGetProfileInt(const char* pluginId, int constant, const char* section, const char* key,
                                        int defaultValue)
{
    // Values are held unsigned: a default of -1 that stays the result is logged as 4294967295 but
    // returned as -1.
    std::uint32_t value = static_cast<std::uint32_t>(defaultValue);
    g_host->settings.Find(Text(pluginId), constant, Text(section), Text(key), value);
    g_host->log.Write({"OVGetProfileInt", Text(pluginId), std::to_string(constant), Text(section), Text(key),
                       std::to_string(defaultValue), std::to_string(value)});
    return static_cast<int>(value);
}

HOST_EXPORT int __cdecl OVWriteProfileInt(const char* pluginId, int constant, const char* section, const char* key,
                                          int value)
{
    const std::uint32_t stored = static_cast<std::uint32_t>(value);
    g_host->settings.Store(Text(pluginId), constant, Text(section), Text(key), stored);
    g_host->log.Write(
        {"OVWriteProfileInt", Text(pluginId), std::to_string(constant), Text(section), Text(key), std::to_string(stored)});
    // The order matters: the observation shows the state at the call, before the scripted
    // reactions change anything.
    LogObservation(g_host->log, g_host->window.get());
    g_host->reactions.AfterWrite(g_host->log, g_host->window.get());
    return 1;
}

HOST_EXPORT int __cdecl OVMessageBox(const char* text, const char* caption, unsigned int style)
{
    // Logged before the box opens, because MessageBoxA does not return until the user answers.
    g_host->log.Write({"OVMessageBox", Text(text), Text(caption), HexText(style)});
    LogObservation(g_host->log, g_host->window.get());
    if (g_host->options.showMessages)
        return MessageBoxA(GetActiveWindow(), text, caption, style);
    // Without --show-messages the answer is OK whatever buttons the style asks for, so a run needs
    // no user.
    return IDOK;
}

HOST_EXPORT char* __cdecl OVGetCurrentServer(void)
{
    char* const server = g_host->servers.HandOut(g_host->options.server);
    g_host->log.Write({"OVGetCurrentServer", PointerText(server), g_host->options.server});
    LogObservation(g_host->log, g_host->window.get());
    g_host->reactions.AfterServerCall(g_host->log, g_host->window.get());
    return server;
}

HOST_EXPORT void __cdecl OVFree(void* block)
{
    // An unknown pointer is recorded as a violation in the log and the run goes on.
    const bool known = g_host->servers.TakeBack(block);
    g_host->log.Write({"OVFree", PointerText(block), known ? "ok" : "violation: not an outstanding server string"});
}
