// Smallest and largest sample of a float region.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void min_max(const float* src, int step, int width, int height, float* min, float* max);
}  // namespace plain

// NaN samples take no part; a region of NaNs alone gives +inf and -inf. The samples are
// magnitudes, so the sign of a zero never matters.
inline void min_max(const float* src, int step, int width, int height, float* min, float* max)
{
    active().min_max(src, step, width, height, min, max);
}

}  // namespace kit
