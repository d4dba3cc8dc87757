// The median's benchmark input: quantised magnitude levels of one subband region, most
// of them low, with a long tail; the same samples in both builds.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace bench {

// A 1024 x 1024 ROI's window is 1104 x 1104 samples, its subband regions 276 x 276.
constexpr int median_region_size = 1104 / 4;

inline std::vector<std::uint16_t> median_levels(int size)
{
    std::vector<std::uint16_t> levels(static_cast<std::size_t>(size) * size);
    std::mt19937 rng(11);
    std::exponential_distribution<double> level(1.0 / 2500.0);
    for (std::uint16_t& v : levels) {
        const double drawn = level(rng);
        v = static_cast<std::uint16_t>(drawn < 65535.0 ? drawn : 65535.0);
    }
    return levels;
}

}  // namespace bench
