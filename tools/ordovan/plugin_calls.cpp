#include "plugin_calls.h"

#include <windows.h>

#include <map>

namespace {

using TextFunction = const char*(__cdecl*)();
using HandleFunction = void*(__cdecl*)();
using WideHandleFunction = void*(__cdecl*)(int, int, int, int, int, int, int, int, int, int, int, int);
using FreeFunction = void(__cdecl*)(void*);
using PlainFunction = void(__cdecl*)();

template <typename Function>
Function EntryAs(const PluginModule& plugin, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(plugin.EntryPoint(name)));
}

// The window entry points, by the names the host is told.
const std::map<std::string, const char*> kWindowEntryPoints = {
    {"window", "OVPluginCreatePluginWindow"},
    {"windowstate", "OVPluginCreatePluginWindowState"},
    {"globalwindow", "OVPluginGetGlobalMessageWindow"},
};

bool CallText(const PluginModule& plugin, const std::string& call, const char* entryPoint, Host& host)
{
    const auto function = EntryAs<TextFunction>(plugin, entryPoint);
    if (function == nullptr)
        return false;
    const char* const text = function();
    host.log.Write({call, PointerText(text), text != nullptr ? text : "(null)"});
    return true;
}

// "window" calls with no arguments, "window+" with twelve that the entry point never reads.
bool CallWindow(const PluginModule& plugin, const std::string& call, Host& host)
{
    const bool withArguments = call.back() == '+';
    const auto found = kWindowEntryPoints.find(withArguments ? call.substr(0, call.size() - 1) : call);
    if (found == kWindowEntryPoints.end())
        return false;
    void* result = nullptr;
    if (withArguments) {
        const auto function = EntryAs<WideHandleFunction>(plugin, found->second);
        if (function == nullptr)
            return false;
        result = function(-1, 1, 2, 3, 0x7fffffff, 5, 6, 7, 8, 9, 10, 11);
    } else {
        const auto function = EntryAs<HandleFunction>(plugin, found->second);
        if (function == nullptr)
            return false;
        result = function();
    }
    host.log.Write({call, PointerText(result)});
    return true;
}

bool CallPlain(const PluginModule& plugin, const std::string& call, const char* entryPoint, Host& host,
               const HostWindow* window)
{
    const auto function = EntryAs<PlainFunction>(plugin, entryPoint);
    if (function == nullptr)
        return false;
    function();
    host.log.Write({call, "returned"});
    if (window != nullptr)
        host.log.Write({"hostwindow", IsWindowEnabled(window->handle()) ? "enabled" : "disabled"});
    return true;
}

bool CallFreeNull(const PluginModule& plugin, const std::string& call, Host& host)
{
    const auto function = EntryAs<FreeFunction>(plugin, "OVPluginFree");
    if (function == nullptr)
        return false;
    function(nullptr);
    host.log.Write({call, "returned"});
    return true;
}

void PostQuit(Host& host)
{
    PostQuitMessage(0);
    host.log.Write({"postquit", "posted"});
}

void ReportQuitPending(Host& host)
{
    MSG message;
    const bool pending = PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    host.log.Write({"quitpending", pending ? "yes" : "no"});
}

}  // namespace

bool RunPluginCall(const PluginModule& plugin, const std::string& call, Host& host, const HostWindow* window)
{
    bool done = true;
    if (call == "id")
        done = CallText(plugin, call, "OVPluginGetUniquePluginID", host);
    else if (call == "name")
        done = CallText(plugin, call, "OVPluginGetHumanName", host);
    else if (call == "free0")
        done = CallFreeNull(plugin, call, host);
    else if (call == "delete")
        done = CallPlain(plugin, call, "OVPluginDelete", host, window);
    else if (call == "init")
        done = CallPlain(plugin, call, "OVPluginInitialize", host, window);
    else if (call == "postquit")
        PostQuit(host);
    else if (call == "quitpending")
        ReportQuitPending(host);
    else
        done = CallWindow(plugin, call, host);
    if (!done)
        host.log.Write({call, "failed: unknown call or missing entry point"});
    return done;
}
