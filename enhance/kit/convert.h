// Conversions between unsigned 16-bit samples and floats.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height);
void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height);
}  // namespace plain

// Exact: every 16-bit value is a float.
inline void convert_u16_f32(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height)
{
    active().convert_u16_f32(src, src_step, dst, dst_step, width, height);
}

// Saturating, to nearest with ties to even; a NaN gives 0.
inline void convert_f32_u16(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    active().convert_f32_u16(src, src_step, dst, dst_step, width, height);
}

}  // namespace kit
