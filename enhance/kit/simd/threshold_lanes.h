// The two-sided threshold over a lane type (see row_map.h).
#pragma once

#include "row_map.h"

namespace kit {
namespace {

// Ordered comparisons, so a NaN is left alone; below `lower` is tested last and wins, as
// in the plain form.
template <class lanes>
void threshold_lanes(float* image, int step, int width, int height, float lower, float lower_value, float upper,
                     float upper_value)
{
    const auto lo = lanes::all(lower);
    const auto lo_value = lanes::all(lower_value);
    const auto hi = lanes::all(upper);
    const auto hi_value = lanes::all(upper_value);
    map_rows<lanes>(image, step, image, step, width, height, [=](const float* in, float* out) {
        const auto v = lanes::load(in);
        const auto capped = lanes::select(lanes::greater(v, hi), hi_value, v);
        lanes::store(out, lanes::select(lanes::less(v, lo), lo_value, capped));
    });
}

}  // namespace
}  // namespace kit
