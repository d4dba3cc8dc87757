#include "gain_min_median_max.h"

#include "kit/arith.h"
#include "kit/convert.h"
#include "kit/gain_scale.h"
#include "kit/median.h"
#include "kit/rank_filter.h"
#include "kit/statistics.h"
#include "plane.h"
#include "subband_region.h"
#include "tables.h"

#include <algorithm>

namespace {

// The neighbourhood: 7 samples either side, inside the subband's own region.
constexpr int mask = 15;
constexpr int anchor = 7;

// Statistics are taken at the inner positions: n - 15 of a region's n columns (rows) from
// 7 on, so that no window reaches the region's last column (row).
constexpr int inner_count(int n)
{
    return n - mask;
}

// The median runs on 16-bit levels spread over each region's range of magnitudes.
constexpr float level_count = 65536.0f;
constexpr float level_size = 1.0f / 65536.0f;

struct planes {
    const float* coef;
    float* max_plane;
    float* min_plane;
    float* magnitude_plane;
    float* median_plane;
    float* out;
    int step;
};

struct subband_gains {
    float min_gain;
    float median_gain;
    float max_gain;
};

// The region's medians into `median_plane`, through scratch in region 0 of the minimum
// and maximum planes: the magnitudes shifted and scaled to levels as floats in the
// minimum plane, quantised into the maximum plane's 16-bit view (plane.h), their medians
// into the minimum plane's 16-bit view, and the whole corner of that view mapped back. Its
// border positions thus hold no median, only halves of scaled values.
void local_medians(const planes& p, const enh_subband_region& region, float rmin, float rmax)
{
    const int step = p.step;
    const float* magnitudes = enh_at(p.magnitude_plane, step, region.x, region.y);
    float* scaled = p.min_plane;
    std::uint16_t* levels = enh_view16(p.max_plane);
    std::uint16_t* median_levels = enh_view16(p.min_plane);
    float* medians = enh_at(p.median_plane, step, region.x, region.y);
    const int w = region.width;
    const int h = region.height;
    const float range = rmax - rmin;

    // A flat region has range 0: its levels come from NaNs, and t = 0 maps them all to rmin.
    const float s = level_count / range;
    kit::quantise_u16(magnitudes, step, -rmin, s, scaled, step, levels, step, w, h);
    kit::median_u16(enh_at(levels, step, anchor, anchor), step, enh_at(median_levels, step, anchor, anchor), step,
                    inner_count(w), inner_count(h), mask, mask, anchor, anchor);
    const float t = range * level_size;
    kit::dequantise_u16(median_levels, step, t, rmin, medians, step, w, h);
}

void local_extremes(const planes& p, const enh_subband_region& region)
{
    const int step = p.step;
    const float* centre = enh_at(p.magnitude_plane, step, region.x + anchor, region.y + anchor);
    const int out_width = inner_count(region.width);
    const int out_height = inner_count(region.height);
    kit::max_min_filter(centre, step, enh_at(p.max_plane, step, region.x + anchor, region.y + anchor), step,
                        enh_at(p.min_plane, step, region.x + anchor, region.y + anchor), step, out_width,
                        out_height, mask, mask, anchor, anchor);
}

void scale_subband(const planes& p, const enh_subband_region& region, const subband_gains& gains)
{
    const float min_step = gains.min_gain - gains.median_gain;
    const float max_step = gains.max_gain - gains.median_gain;
    const int step = p.step;
    for (int y = region.y; y < region.y + region.height; ++y)
        kit::scale_around_median(enh_at(p.coef, step, region.x, y), enh_at(p.magnitude_plane, step, region.x, y),
                                 enh_at(p.min_plane, step, region.x, y), enh_at(p.median_plane, step, region.x, y),
                                 enh_at(p.max_plane, step, region.x, y), enh_at(p.out, step, region.x, y),
                                 region.width, gains.median_gain, min_step, max_step);
}

// Everything of one subband before the next begins: the later subbands overwrite the
// scratch in region 0 only after its own gain step has read it.
void process_subband(const planes& p, const enh_subband_region& region, const subband_gains& gains)
{
    float rmin = 0.0f;
    float rmax = 0.0f;
    kit::min_max(enh_at(p.magnitude_plane, p.step, region.x, region.y), p.step, region.width, region.height, &rmin,
                 &rmax);
    local_medians(p, region, rmin, rmax);
    local_extremes(p, region);
    scale_subband(p, region, gains);
}

}  // namespace

std::size_t enh_gain_min_median_max_scratch_bytes(int width, int height)
{
    const enh_subband_region region = enh_subband_region_of(0, width, height);
    return std::max(kit::median_scratch_bytes(inner_count(region.width), inner_count(region.height), mask, mask),
                    kit::max_min_filter_scratch_bytes);
}

int enh_gain_min_median_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                            float* magnitude_plane, float* median_plane, const float* min_gain_row,
                            const float* median_gain_row, const float* max_gain_row, float* out, int step)
{
    const planes p{coef, max_plane, min_plane, magnitude_plane, median_plane, out, step};
    // Every magnitude is in place before the first coefficient is scaled, so `out` may be `coef`.
    kit::abs_f32(coef, step, magnitude_plane, step, width, height);
    for (int b = 0; b < enh_subband_count; ++b)
        process_subband(p, enh_subband_region_of(b, width, height),
                        {min_gain_row[b], median_gain_row[b], max_gain_row[b]});
    return 0;
}
