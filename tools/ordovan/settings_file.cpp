#include "settings_file.h"

#include <fstream>
#include <sstream>
#include <utility>

SettingsFile::SettingsFile(std::string path) : m_path(std::move(path))
{
    Load();
}

bool SettingsFile::Find(const std::string& pluginId, int constant, const std::string& section,
                        const std::string& key, std::uint32_t& value) const
{
    const auto found = m_values.find(Address(pluginId, constant, section, key));
    if (found == m_values.end())
        return false;
    value = found->second;
    return true;
}

void SettingsFile::Store(const std::string& pluginId, int constant, const std::string& section,
                         const std::string& key, std::uint32_t value)
{
    m_values[Address(pluginId, constant, section, key)] = value;
    Save();
}

void SettingsFile::Load()
{
    std::ifstream file(m_path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string pluginId, constant, section, key, value;
        if (std::getline(fields, pluginId, '\t') && std::getline(fields, constant, '\t') &&
            std::getline(fields, section, '\t') && std::getline(fields, key, '\t') && std::getline(fields, value)) {
            m_values[Address(pluginId, std::stoi(constant), section, key)] =
                static_cast<std::uint32_t>(std::stoul(value));
        }
    }
}

void SettingsFile::Save() const
{
    std::ofstream file(m_path, std::ios::trunc);
    for (const auto& [address, value] : m_values) {
        const auto& [pluginId, constant, section, key] = address;
        file << pluginId << '\t' << constant << '\t' << section << '\t' << key << '\t' << value << '\n';
    }
}
