/*
 * Instantiates the shared conversion templates with the AVX2 lane type, giving both directions
 * plain function addresses that the dispatch table can hold.
 */
#include "processor_forms.h"

#include "convert_lanes.h"
#include "lanes_avx2.h"

namespace kit::avx2 {

void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height)
{
    convert_u16_f32_lanes<lanes>(src, src_step, dst, dst_step, width, height);
}

void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    convert_f32_u16_lanes<lanes>(src, src_step, dst, dst_step, width, height);
}

}  // namespace kit::avx2
