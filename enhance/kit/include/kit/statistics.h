// Smallest and largest sample of a float region.
#pragma once

namespace kit {

using min_max_form = void(const float* src, int step, int width, int height, float* min, float* max);

// NaN samples take no part; a region of NaNs alone gives +inf and -inf. The samples are
// magnitudes, so the sign of a zero never matters.
min_max_form min_max;

namespace plain {
min_max_form min_max;
}  // namespace plain

}  // namespace kit
