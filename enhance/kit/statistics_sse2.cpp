/*
 * Runs the shared lane-wide minimum and maximum scan with the SSE2 lane type.
 */
#include "processor_forms.h"

#include "lanes_sse2.h"
#include "statistics_lanes.h"

namespace kit::sse2 {

void min_max(const float* src, int step, int width, int height, float* min, float* max)
{
    min_max_lanes<lanes>(src, step, width, height, min, max);
}

}  // namespace kit::sse2
