// Absolute value and the constant arithmetic over a lane type (see row_map.h).
#pragma once

#include "row_map.h"

namespace kit {
namespace {

template <class lanes>
void abs_f32_lanes(const float* src, int src_step, float* dst, int dst_step, int width, int height)
{
    map_rows<lanes>(src, src_step, dst, dst_step, width, height,
                    [](const float* in, float* out) { lanes::store(out, lanes::clear_sign(lanes::load(in))); });
}

template <class lanes>
void add_const_lanes(const float* src, int src_step, float value, float* dst, int dst_step, int width, int height)
{
    const auto c = lanes::all(value);
    map_rows<lanes>(src, src_step, dst, dst_step, width, height,
                    [=](const float* in, float* out) { lanes::store(out, lanes::add(lanes::load(in), c)); });
}

template <class lanes>
void add_const_in_place_lanes(float value, float* image, int step, int width, int height)
{
    add_const_lanes<lanes>(image, step, value, image, step, width, height);
}

template <class lanes>
void mul_const_in_place_lanes(float value, float* image, int step, int width, int height)
{
    const auto c = lanes::all(value);
    map_rows<lanes>(image, step, image, step, width, height,
                    [=](const float* in, float* out) { lanes::store(out, lanes::mul(lanes::load(in), c)); });
}

}  // namespace
}  // namespace kit
