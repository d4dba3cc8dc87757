#include "gain_min_max.h"

#include "kit/arith.h"
#include "kit/gain_scale.h"
#include "kit/rank_filter.h"
#include "plane.h"
#include "subband_region.h"
#include "tables.h"

namespace {

// The neighbourhood: 7 samples before a position and 8 after it, in both directions.
constexpr int mask = 16;
constexpr int anchor = 7;

void scale_subband(const float* coef, const float* max_plane, const float* min_plane, const float* magnitude_plane,
                   float* out, int step, const enh_subband_region& region, float min_gain, float max_gain)
{
    const float gain_span = max_gain - min_gain;
    for (int y = region.y; y < region.y + region.height; ++y)
        kit::scale_between(enh_at(coef, step, region.x, y), enh_at(magnitude_plane, step, region.x, y),
                           enh_at(min_plane, step, region.x, y), enh_at(max_plane, step, region.x, y),
                           enh_at(out, step, region.x, y), region.width, min_gain, gain_span);
}

}  // namespace

std::size_t enh_gain_min_max_scratch_bytes()
{
    return kit::max_min_filter_scratch_bytes;
}

int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step)
{
    kit::abs_f32(coef, step, magnitude_plane, step, width, height);

    // One pass over the whole plane: near a region's edge the neighbourhood takes in the
    // next subband. The outputs cover every position whose neighbourhood lies in the plane.
    const float* centre = enh_at(magnitude_plane, step, anchor, anchor);
    const int out_width = width - (mask - 1);
    const int out_height = height - (mask - 1);
    kit::max_min_filter(centre, step, enh_at(max_plane, step, anchor, anchor), step,
                        enh_at(min_plane, step, anchor, anchor), step, out_width, out_height, mask, mask, anchor,
                        anchor);

    // Every magnitude and extreme is in place before the first coefficient is scaled, so
    // `out` may be `coef`.
    for (int b = 0; b < enh_subband_count; ++b)
        scale_subband(coef, max_plane, min_plane, magnitude_plane, out, step,
                      enh_subband_region_of(b, width, height), min_gain_row[b], max_gain_row[b]);
    return 0;
}
