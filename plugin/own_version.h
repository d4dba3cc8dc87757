// The product version in a module's version resource.
#pragma once
#include <windows.h>

#include "package_version.h"

// 0.0 when the module has no readable version resource.
PackageVersion ModuleProductVersion(HMODULE module);
