/*
 * Binds the shared lane-wide threshold to the AVX2 lane type; limits and replacement values pass
 * through unchanged.
 */
#include "processor_forms.h"

#include "lanes_avx2.h"
#include "threshold_lanes.h"

namespace kit::avx2 {

void threshold(float* image, int step, int width, int height, float lower, float lower_value, float upper,
               float upper_value)
{
    threshold_lanes<lanes>(image, step, width, height, lower, lower_value, upper, upper_value);
}

}  // namespace kit::avx2
