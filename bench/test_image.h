// The benchmarks' image: the tools' synthetic 12-bit image (smooth shading, edges and
// noise, the same samples in both builds), large enough for the largest ROI.
#pragma once

#include "synthetic_image.h"

#include <cstdint>
#include <vector>

namespace bench {

inline std::vector<std::uint16_t> test_image(int width, int height)
{
    return make_synthetic_image(width, height, 12, 4095);
}

// Square ROIs measured by both the native and the Windows timing.
constexpr int roi_sizes[] = {256, 1024, 2048};
constexpr int image_size = 2304;

}  // namespace bench
