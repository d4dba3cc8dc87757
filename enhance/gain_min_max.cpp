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

// Rows of regions taken per step, so that the scaling finds a band's magnitudes and
// extremes still in the second-level cache. The mask height: the filters work in blocks
// of that many rows.
constexpr int band_rows = 16;

// The subband regions lie in four rows of regions, each a quarter of the plane high.
constexpr int region_rows = 4;

}  // namespace

enh_gain_min_max_rows::enh_gain_min_max_rows(const float* coef, int width, int height,
                                             const enh_extremes_rows& extremes, float* magnitude_plane,
                                             const float* min_gain_row, const float* max_gain_row, float* out,
                                             int step)
    : coef_(coef), width_(width), height_(height), extremes_(extremes), magnitudes_(magnitude_plane),
      min_gain_row_(min_gain_row), max_gain_row_(max_gain_row), out_(out), step_(step)
{
    // A region's first rows take neighbours from the last rows of the region above, which
    // the row-by-row order reaches last, and its last rows from the first rows of the region
    // below, which it scales before: the magnitudes around those edges are formed first.
    for (int g = 1; g < region_rows; ++g) {
        const int edge = g * height / region_rows;
        const int first = std::max(edge - anchor, 0);
        const int last = std::min(edge + reach, height);
        kit::abs_f32(enh_at(coef, step, 0, first), step, enh_at(magnitude_plane, step, 0, first), step, width,
                     last - first);
    }
}

void enh_gain_min_max_rows::scale_up_to(int rows)
{
    const int region_height = height_ / region_rows;
    while (done_ < rows) {
        const int last = std::min(done_ + band_rows, region_height);
        for (int g = 0; g < region_rows; ++g)
            scale_group_rows(g, done_, last);
        done_ = last;
    }
}

// Rows [first, last) of the regions in row of regions `group`: their magnitudes and those
// their neighbourhoods read below them, the extremes of the rows whose neighbourhood lies
// in the plane (near a region's edge it takes in the next subband), then the scaling.
void enh_gain_min_max_rows::scale_group_rows(int group, int first, int last)
{
    const int region_height = height_ / region_rows;
    const int top = group * region_height;
    const int needed = std::min(last + reach, region_height);
    int& formed = magnitudes_done_[group];
    if (formed < needed) {
        kit::abs_f32(enh_at(coef_, step_, 0, top + formed), step_, enh_at(magnitudes_, step_, 0, top + formed), step_,
                     width_, needed - formed);
        formed = needed;
    }

    const int band_top = extremes_.kept == enh_rows_kept::band_only ? top + first : 0;
    const int y0 = std::max(top + first, anchor);
    const int y1 = std::min(top + last, height_ - reach);
    if (y0 < y1)
        kit::max_min_filter(enh_at(magnitudes_, step_, anchor, y0), step_,
                            enh_at(extremes_.max_plane, step_, anchor, y0 - band_top), step_,
                            enh_at(extremes_.min_plane, step_, anchor, y0 - band_top), step_, width_ - (mask - 1),
                            y1 - y0, mask, mask, anchor, anchor);

    for (int b = 0; b < enh_subband_count; ++b) {
        const enh_subband_region region = enh_subband_region_of(b, width_, height_);
        if (region.y != top)
            continue;
        const float min_gain = min_gain_row_[b];
        const float gain_span = max_gain_row_[b] - min_gain;
        for (int y = top + first; y < top + last; ++y)
            kit::scale_between(enh_at(coef_, step_, region.x, y), enh_at(magnitudes_, step_, region.x, y),
                               enh_at(extremes_.min_plane, step_, region.x, y - band_top),
                               enh_at(extremes_.max_plane, step_, region.x, y - band_top),
                               enh_at(out_, step_, region.x, y), region.width, min_gain, gain_span);
    }
}

std::size_t enh_gain_min_max_scratch_bytes()
{
    return kit::max_min_filter_scratch_bytes;
}

int enh_gain_min_max(const float* coef, int width, int height, float* max_plane, float* min_plane,
                     float* magnitude_plane, const float* min_gain_row, const float* max_gain_row, float* out,
                     int step)
{
    const enh_extremes_rows extremes{max_plane, min_plane, enh_rows_kept::whole_plane};
    enh_gain_min_max_rows gain(coef, width, height, extremes, magnitude_plane, min_gain_row, max_gain_row, out,
                               step);
    gain.scale_up_to(height / region_rows);
    return 0;
}
