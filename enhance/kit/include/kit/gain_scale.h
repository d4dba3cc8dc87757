// The per-coefficient gain steps of the two gain algorithms, one row segment at a time.
// Every gain is formed one single-precision operation at a time in the order written
// below, with ordered comparisons, so that every form and build gives the same bits.
#pragma once

namespace kit {

// The gain of magnitude c between the local extremes mn < mx: min_gain at mn, rising by
// gain_span up to mx: ((gain_span / (mx - mn)) * (c - mn)) + min_gain.
float gain_between(float c, float mn, float mx, float min_gain, float gain_span);

// Whether a coefficient keeps its value: its local minimum, median and maximum do not
// stand in strict order (false for a NaN, which goes on to the gain).
bool median_keeps(float mn, float md, float mx);

// The gain of magnitude c, piecewise linear through median_gain at md: with d = c - md,
// ((d * min_step) / (mn - md)) + median_gain below md, ((d * max_step) / (mx - md)) +
// median_gain from md on, and for a NaN d.
float gain_around_median(float c, float mn, float md, float mx, float median_gain, float min_step, float max_step);

using scale_between_form = void(const float* v, const float* c, const float* mn, const float* mx, float* out,
                                int count, float min_gain, float gain_span);
using scale_around_median_form = void(const float* v, const float* c, const float* mn, const float* md,
                                      const float* mx, float* out, int count, float median_gain, float min_step,
                                      float max_step);

// out[x] = gain_between(c[x], mn[x], mx[x], ...) * v[x] for 0 <= x < count, and v[x]
// unchanged bit for bit where mx[x] == mn[x]. `out` may be `v`.
scale_between_form scale_between;
// out[x] = gain_around_median(c[x], mn[x], md[x], mx[x], ...) * v[x] for 0 <= x < count,
// and v[x] unchanged bit for bit where median_keeps(mn[x], md[x], mx[x]). `out` may be `v`.
scale_around_median_form scale_around_median;

namespace plain {
scale_between_form scale_between;
scale_around_median_form scale_around_median;
}  // namespace plain

}  // namespace kit
