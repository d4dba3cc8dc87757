// The gain steps over a lane type. Every lane performs the plain form's operations in
// its order; the median gain chooses its branch's step and span per lane before the one
// product and division, and the kept coefficient is chosen likewise. The last samples of a row, fewer than the lanes, go through
// the plain form itself. Included by the processor-specific files only; its contents
// have internal linkage there.
#pragma once

#include "kit/gain_scale.h"

namespace kit {
namespace {

template <class lanes>
void scale_between_lanes(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,
                         float min_gain, float gain_span)
{
    constexpr int n = lanes::width;
    const int whole = count - count % n;
    const auto gain_at_min = lanes::all(min_gain);
    const auto span = lanes::all(gain_span);
    for (int x = 0; x < whole; x += n) {
        const auto value = lanes::load(v + x);
        const auto low = lanes::load(mn + x);
        const auto high = lanes::load(mx + x);
        const auto q = lanes::div(span, lanes::sub(high, low));
        const auto p = lanes::mul(q, lanes::sub(lanes::load(c + x), low));
        const auto scaled = lanes::mul(lanes::add(p, gain_at_min), value);
        lanes::store(out + x, lanes::select(lanes::equal(high, low), value, scaled));
    }
    plain::scale_between(v + whole, c + whole, mn + whole, mx + whole, out + whole, count - whole, min_gain,
                         gain_span);
}

template <class lanes>
void scale_around_median_lanes(const float* v, const float* c, const float* mn, const float* md, const float* mx,
                               float* out, int count, float median_gain, float min_step, float max_step)
{
    constexpr int n = lanes::width;
    const int whole = count - count % n;
    const auto gain_at_median = lanes::all(median_gain);
    const auto step_down = lanes::all(min_step);
    const auto step_up = lanes::all(max_step);
    const auto zero = lanes::all(0.0f);
    for (int x = 0; x < whole; x += n) {
        const auto value = lanes::load(v + x);
        const auto low = lanes::load(mn + x);
        const auto mid = lanes::load(md + x);
        const auto high = lanes::load(mx + x);
        const auto out_of_order = lanes::either(lanes::greater_equal(low, mid), lanes::greater_equal(mid, high));
        const auto keeps = lanes::either(lanes::equal(high, low), out_of_order);
        const auto d = lanes::sub(lanes::load(c + x), mid);
        // Ordered: a NaN distance takes the upper branch. Its operands, chosen first, give the
        // bits that the chosen branch alone would: ((d x gain_step) / (bound - md)) + gain.
        const auto below = lanes::less(d, zero);
        const auto gain_step = lanes::select(below, step_down, step_up);
        const auto span = lanes::sub(lanes::select(below, low, high), mid);
        const auto gain = lanes::add(lanes::div(lanes::mul(d, gain_step), span), gain_at_median);
        lanes::store(out + x, lanes::select(keeps, value, lanes::mul(gain, value)));
    }
    plain::scale_around_median(v + whole, c + whole, mn + whole, md + whole, mx + whole, out + whole, count - whole,
                               median_gain, min_step, max_step);
}

}  // namespace
}  // namespace kit
