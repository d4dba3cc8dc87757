// The loaded plug-in and its entry points, looked up by name.
#pragma once
#include <windows.h>

#include <string>

class PluginModule {
public:
    explicit PluginModule(const std::string& path);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    bool loaded() const { return m_module != nullptr; }
    DWORD loadError() const { return m_loadError; }

    // The named entry point, or null when the plug-in does not export it.
    FARPROC EntryPoint(const char* name) const;

private:
    HMODULE m_module = nullptr;
    DWORD m_loadError = 0;
};
