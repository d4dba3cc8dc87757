// Level 1 splits the window into four quadrants, level 2 splits each quadrant again into
// four regions; a band fills its quadrant (region) but for the last column and row.
#include "wavelet.h"

#include "kit/dwt.h"
#include "kit/memory.h"
#include "plane.h"
#include "status.h"

#include <algorithm>

namespace {

// Both transforms run their two levels in bands of rows, the second level taking each band
// of the first while it is still in the cache. Each output row of a one-level transform
// depends on its source rows alone, so the bands give the same samples as whole planes.
constexpr int level1_band_rows = 16;
constexpr int level2_band_rows = 16;

struct band_sizes {
    int w1, h1;  // level 1
    int w2, h2;  // level 2
};

band_sizes bands_of(int width, int height)
{
    const int w1 = (width - 1) / 2;
    const int h1 = (height - 1) / 2;
    return {w1, h1, (w1 - 1) / 2, (h1 - 1) / 2};
}

enh_dwt_tools obtain_tools(const float* taps_low, const float* taps_high)
{
    enh_dwt_tools tools;
    tools.state = kit::dwt_state_create(taps_low, kit::dwt_length, kit::dwt_anchor, taps_high, kit::dwt_length,
                                        kit::dwt_anchor);
    if (tools.state)
        tools.buffer = kit::alloc_block(kit::dwt_buffer_size(*tools.state));
    return tools;
}

// A block of four tiles of tile_w x tile_h samples from (x0, y0): LL top left, HL (high
// vertically) top right, LH (high horizontally) bottom left, HH bottom right.
template <typename T>
struct quadrants {
    T* ll;
    T* hl;
    T* lh;
    T* hh;
};

template <typename T>
quadrants<T> quadrants_at(T* plane, int step, int x0, int y0, int tile_w, int tile_h)
{
    return {enh_at(plane, step, x0, y0), enh_at(plane, step, x0 + tile_w, y0), enh_at(plane, step, x0, y0 + tile_h),
            enh_at(plane, step, x0 + tile_w, y0 + tile_h)};
}

void forward_into(const float* src, int src_step, const quadrants<float>& q, int step, int band_w, int band_h,
                  const enh_dwt_tools& tools)
{
    kit::dwt_forward(src, src_step, q.ll, step, q.hl, step, q.lh, step, q.hh, step, band_w, band_h, *tools.state,
                     tools.buffer.get());
}

void inverse_from(const quadrants<const float>& q, int step, int band_w, int band_h, float* dst, int dst_step,
                  const enh_dwt_tools& tools)
{
    kit::dwt_inverse(q.ll, step, q.hl, step, q.lh, step, q.hh, step, band_w, band_h, dst, dst_step, *tools.state,
                     tools.buffer.get());
}

// The transforms never write the last column and row of a tile, yet later stages read
// them: zeroed, they cannot carry over what an earlier call left in the plane.
void clear_tile_edges(float* plane, int step, int width, int height, int tiles)
{
    for (int t = 1; t <= tiles; ++t) {
        const int column = (t * width) / tiles - 1;
        const int row = (t * height) / tiles - 1;
        if (column >= 0)
            for (int y = 0; y < height; ++y)
                *enh_at(plane, step, column, y) = 0.0f;
        if (row >= 0)
            for (int x = 0; x < width; ++x)
                *enh_at(plane, step, x, row) = 0.0f;
    }
}

}  // namespace

enh_wavelet_forward_bands::enh_wavelet_forward_bands(const float* window, int width, int height, int window_step,
                                                     float* level1, int level1_step, const float* taps_low,
                                                     const float* taps_high, float* level2, int level2_step)
    : window_(window), width_(width), height_(height), window_step_(window_step), level1_(level1),
      level1_step_(level1_step), level2_(level2), level2_step_(level2_step), tools_(obtain_tools(taps_low, taps_high))
{
    const band_sizes b = bands_of(width, height);
    band_width1_ = b.w1;
    band_width2_ = b.w2;
    level1_rows_ = b.h1;
    level2_rows_ = b.h2;
    if (!ready())
        return;
    // The transforms never write these; level 2 reads level 1's, the gains read level 2's.
    clear_tile_edges(level1, level1_step, width, height, 2);
    clear_tile_edges(level2, level2_step, width, height, 4);
}

int enh_wavelet_forward_bands::rows_needed() const
{
    // Level-1 row y reads window rows 2y to 2y + 3.
    return 2 * std::min(level1_done_ + level1_band_rows, level1_rows_) + 2;
}

void enh_wavelet_forward_bands::transform_next()
{
    const int first = level1_done_;
    const int last = std::min(first + level1_band_rows, level1_rows_);
    forward_into(enh_at(window_, window_step_, 1, 1 + 2 * first), window_step_,
                 quadrants_at(level1_, level1_step_, 0, first, width_ / 2, height_ / 2), level1_step_, band_width1_,
                 last - first, tools_);
    // Level-2 row y reads level-1 rows 2y to 2y + 3 of its quadrant, the last of them the
    // quadrant's cleared last row.
    const int level2_ready = last == level1_rows_ ? level2_rows_ : std::min(level2_rows_, std::max(0, (last - 2) / 2));
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const int x0 = (j * width_) / 2;
            const int y0 = (i * height_) / 2;
            forward_into(enh_at(level1_, level1_step_, x0 + 1, y0 + 1 + 2 * level2_done_), level1_step_,
                         quadrants_at(level2_, level2_step_, x0, y0 + level2_done_, width_ / 4, height_ / 4),
                         level2_step_, band_width2_, level2_ready - level2_done_, tools_);
        }
    level1_done_ = last;
    level2_done_ = level2_ready;
}

int enh_wavelet_forward2(const float* window, int width, int height, int window_step, float* level1,
                         int level1_step, const float* taps_low, const float* taps_high, float* level2,
                         int level2_step)
{
    enh_wavelet_forward_bands forward(window, width, height, window_step, level1, level1_step, taps_low, taps_high,
                                      level2, level2_step);
    if (!forward.ready())
        return enh_no_context_or_memory;
    while (!forward.done())
        forward.transform_next();
    return enh_ok;
}

// Each inverse band is one smaller than the forward band, so that it reads only
// coefficients the forward transform wrote; the rebuilt samples land on the window
// positions they came from, from (6, 6) on.
enh_wavelet_inverse_bands::enh_wavelet_inverse_bands(const float* coef, int width, int height, int coef_step,
                                                     float* scratch, int scratch_step, const float* taps_low,
                                                     const float* taps_high, float* window, int window_step,
                                                     enh_rows_kept kept)
    : coef_(coef), width_(width), coef_step_(coef_step), scratch_(scratch), scratch_step_(scratch_step),
      window_(window), window_step_(window_step), tools_(obtain_tools(taps_low, taps_high)),
      quadrant_height_(height / 2)
{
    const band_sizes b = bands_of(width, height);
    band_width2_ = b.w2 - 1;
    level2_rows_ = b.h2 - 1;
    level1_rows_ = 2 * b.h2 - 3;
    band_ = window == coef ? level2_rows_ : level2_band_rows;
    kept_ = kept;
}

int enh_wavelet_inverse_bands::rows_needed() const
{
    return std::min(level2_done_ + band_, level2_rows_) + 1;
}

enh_row_span enh_wavelet_inverse_bands::rebuild_next()
{
    const int first = level2_done_;
    const int last = std::min(first + band_, level2_rows_);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const int x0 = (j * width_) / 2;
            const int y0 = i * quadrant_height_;
            inverse_from(quadrants_at(coef_, coef_step_, x0, y0 + first, width_ / 4, quadrant_height_ / 2),
                         coef_step_, band_width2_, last - first,
                         enh_at(scratch_, scratch_step_, x0, y0 + 2 * first), scratch_step_, tools_);
        }
    // Level-1 row y reads rows y and y + 1 of each quadrant.
    const int level1_ready = std::min(level1_rows_, 2 * last - 1);
    const float* const level1 = scratch_;
    const enh_row_span rebuilt{6 + 2 * level1_done_, 6 + 2 * level1_ready};
    const int output_row = kept_ == enh_rows_kept::band_only ? 0 : rebuilt.first;
    inverse_from(quadrants_at(level1, scratch_step_, 0, level1_done_, width_ / 2, quadrant_height_), scratch_step_,
                 2 * band_width2_ - 1, level1_ready - level1_done_, enh_at(window_, window_step_, 6, output_row),
                 window_step_, tools_);
    level2_done_ = last;
    level1_done_ = level1_ready;
    return rebuilt;
}

int enh_wavelet_inverse2(const float* coef, int width, int height, int coef_step, float* scratch, int scratch_step,
                         const float* taps_low, const float* taps_high, float* window, int window_step)
{
    enh_wavelet_inverse_bands inverse(coef, width, height, coef_step, scratch, scratch_step, taps_low, taps_high,
                                      window, window_step);
    if (!inverse.ready())
        return enh_no_context_or_memory;
    while (!inverse.done())
        inverse.rebuild_next();
    return enh_ok;
}
