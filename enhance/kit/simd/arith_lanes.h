// Absolute value over a lane type (see row_map.h).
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

}  // namespace
}  // namespace kit
