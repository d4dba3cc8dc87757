#include "processor_forms.h"

#include "median.h"
#include "row_map.h"

#include <cstdint>

namespace kit::sse2 {
namespace {

constexpr int levels = 65536;
// Counts are 16-bit, so a mask may hold at most this many samples.
constexpr long long largest_mask = 65535;

// Counts of the window's samples at three resolutions: 256 coarse bins of 256 levels,
// 4096 middle bins of 16 levels, and every level. The coarse bin that holds the median is
// followed as the window slides (it moves little); below it, the middle and the fine bins
// are searched, at most 16 each, so the cost does not grow with the mask.
struct sliding_median {
    std::uint16_t fine[levels];
    std::uint16_t middle[levels / 16];
    std::uint16_t coarse[levels / 256];
    int rank = 0;        // of the median, counted from 1
    int median_bin = 0;  // coarse bin that holds the median, once median() has run
    int below = 0;       // samples in the coarse bins below median_bin

    void add(unsigned v)
    {
        ++fine[v];
        ++middle[v >> 4];
        ++coarse[v >> 8];
        below += static_cast<int>(v >> 8) < median_bin;
    }

    void remove(unsigned v)
    {
        --fine[v];
        --middle[v >> 4];
        --coarse[v >> 8];
        below -= static_cast<int>(v >> 8) < median_bin;
    }

    std::uint16_t median()
    {
        while (below >= rank)
            below -= coarse[--median_bin];
        while (below + coarse[median_bin] < rank)
            below += coarse[median_bin++];
        int count = below;
        int m = median_bin * 16;
        while (count + middle[m] < rank)
            count += middle[m++];
        int f = m * 16;
        while (count + fine[f] < rank)
            count += fine[f++];
        return static_cast<std::uint16_t>(f);
    }
};

// The window of output (x, y) is columns x .. x + mask_width - 1 and rows y .. y +
// mask_height - 1 from `origin`; it travels right along even rows, left along odd rows,
// and down between them, so each move exchanges one column or one row of samples.
struct median_walk {
    const std::uint16_t* origin;
    int step;
    int mask_width;
    int mask_height;
    sliding_median& counts;

    const std::uint16_t* at(int x, int y) const { return row_at(origin, step, y) + x; }

    template <bool adding>
    void column(int x, int y) const
    {
        for (int r = 0; r < mask_height; ++r) {
            const unsigned v = *at(x, y + r);
            adding ? counts.add(v) : counts.remove(v);
        }
    }

    template <bool adding>
    void row(int x, int y) const
    {
        const std::uint16_t* p = at(x, y);
        for (int c = 0; c < mask_width; ++c)
            adding ? counts.add(p[c]) : counts.remove(p[c]);
    }
};

}  // namespace

void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // The arguments come checked; a mask too large to count goes to the plain form.
    if (static_cast<long long>(mask_width) * mask_height > largest_mask) {
        plain::median_u16(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
        return;
    }
    if (width <= 0 || height <= 0)
        return;

    sliding_median counts{};
    counts.rank = (mask_width * mask_height + 1) / 2;
    const median_walk walk{row_at(src, src_step, -anchor_y) - anchor_x, src_step, mask_width, mask_height, counts};
    for (int r = 0; r < mask_height; ++r)
        walk.row<true>(0, r);

    int x = 0;
    for (int y = 0; y < height; ++y) {
        std::uint16_t* out = row_at(dst, dst_step, y);
        if (y > 0) {
            walk.row<false>(x, y - 1);
            walk.row<true>(x, y - 1 + mask_height);
        }
        out[x] = counts.median();
        const bool rightwards = y % 2 == 0;
        for (int moves = 1; moves < width; ++moves) {
            if (rightwards) {
                walk.column<false>(x, y);
                walk.column<true>(x + mask_width, y);
                ++x;
            } else {
                --x;
                walk.column<false>(x + mask_width, y);
                walk.column<true>(x, y);
            }
            out[x] = counts.median();
        }
    }
}

}  // namespace kit::sse2
