// Rectangular maximum and minimum filters over a lane type, in strips of output columns:
// down the columns by van Herk / Gil-Werman blocks (about three operations per sample
// whatever the mask height), then along each row by doubling windows (log2 of the mask
// width operations per sample). Maximum and minimum of samples that are not NaN do not
// depend on the order in which they are taken, and a NaN sample is dropped as it is read,
// so the result is the plain form's.
#pragma once

#include "row_map.h"
#include "working_memory.h"

#include "kit/rank_filter.h"

#include <utility>

namespace kit {
namespace {

// Floats of working memory for one strip: the column extremes of a block's rows.
constexpr int rank_scratch_floats = static_cast<int>(max_min_filter_scratch_bytes / sizeof(float));

template <class lanes, bool largest>
struct extreme {
    using f32 = typename lanes::f32;
    // The extreme of a and b; a NaN in `a` gives b, so with b never NaN a NaN sample
    // takes no part.
    static f32 of(f32 a, f32 b)
    {
        if constexpr (largest)
            return lanes::max(a, b);
        else
            return lanes::min(a, b);
    }
    static f32 neutral() { return lanes::all(largest ? -__builtin_inff() : __builtin_inff()); }
};

template <class lanes>
constexpr int round_down_to_lanes(int v)
{
    return v - v % lanes::width;
}

// One pass along a row: to[i] = extreme of from[i + offsets[0 .. windows - 1]] for
// i < count, in whole lane blocks (`from` has room for them; `to` too unless `exact`).
// `to` may be `from`: every lane block reads its own samples and those after it, not yet
// rewritten.
template <class lanes, bool largest, int windows, bool exact>
void combine(const float* from, const int* offsets, float* to, int count)
{
    using op = extreme<lanes, largest>;
    constexpr int n = lanes::width;
    // Local starts, so that the stores into `to` do not make every load reread `offsets`.
    const float* starts[windows];
    for (int w = 0; w < windows; ++w)
        starts[w] = from + offsets[w];
    auto block = [&](int i) {
        auto e = lanes::load(starts[0] + i);
        for (int w = 1; w < windows; ++w)
            e = op::of(lanes::load(starts[w] + i), e);
        return e;
    };
    int i = 0;
    for (; i + n <= count; i += n)
        lanes::store(to + i, block(i));
    if (i < count) {
        if constexpr (exact) {
            float rest[n];
            lanes::store(rest, block(i));
            std::memcpy(to + i, rest, sizeof(float) * (count - i));
        } else {
            lanes::store(to + i, block(i));
        }
    }
}

template <class lanes, bool largest, bool exact>
void combine_windows(const float* from, const int* offsets, int windows, float* to, int count)
{
    switch (windows) {
    case 1: return combine<lanes, largest, 1, exact>(from, offsets, to, count);
    case 2: return combine<lanes, largest, 2, exact>(from, offsets, to, count);
    case 3: return combine<lanes, largest, 3, exact>(from, offsets, to, count);
    default: return combine<lanes, largest, 4, exact>(from, offsets, to, count);
    }
}

// Along `count` rows at once: row r of `columns` (stride in floats) holds strip +
// mask_width - 1 column extremes (and room for a lane block after them); row r of `out`
// gets the extremes of columns[i .. i + mask_width - 1]. Each pass joins up to four
// windows of `span` samples, so a mask of up to 16 takes two passes, the first into
// `lines`, and one of up to 4 takes one. Each pass runs over all the rows before the next
// reads them back, so that no load waits for a store still on its way.
template <class lanes, bool largest>
void reduce_rows_along(const float* columns, int columns_stride, float* lines, int lines_stride, int count,
                       int strip, int mask_width, float* out, int out_step)
{
    constexpr int most = 4;
    int span = 1;
    int valid = strip + mask_width - 1;
    const float* from = columns;
    int from_stride = columns_stride;
    while ((mask_width + span - 1) / span > most) {
        const int windows = mask_width / span < most ? mask_width / span : most;
        const int offsets[most] = {0, span, 2 * span, 3 * span};
        valid -= (windows - 1) * span;
        for (int r = 0; r < count; ++r)
            combine_windows<lanes, largest, false>(from + r * from_stride, offsets, windows,
                                                   lines + r * lines_stride, valid);
        from = lines;
        from_stride = lines_stride;
        span *= windows;
    }
    // The last window starts at mask_width - span, overlapping the one before it.
    const int windows = (mask_width + span - 1) / span;
    int offsets[most] = {0, span, 2 * span, 3 * span};
    offsets[windows - 1] = mask_width - span;
    for (int r = 0; r < count; ++r)
        combine_windows<lanes, largest, true>(from + r * from_stride, offsets, windows, row_at(out, out_step, r),
                                              strip);
}

// --- both extremes of the same samples ---------------------------------------------------
// The blocks down the columns, both extremes from one load of each sample, two lane
// blocks of columns at a time down a block of rows, so that the running suffixes and
// prefixes stay in registers; the scratch then holds only the column extremes of the
// block's rows. Along the rows, masks 13 to 16 wide take a loop made for them.

// Scratch rows start on cache lines and leave room for a lane block after the columns.
template <class lanes>
int max_min_stride(int columns)
{
    return (columns + lanes::width + 15) / 16 * 16;
}

// Widest strip whose scratch fits, 0 when none does with a lane block of columns. Wide
// strips keep the runs along the plane's rows long, which the memory serves best.
template <class lanes>
int max_min_strip_width(int width, int mask_width, int mask_height)
{
    constexpr int n = lanes::width;
    const int columns = rank_scratch_floats / (2 * mask_height) / 16 * 16 - n;
    int strip = columns - (mask_width - 1);
    if (strip > n)
        strip = round_down_to_lanes<lanes>(strip);
    if (strip > width)
        strip = width;
    return strip >= 1 && strip + mask_width - 1 >= n ? strip : 0;
}

// Input rows 0 .. m + count - 2 at the `blocks` lane blocks from column x on; rows i <
// count of `high` and `low` get the extremes of input rows i .. i + m - 1: the suffix of
// the block from row i on, joined with the prefix of the next block up to row m + i - 1.
template <class lanes, int blocks>
void max_min_down(const float* src, int src_step, int x, int m, int count, float* high, float* low, int stride)
{
    using up = extreme<lanes, true>;
    using down = extreme<lanes, false>;
    using f32 = typename lanes::f32;
    constexpr int n = lanes::width;
    f32 hi[blocks], lo[blocks];
    auto take = [&](int r, bool first) {
        const float* in = row_at(src, src_step, r) + x;
        for (int b = 0; b < blocks; ++b) {
            const f32 v = lanes::load(in + b * n);
            hi[b] = up::of(v, first ? up::neutral() : hi[b]);
            lo[b] = down::of(v, first ? down::neutral() : lo[b]);
        }
    };
    auto keep = [&](int i) {
        for (int b = 0; b < blocks; ++b) {
            lanes::store(high + i * stride + x + b * n, hi[b]);
            lanes::store(low + i * stride + x + b * n, lo[b]);
        }
    };
    auto join = [&](int i) {
        for (int b = 0; b < blocks; ++b) {
            float* const h = high + i * stride + x + b * n;
            float* const l = low + i * stride + x + b * n;
            lanes::store(h, up::of(lanes::load(h), hi[b]));
            lanes::store(l, down::of(lanes::load(l), lo[b]));
        }
    };
    take(m - 1, true);
    keep(m - 1);
    for (int i = m - 2; i >= 0; --i) {
        take(i, false);
        keep(i);
    }
    for (int i = 1; i < count; ++i) {
        take(m + i - 1, i == 1);
        join(i);
    }
}

// The lane blocks that start 0 to 7 samples after p. Each is a load by default: along the
// rows these loads, half of them across cache lines, bound the loop.
template <class lanes, bool eight_lanes = lanes::width == 8>
class row_samples {
public:
    explicit row_samples(const float* p) : p_(p) {}
    template <int k>
    typename lanes::f32 from() const
    {
        return lanes::load(p_ + k);
    }

private:
    const float* p_;
};

// With eight lanes, the blocks 1 to 3 come from the blocks at 0 and 4.
template <class lanes>
class row_samples<lanes, true> {
public:
    explicit row_samples(const float* p) : p_(p), at_0_(lanes::load(p)), at_4_(lanes::load(p + 4)) {}
    template <int k>
    typename lanes::f32 from() const
    {
        if constexpr (k == 0)
            return at_0_;
        else if constexpr (k < 4)
            return lanes::template between<k>(at_0_, at_4_);
        else if constexpr (k == 4)
            return at_4_;
        else
            return lanes::load(p_ + k);
    }

private:
    const float* p_;
    typename lanes::f32 at_0_, at_4_;
};

// e joined with the blocks first, first + 1, ... of `at`, one for each k.
template <class join, int first, class samples, class f32, int... k>
f32 joined(const samples& at, f32 e, std::integer_sequence<int, k...>)
{
    ((e = join::of(at.template from<first + k>(), e)), ...);
    return e;
}

// Along the rows of a block for a mask 13 to 16 wide, in one pass: out(x) joins the window
// of eight at x with the window of the mask's other `tail` = mask_width - 8 samples at
// x + 8. That window, widened to eight, is the one at x + 8 that serves again `lag` lane
// blocks later, so each lane block takes eight loads per extreme and no rows stored in
// between. `high` and `low` hold `count` rows of strip + mask_width - 1 column extremes (and
// room for a lane block after them), `stride` floats apart.
template <class lanes, int tail>
void max_min_along_by_eights(const float* high, const float* low, int stride, int count, int strip,
                             float* max_dst, int max_step, float* min_dst, int min_step)
{
    using up = extreme<lanes, true>;
    using down = extreme<lanes, false>;
    using f32 = typename lanes::f32;
    constexpr int n = lanes::width;
    constexpr int lag = 8 / n;
    // The windows of `tail` and of eight samples from p.
    auto windows = [](auto op, const float* p, f32& part, f32& eight) {
        using join = decltype(op);
        const row_samples<lanes> at(p);
        part = joined<join, 1>(at, at.template from<0>(), std::make_integer_sequence<int, tail - 1>());
        eight = joined<join, tail>(at, part, std::make_integer_sequence<int, 8 - tail>());
    };
    for (int r = 0; r < count; ++r) {
        const float* const h = high + r * stride;
        const float* const l = low + r * stride;
        float* const h_out = row_at(max_dst, max_step, r);
        float* const l_out = row_at(min_dst, min_step, r);
        f32 h_later[lag], l_later[lag], h_part, l_part;
        for (int k = 0; k < lag; ++k) {
            windows(up(), h + k * n, h_part, h_later[k]);
            windows(down(), l + k * n, l_part, l_later[k]);
        }
        for (int i = 0; i < strip; i += n) {
            f32 h8, l8;
            windows(up(), h + i + 8, h_part, h8);
            windows(down(), l + i + 8, l_part, l8);
            const f32 h_max = up::of(h_later[0], h_part);
            const f32 l_min = down::of(l_later[0], l_part);
            for (int k = 0; k + 1 < lag; ++k) {
                h_later[k] = h_later[k + 1];
                l_later[k] = l_later[k + 1];
            }
            h_later[lag - 1] = h8;
            l_later[lag - 1] = l8;
            if (i + n <= strip) {
                lanes::store(h_out + i, h_max);
                lanes::store(l_out + i, l_min);
            } else {
                float rest[n];
                lanes::store(rest, h_max);
                std::memcpy(h_out + i, rest, sizeof(float) * (strip - i));
                lanes::store(rest, l_min);
                std::memcpy(l_out + i, rest, sizeof(float) * (strip - i));
            }
        }
    }
}

template <class lanes>
void max_min_along_by_eights(const float* high, const float* low, int stride, int count, int strip, int mask_width,
                             float* max_dst, int max_step, float* min_dst, int min_step)
{
    switch (mask_width - 8) {
    case 5: return max_min_along_by_eights<lanes, 5>(high, low, stride, count, strip, max_dst, max_step, min_dst, min_step);
    case 6: return max_min_along_by_eights<lanes, 6>(high, low, stride, count, strip, max_dst, max_step, min_dst, min_step);
    case 7: return max_min_along_by_eights<lanes, 7>(high, low, stride, count, strip, max_dst, max_step, min_dst, min_step);
    default: return max_min_along_by_eights<lanes, 8>(high, low, stride, count, strip, max_dst, max_step, min_dst, min_step);
    }
}

template <class lanes>
void max_min_strip(const float* src, int src_step, float* max_dst, int max_step, float* min_dst, int min_step,
                   int strip, int height, int mask_width, int mask_height, float* scratch)
{
    constexpr int n = lanes::width;
    const int columns = strip + mask_width - 1;
    // The rows of the two extremes alternate: two planes a multiple of 4 KB apart would
    // make loads of one wait for stores to the other.
    const int stride = 2 * max_min_stride<lanes>(columns);
    const int m = mask_height;
    float* const high = scratch;
    float* const low = scratch + stride / 2;
    for (int block = 0; block < height; block += m) {
        const int count = height - block < m ? height - block : m;
        const float* rows = row_at(src, src_step, block);
        int x = 0;
        for (; x + 2 * n <= columns; x += 2 * n)
            max_min_down<lanes, 2>(rows, src_step, x, m, count, high, low, stride);
        for (; x < columns; x += n)
            max_min_down<lanes, 1>(rows, src_step, x < columns - n ? x : columns - n, m, count, high, low, stride);
        float* const max_rows = row_at(max_dst, max_step, block);
        float* const min_rows = row_at(min_dst, min_step, block);
        if (mask_width >= 13 && mask_width <= 16) {
            max_min_along_by_eights<lanes>(high, low, stride, count, strip, mask_width, max_rows, max_step, min_rows,
                                           min_step);
        } else {
            reduce_rows_along<lanes, true>(high, stride, high, stride, count, strip, mask_width, max_rows, max_step);
            reduce_rows_along<lanes, false>(low, stride, low, stride, count, strip, mask_width, min_rows, min_step);
        }
    }
}

// A mask too large for the scratch, or a plane and mask narrower than a lane block, go
// to the plain form.
template <class lanes>
void max_min_filter_lanes(const float* src, int src_step, float* max_dst, int max_step, float* min_dst,
                          int min_step, int width, int height, int mask_width, int mask_height, int anchor_x,
                          int anchor_y)
{
    constexpr int n = lanes::width;
    const int widest = max_min_strip_width<lanes>(width, mask_width, mask_height);
    if (widest == 0) {
        plain::max_min_filter(src, src_step, max_dst, max_step, min_dst, min_step, width, height, mask_width,
                              mask_height, anchor_x, anchor_y);
        return;
    }
    // Strips of equal width, the last moved left to end at the plane's edge.
    const int strips = (width + widest - 1) / widest;
    int strip = (width + strips - 1) / strips;
    if (strip > n)
        strip = (strip + n - 1) / n * n;
    if (strip > widest || strip + mask_width - 1 < n)
        strip = widest;
    const working_memory memory(max_min_filter_scratch_bytes);
    if (!memory.get())
        return;
    float* const scratch = static_cast<float*>(memory.get());
    // Only the rows in use are cleared: beyond its columns a row is read, though never
    // for an output, and should hold numbers.
    std::memset(scratch, 0, sizeof(float) * mask_height * 2 * max_min_stride<lanes>(strip + mask_width - 1));
    const float* origin = row_at(src, src_step, -anchor_y) - anchor_x;
    for (int x = 0; x < width; x += strip) {
        const int at = x < width - strip ? x : width - strip;
        max_min_strip<lanes>(origin + at, src_step, max_dst + at, max_step, min_dst + at, min_step, strip, height,
                             mask_width, mask_height, scratch);
    }
}

}  // namespace
}  // namespace kit
