// The package's versions in the host's settings, kept under the plug-in's identifier.
#pragma once
#include "package_version.h"

// The installed version that the host records; 0 for a word it has no value for.
PackageVersion InstalledVersion();

// Records the version that now waits in the staged package.
void RecordDownloadedVersion(const PackageVersion& version);
