// Sample-wise arithmetic on float regions: one single-precision operation per sample.
#pragma once

namespace kit {

using abs_f32_form = void(const float* src, int src_step, float* dst, int dst_step, int width, int height);
using add_const_form = void(const float* src, int src_step, float value, float* dst, int dst_step, int width,
                            int height);
using add_const_in_place_form = void(float value, float* image, int step, int width, int height);
using mul_const_in_place_form = void(float value, float* image, int step, int width, int height);

// dst = src with its sign bit cleared (a NaN keeps its payload).
abs_f32_form abs_f32;
// dst = src + value.
add_const_form add_const;
// image = image + value.
add_const_in_place_form add_const_in_place;
// image = image * value.
mul_const_in_place_form mul_const_in_place;

namespace plain {
abs_f32_form abs_f32;
add_const_form add_const;
add_const_in_place_form add_const_in_place;
mul_const_in_place_form mul_const_in_place;
}  // namespace plain

}  // namespace kit
