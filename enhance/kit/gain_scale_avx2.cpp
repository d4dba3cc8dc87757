/*
 * Instantiates the shared gain templates with eight AVX2 float lanes; the last count % 8
 * coefficients go through the plain form, so a count of 19 takes two vector steps and three scalar
 * ones.
 */
#include "processor_forms.h"

#include "gain_scale_lanes.h"
#include "lanes_avx2.h"

namespace kit::avx2 {

void scale_between(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,
                   float min_gain, float gain_span)
{
    scale_between_lanes<lanes>(v, c, mn, mx, out, count, min_gain, gain_span);
}

void scale_around_median(const float* v, const float* c, const float* mn, const float* md, const float* mx,
                         float* out, int count, float median_gain, float min_step, float max_step)
{
    scale_around_median_lanes<lanes>(v, c, mn, md, mx, out, count, median_gain, min_step, max_step);
}

}  // namespace kit::avx2
