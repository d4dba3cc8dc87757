/*
 * The plain forms move samples with memcpy, so every bit pattern survives, NaN payloads included;
 * mirror picks its form from the active table by axis.
 */
#include "kit/mirror.h"

#include "kit/dispatch.h"
#include "kit/rows.h"

#include <cstring>

namespace kit::plain {

void mirror_vertical(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const float* in = row(src, src_step, y);
        float* out = row(dst, dst_step, y);
        // With width 4, out[0] takes in[3] and out[3] takes in[0], which a mirror in place would
        // already have overwritten.
        for (int x = 0; x < width; ++x)
            std::memcpy(&out[x], &in[width - 1 - x], sizeof(float));
    }
}

void mirror_horizontal(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    // Width must not be negative, as it becomes an unsigned size here.
    for (int y = 0; y < height; ++y)
        std::memcpy(row(dst, dst_step, y), row(src, src_step, height - 1 - y), sizeof(float) * width);
}

}  // namespace kit::plain

namespace kit {

void mirror(const float* src, int src_step, float* dst, int dst_step, int width, int height, axis about)
{
    const forms& f = active();
    (about == axis::vertical ? f.mirror_vertical : f.mirror_horizontal)(src, src_step, dst, dst_step, width, height);
}

}  // namespace kit
