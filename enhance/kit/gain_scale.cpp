/*
 * Multiplies rows of coefficients by gains that depend on where a magnitude lies between its local
 * extremes, or around its local median. The single-sample functions hold the formulas and the
 * plain loops apply them along a row. The public row functions hand their arguments unchanged to
 * the form that the dispatch table holds.
 */
#include "kit/gain_scale.h"

#include "kit/dispatch.h"

namespace kit {
namespace {

// ((d x gain_step) / span) + median_gain, one rounding per operation in that order.
float along(float d, float gain_step, float span, float median_gain)
{
    const float product = d * gain_step;
    const float quotient = product / span;
    return quotient + median_gain;
}

}  // namespace

// The division before the multiplication by the distance from the minimum.
float gain_between(float c, float mn, float mx, float min_gain, float gain_span)
{
    // With c = 3, mn = 1, mx = 5, min_gain = 1 and gain_span = 2: q = 2 / 4 = 0.5, p = 0.5 * 2 =
    // 1, gain 2.
    const float d = mx - mn;
    const float q = gain_span / d;
    const float e = c - mn;
    const float p = q * e;
    return p + min_gain;
}

bool median_keeps(float mn, float md, float mx)
{
    return mx == mn || mn >= md || md >= mx;
}

float gain_around_median(float c, float mn, float md, float mx, float median_gain, float min_step, float max_step)
{
    const float d = c - md;
    // Below the median both d and mn - md are negative, so their ratio is positive and the gain
    // reaches median_gain + min_step at c = mn.
    if (d < 0.0f)
        return along(d, min_step, mn - md, median_gain);
    return along(d, max_step, mx - md, median_gain);
}

namespace plain {

// A flat neighbourhood keeps its coefficient bit for bit; a NaN extreme does not.
void scale_between(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,
                   float min_gain, float gain_span)
{
    for (int x = 0; x < count; ++x) {
        // Equal extremes would make the divisor in gain_between zero.
        if (mx[x] == mn[x])
            out[x] = v[x];
        else
            out[x] = gain_between(c[x], mn[x], mx[x], min_gain, gain_span) * v[x];
    }
}

void scale_around_median(const float* v, const float* c, const float* mn, const float* md, const float* mx,
                         float* out, int count, float median_gain, float min_step, float max_step)
{
    for (int x = 0; x < count; ++x) {
        // Ties with the median stop here, before they can become a zero span.
        if (median_keeps(mn[x], md[x], mx[x]))
            out[x] = v[x];
        else
            out[x] = gain_around_median(c[x], mn[x], md[x], mx[x], median_gain, min_step, max_step) * v[x];
    }
}

}  // namespace plain

void scale_between(const float* v, const float* c, const float* mn, const float* mx, float* out, int count,
                   float min_gain, float gain_span)
{
    active().scale_between(v, c, mn, mx, out, count, min_gain, gain_span);
}

void scale_around_median(const float* v, const float* c, const float* mn, const float* md, const float* mx,
                         float* out, int count, float median_gain, float min_step, float max_step)
{
    active().scale_around_median(v, c, mn, md, mx, out, count, median_gain, min_step, max_step);
}

}  // namespace kit
