// Conversions between unsigned 16-bit samples and floats.
#pragma once

#include <cstdint>

namespace kit {

using convert_u16_f32_form = void(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width,
                                  int height);
using convert_f32_u16_form = void(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width,
                                  int height);
using quantise_u16_form = void(const float* src, int src_step, float offset, float factor, float* scaled,
                               int scaled_step, std::uint16_t* dst, int dst_step, int width, int height);
using dequantise_u16_form = void(const std::uint16_t* src, int src_step, float factor, float offset, float* dst,
                                 int dst_step, int width, int height);

// Exact: every 16-bit value is a float.
convert_u16_f32_form convert_u16_f32;
// Saturating, to nearest with ties to even; a NaN gives 0.
convert_f32_u16_form convert_f32_u16;
// scaled = (src + offset) * factor, one rounding each, and dst = its conversion as
// convert_f32_u16 gives it: the passes of add_const, mul_const_in_place and
// convert_f32_u16 in one.
quantise_u16_form quantise_u16;
// dst = (src * factor) + offset on the exact float of each sample: the passes of
// convert_u16_f32, mul_const_in_place and add_const_in_place in one.
dequantise_u16_form dequantise_u16;

namespace plain {
convert_u16_f32_form convert_u16_f32;
convert_f32_u16_form convert_f32_u16;
quantise_u16_form quantise_u16;
dequantise_u16_form dequantise_u16;
}  // namespace plain

}  // namespace kit
