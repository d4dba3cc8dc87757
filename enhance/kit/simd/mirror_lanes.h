// The mirror about the vertical axis over a lane type (see row_map.h). Samples are only
// moved, so the short rest of a row is copied one by one.
#pragma once

#include "row_map.h"

#include <cstring>

namespace kit {
namespace {

template <class lanes>
void mirror_vertical_lanes(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    constexpr int n = lanes::width;
    for (int y = 0; y < height; ++y) {
        const float* in = row_at(src, src_step, y);
        float* out = row_at(dst, dst_step, y);
        int x = 0;
        for (; x + n <= width; x += n)
            lanes::store(out + x, lanes::reversed(lanes::load(in + width - n - x)));
        for (; x < width; ++x)
            std::memcpy(&out[x], &in[width - 1 - x], sizeof(float));
    }
}

}  // namespace
}  // namespace kit
