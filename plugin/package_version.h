// A package version: the two words of a product version.
#pragma once
#include <cstdint>

struct PackageVersion {
    std::uint32_t ms = 0;  // major * 65536 + minor
    std::uint32_t ls = 0;  // build * 65536 + revision
};

// Most significant words first, unsigned; the least significant ones only on a tie.
inline bool IsNewer(const PackageVersion& a, const PackageVersion& b)
{
    return a.ms != b.ms ? a.ms > b.ms : a.ls > b.ls;
}
