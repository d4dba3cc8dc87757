#include "gain_min_max.h"

#include "kit/arith.h"
#include "kit/gain_scale.h"
#include "kit/rank_filter.h"
#include "plane.h"
#include "subband_region.h"
#include "tables.h"

#include <algorithm>

namespace {

// The neighbourhood: 7 samples before a position and 8 after it, in both directions.
constexpr int mask = 16;
constexpr int anchor = 7;
constexpr int reach = mask - 1 - anchor;

// The plane goes through the three steps in bands of this many rows, so that the
// magnitudes and extremes of a band are still in the second-level cache when the scaling
// reads them. A multiple of the mask height: the filters work in blocks of that many rows.
constexpr int band_rows = 32;

struct gain_planes {
    const float* coef;
    float* max_plane;
    float* min_plane;
    float* magnitude_plane;
    float* out;
    int step;
    int width;
    int height;
};

// Output rows [first, last) of both filters, clipped to the rows whose neighbourhood lies
// in the plane; near a region's edge the neighbourhood takes in the next subband.
void extremes_of_rows(const gain_planes& p, int first, int last)
{
    first = std::max(first, anchor);
    last = std::min(last, p.height - reach);
    if (first >= last)
        return;
    kit::max_min_filter(enh_at(p.magnitude_plane, p.step, anchor, first), p.step,
                        enh_at(p.max_plane, p.step, anchor, first), p.step, enh_at(p.min_plane, p.step, anchor, first),
                        p.step, p.width - (mask - 1), last - first, mask, mask, anchor, anchor);
}

// The rows [first, last) of subband region `region`, scaled between gL and gL + (gH - gL).
void scale_rows(const gain_planes& p, const enh_subband_region& region, int first, int last, float min_gain,
                float max_gain)
{
    const float gain_span = max_gain - min_gain;
    for (int y = std::max(first, region.y); y < std::min(last, region.y + region.height); ++y)
        kit::scale_between(enh_at(p.coef, p.step, region.x, y), enh_at(p.magnitude_plane, p.step, region.x, y),
                           enh_at(p.min_plane, p.step, region.x, y), enh_at(p.max_plane, p.step, region.x, y),
                           enh_at(p.out, p.step, region.x, y), region.width, min_gain, gain_span);
}

}  // namespace

int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step)
{
    const gain_planes p{coef, max_plane, min_plane, magnitude_plane, out, step, width, height};
    // A band's extremes read the magnitudes `reach` rows below it, and those are formed
    // from coefficients not yet scaled, so `out` may be `coef`.
    int magnitudes_done = 0;
    for (int first = 0; first < height; first += band_rows) {
        const int last = std::min(first + band_rows, height);
        const int needed = std::min(last + reach, height);
        kit::abs_f32(enh_at(coef, step, 0, magnitudes_done), step, enh_at(magnitude_plane, step, 0, magnitudes_done),
                     step, width, needed - magnitudes_done);
        magnitudes_done = needed;
        extremes_of_rows(p, first, last);
        for (int b = 0; b < enh_subband_count; ++b)
            scale_rows(p, enh_subband_region_of(b, width, height), first, last, min_gain_row[b], max_gain_row[b]);
    }
    return 0;
}
