// The host's settings, kept in a plain text file: one setting per line, as
//   plug-in id <TAB> constant <TAB> section <TAB> key <TAB> value (unsigned decimal)
// The file is read at start and rewritten after every change.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

class SettingsFile {
public:
    explicit SettingsFile(std::string path);

    bool Find(const std::string& pluginId, int constant, const std::string& section, const std::string& key,
              std::uint32_t& value) const;
    void Store(const std::string& pluginId, int constant, const std::string& section, const std::string& key,
               std::uint32_t value);

private:
    using Address = std::tuple<std::string, int, std::string, std::string>;

    void Load();
    void Save() const;

    std::string m_path;
    std::map<Address, std::uint32_t> m_values;
};
