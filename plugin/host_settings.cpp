#include "host_settings.h"

#include <cstdint>

#include "host_api.h"
#include "plugin_identity.h"

namespace {

constexpr char kSection[] = "Quillon Module";
// The host's settings calls take an integer of the host's own meaning after the identifier;
// the plug-in's settings are kept under 1, and another value would reach other settings.
constexpr int kSettingsConstant = 1;

std::uint32_t ReadSetting(const char* key)
{
    return static_cast<std::uint32_t>(OVGetProfileInt(g_pluginId, kSettingsConstant, kSection, key, 0));
}

void WriteSetting(const char* key, std::uint32_t value)
{
    OVWriteProfileInt(g_pluginId, kSettingsConstant, kSection, key, static_cast<int>(value));
}

}  // namespace

PackageVersion InstalledVersion() { return {ReadSetting("CurrentVersionMS"), ReadSetting("CurrentVersionLS")}; }

void RecordDownloadedVersion(const PackageVersion& version)
{
    WriteSetting("DownloadedVersionMS", version.ms);
    WriteSetting("DownloadedVersionLS", version.ls);
}
