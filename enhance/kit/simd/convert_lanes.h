// The conversions over a lane type (see row_map.h).
#pragma once

#include "row_map.h"

#include <cstdint>

namespace kit {
namespace {

template <class lanes>
void convert_u16_f32_lanes(const std::uint16_t* src, int src_step, float* dst, int dst_step, int width, int height)
{
    map_rows<lanes>(src, src_step, dst, dst_step, width, height,
                    [](const std::uint16_t* in, float* out) { lanes::store(out, lanes::from_u16(in)); });
}

// max(v, 0) turns a NaN and every value up to 0 into 0, min(., 65535) saturates; the
// conversion then rounds to nearest, ties to even, as the plain form's 2^23 shift does.
template <class lanes>
void convert_f32_u16_lanes(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    const auto zero = lanes::all(0.0f);
    const auto top = lanes::all(65535.0f);
    map_rows<lanes>(src, src_step, dst, dst_step, width, height, [=](const float* in, std::uint16_t* out) {
        lanes::store_u16(out, lanes::nearest_int(lanes::min(lanes::max(lanes::load(in), zero), top)));
    });
}

}  // namespace
}  // namespace kit
