// Conversions between unsigned 16-bit samples and floats.
#pragma once

#include <cstdint>

namespace kit {

using convert_u16_f32_form = void(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width,
                                  int height);
using convert_f32_u16_form = void(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width,
                                  int height);

// Exact: every 16-bit value is a float.
convert_u16_f32_form convert_u16_f32;
// Saturating, to nearest with ties to even; a NaN gives 0.
convert_f32_u16_form convert_f32_u16;

namespace plain {
convert_u16_f32_form convert_u16_f32;
convert_f32_u16_form convert_f32_u16;
}  // namespace plain

}  // namespace kit
