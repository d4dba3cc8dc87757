// Region minimum and maximum over a lane type. Each lane keeps its own extremes, which
// meet at the end; a NaN sample takes no part (min(v, m) and max(v, m) give m for a NaN
// v), so the short rest of a row is padded with NaNs.
#pragma once

#include "row_map.h"

namespace kit {
namespace {

template <class lanes>
void min_max_lanes(const float* src, int step, int width, int height, float* min, float* max)
{
    constexpr int n = lanes::width;
    auto lowest = lanes::all(__builtin_inff());
    auto highest = lanes::all(-__builtin_inff());
    auto take = [&](typename lanes::f32 v) {
        lowest = lanes::min(v, lowest);
        highest = lanes::max(v, highest);
    };
    const int whole = width - width % n;
    for (int y = 0; y < height; ++y) {
        const float* in = row_at(src, step, y);
        for (int x = 0; x < whole; x += n)
            take(lanes::load(in + x));
        if (whole < width) {
            float tail[n];
            for (float& t : tail)
                t = __builtin_nanf("");
            std::memcpy(tail, in + whole, sizeof(float) * (width - whole));
            take(lanes::load(tail));
        }
    }
    *min = lanes::lowest(lowest);
    *max = lanes::highest(highest);
}

}  // namespace
}  // namespace kit
