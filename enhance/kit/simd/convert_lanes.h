// The conversions over a lane type (see row_map.h).
#pragma once

#include "row_map.h"

#include "kit/convert.h"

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
void store_nearest_u16(std::uint16_t* out, typename lanes::f32 v)
{
    lanes::store_u16(out, lanes::nearest_int(lanes::min(lanes::max(v, lanes::all(0.0f)), lanes::all(65535.0f))));
}

template <class lanes>
void convert_f32_u16_lanes(const float* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height)
{
    map_rows<lanes>(src, src_step, dst, dst_step, width, height,
                    [](const float* in, std::uint16_t* out) { store_nearest_u16<lanes>(out, lanes::load(in)); });
}

// Two outputs per sample, so the short rest of a row goes through the plain form.
template <class lanes>
void quantise_u16_lanes(const float* src, int src_step, float offset, float factor, float* scaled, int scaled_step,
                        std::uint16_t* dst, int dst_step, int width, int height)
{
    constexpr int n = lanes::width;
    const int whole = width - width % n;
    const auto shift = lanes::all(offset);
    const auto scale = lanes::all(factor);
    for (int y = 0; y < height; ++y) {
        const float* in = row_at(src, src_step, y);
        float* s = row_at(scaled, scaled_step, y);
        std::uint16_t* out = row_at(dst, dst_step, y);
        for (int x = 0; x < whole; x += n) {
            const auto level = lanes::mul(lanes::add(lanes::load(in + x), shift), scale);
            lanes::store(s + x, level);
            store_nearest_u16<lanes>(out + x, level);
        }
        plain::quantise_u16(in + whole, src_step, offset, factor, s + whole, scaled_step, out + whole, dst_step,
                            width - whole, 1);
    }
}

template <class lanes>
void dequantise_u16_lanes(const std::uint16_t* src, int src_step, float factor, float offset, float* dst,
                          int dst_step, int width, int height)
{
    const auto scale = lanes::all(factor);
    const auto shift = lanes::all(offset);
    map_rows<lanes>(src, src_step, dst, dst_step, width, height, [=](const std::uint16_t* in, float* out) {
        lanes::store(out, lanes::add(lanes::mul(lanes::from_u16(in), scale), shift));
    });
}

}  // namespace
}  // namespace kit
