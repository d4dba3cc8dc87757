/*
 * Instantiates the shared lane template for the AVX2 mirror about the vertical axis.
 */
#include "processor_forms.h"

#include "lanes_avx2.h"
#include "mirror_lanes.h"

namespace kit::avx2 {

void mirror_vertical(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    mirror_vertical_lanes<lanes>(src, src_step, dst, dst_step, width, height);
}

}  // namespace kit::avx2
