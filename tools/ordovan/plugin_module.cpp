#include "plugin_module.h"

PluginModule::PluginModule(const std::string& path) : m_module(LoadLibraryA(path.c_str()))
{
    if (m_module == nullptr)
        m_loadError = GetLastError();
}

PluginModule::~PluginModule()
{
    if (m_module != nullptr)
        FreeLibrary(m_module);
}

FARPROC PluginModule::EntryPoint(const char* name) const
{
    return m_module != nullptr ? GetProcAddress(m_module, name) : nullptr;
}
