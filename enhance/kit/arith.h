// Sample-wise arithmetic on float regions: one single-precision operation per sample.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height);
void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height);
void add_const_in_place(float value, float* image, int step, int width, int height);
void mul_const_in_place(float value, float* image, int step, int width, int height);
}  // namespace plain

// dst = src with its sign bit cleared (a NaN keeps its payload).
inline void abs_f32(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    active().abs_f32(src, src_step, dst, dst_step, width, height);
}

// dst = src + value.
inline void add_const(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height)
{
    active().add_const(src, src_step, value, dst, dst_step, width, height);
}

// image = image + value.
inline void add_const_in_place(float value, float* image, int step, int width, int height)
{
    active().add_const_in_place(value, image, step, width, height);
}

// image = image * value.
inline void mul_const_in_place(float value, float* image, int step, int width, int height)
{
    active().mul_const_in_place(value, image, step, width, height);
}

}  // namespace kit
