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

// One filter state and one work buffer serve every one-level transform of a call.
struct dwt_tools {
    kit::dwt_state_ptr state;
    kit::block_ptr buffer;

    bool ready() const { return state && buffer; }
};

dwt_tools obtain_tools(const float* taps_low, const float* taps_high)
{
    dwt_tools tools;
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
                  const dwt_tools& tools)
{
    kit::dwt_forward(src, src_step, q.ll, step, q.hl, step, q.lh, step, q.hh, step, band_w, band_h, *tools.state,
                     tools.buffer.get());
}

void inverse_from(const quadrants<const float>& q, int step, int band_w, int band_h, float* dst, int dst_step,
                  const dwt_tools& tools)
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

int enh_wavelet_forward2(const float* window, int width, int height, int window_step, float* level1,
                         int level1_step, const float* taps_low, const float* taps_high, float* level2,
                         int level2_step)
{
    const dwt_tools tools = obtain_tools(taps_low, taps_high);
    if (!tools.ready())
        return enh_no_context_or_memory;
    const band_sizes b = bands_of(width, height);

    // Level 2 reads the quadrants' last row, which level 1 never writes: cleared first, it
    // is in place when level 2 reaches it.
    clear_tile_edges(level1, level1_step, width, height, 2);
    int level2_done = 0;
    for (int first = 0; first < b.h1; first += level1_band_rows) {
        const int last = std::min(first + level1_band_rows, b.h1);
        forward_into(enh_at(window, window_step, 1, 1 + 2 * first), window_step,
                     quadrants_at(level1, level1_step, 0, first, width / 2, height / 2), level1_step, b.w1,
                     last - first, tools);
        // Level-2 row y reads level-1 rows 2y to 2y + 3 of its quadrant.
        const int level2_ready = last == b.h1 ? b.h2 : std::min(b.h2, std::max(0, (last - 2) / 2));
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const int x0 = (j * width) / 2;
                const int y0 = (i * height) / 2;
                forward_into(enh_at(level1, level1_step, x0 + 1, y0 + 1 + 2 * level2_done), level1_step,
                             quadrants_at(level2, level2_step, x0, y0 + level2_done, width / 4, height / 4),
                             level2_step, b.w2, level2_ready - level2_done, tools);
            }
        level2_done = level2_ready;
    }
    clear_tile_edges(level2, level2_step, width, height, 4);
    return enh_ok;
}

// Each inverse band is one smaller than the forward band, so that it reads only
// coefficients the forward transform wrote; the rebuilt samples land on the window
// positions they came from, from (6, 6) on.
int enh_wavelet_inverse2(const float* coef, int width, int height, int coef_step, float* scratch, int scratch_step,
                         const float* taps_low, const float* taps_high, float* window, int window_step)
{
    const dwt_tools tools = obtain_tools(taps_low, taps_high);
    if (!tools.ready())
        return enh_no_context_or_memory;
    const band_sizes b = bands_of(width, height);
    const int level2_rows = b.h2 - 1;
    const int level1_rows = 2 * b.h2 - 3;

    // Level 1 writes over coefficients that later bands of level 2 would read when the
    // output plane is the coefficient plane: then level 2 runs as one band.
    const int band = window == coef ? level2_rows : level2_band_rows;
    const float* const level1 = scratch;
    int level1_done = 0;
    for (int first = 0; first < level2_rows; first += band) {
        const int last = std::min(first + band, level2_rows);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                const int x0 = (j * width) / 2;
                const int y0 = (i * height) / 2;
                inverse_from(quadrants_at(coef, coef_step, x0, y0 + first, width / 4, height / 4), coef_step,
                             b.w2 - 1, last - first, enh_at(scratch, scratch_step, x0, y0 + 2 * first), scratch_step,
                             tools);
            }
        // Level-1 row y reads rows y and y + 1 of each quadrant.
        const int level1_ready = std::min(level1_rows, 2 * last - 1);
        inverse_from(quadrants_at(level1, scratch_step, 0, level1_done, width / 2, height / 2), scratch_step,
                     2 * b.w2 - 3, level1_ready - level1_done, enh_at(window, window_step, 6, 6 + 2 * level1_done),
                     window_step, tools);
        level1_done = level1_ready;
    }
    return enh_ok;
}
