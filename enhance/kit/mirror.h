// Mirror of a plane of 32-bit samples, which are moved unchanged.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void mirror_vertical(const float* src, int src_step, float* dst, int dst_step, int width, int height);
void mirror_horizontal(const float* src, int src_step, float* dst, int dst_step, int width, int height);
}  // namespace plain

// About the vertical axis dst(x, y) = src(width - 1 - x, y); about the horizontal axis
// dst(x, y) = src(x, height - 1 - y). Source and destination do not overlap.
inline void mirror(const float* src, int src_step, float* dst, int dst_step, int width, int height, axis about)
{
    if (about == axis::vertical)
        active().mirror_vertical(src, src_step, dst, dst_step, width, height);
    else
        active().mirror_horizontal(src, src_step, dst, dst_step, width, height);
}

}  // namespace kit
