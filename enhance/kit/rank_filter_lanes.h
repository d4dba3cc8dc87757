// Rectangular maximum and minimum filters over a lane type, in strips of output columns:
// down the columns by van Herk / Gil-Werman blocks (about three operations per sample
// whatever the mask height), then along each row by doubling windows (log2 of the mask
// width operations per sample). Maximum and minimum of samples that are not NaN do not
// depend on the order in which they are taken, and a NaN sample is dropped as it is read,
// so the result is the plain form's.
#pragma once

#include "row_map.h"

namespace kit {
namespace {

// Floats of scratch on the stack for one strip: the suffix rows of a block, the running
// prefix row and the row being reduced along.
constexpr int rank_scratch_floats = 16384;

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

    // out[i] = of(a[i], b[i]) for i < count; the rest of a row goes lane by lane through
    // a padded copy.
    static void rows(const float* a, const float* b, float* out, int count)
    {
        constexpr int n = lanes::width;
        int i = 0;
        for (; i + n <= count; i += n)
            lanes::store(out + i, of(lanes::load(a + i), lanes::load(b + i)));
        if (i < count) {
            float ta[n] = {}, tb[n] = {}, to[n];
            std::memcpy(ta, a + i, sizeof(float) * (count - i));
            std::memcpy(tb, b + i, sizeof(float) * (count - i));
            lanes::store(to, of(lanes::load(ta), lanes::load(tb)));
            std::memcpy(out + i, to, sizeof(float) * (count - i));
        }
    }

    // prefix = of(samples, prefix), then line = of(suffix, prefix), in one pass.
    static void grow_and_join(const float* samples, float* prefix, const float* suffix, float* line, int count)
    {
        constexpr int n = lanes::width;
        int i = 0;
        for (; i + n <= count; i += n) {
            const f32 p = of(lanes::load(samples + i), lanes::load(prefix + i));
            lanes::store(prefix + i, p);
            lanes::store(line + i, of(lanes::load(suffix + i), p));
        }
        if (i < count) {
            rows(samples + i, prefix + i, prefix + i, count - i);
            rows(suffix + i, prefix + i, line + i, count - i);
        }
    }

    // A row of samples as partial extremes: a NaN becomes the neutral value.
    static void first_rows(const float* samples, float* out, int count)
    {
        constexpr int n = lanes::width;
        int i = 0;
        for (; i + n <= count; i += n)
            lanes::store(out + i, of(lanes::load(samples + i), neutral()));
        if (i < count) {
            float ta[n] = {}, to[n];
            std::memcpy(ta, samples + i, sizeof(float) * (count - i));
            lanes::store(to, of(lanes::load(ta), neutral()));
            std::memcpy(out + i, to, sizeof(float) * (count - i));
        }
    }
};

template <class lanes>
constexpr int round_down_to_lanes(int v)
{
    return v - v % lanes::width;
}

// Widest strip whose scratch fits, 0 when not even one column does.
template <class lanes>
int rank_strip_width(int width, int mask_width, int mask_height)
{
    const int columns = (rank_scratch_floats - 2 * lanes::width) / (mask_height + 2) / 16 * 16 - (mask_width - 1);
    if (columns < 1)
        return 0;
    const int strip = columns < lanes::width ? columns : round_down_to_lanes<lanes>(columns);
    return strip < width ? strip : width;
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
    auto block = [&](int i) {
        auto e = lanes::load(from + i + offsets[0]);
        for (int w = 1; w < windows; ++w)
            e = op::of(lanes::load(from + i + offsets[w]), e);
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

// Along the row: `columns` holds strip + mask_width - 1 column extremes (and room for a
// lane block after them); out[i] = extreme of columns[i .. i + mask_width - 1]. Each pass
// joins up to four windows of `span` samples, so a mask of up to 16 takes two passes, the
// first into `line`, and one of up to 4 takes one.
template <class lanes, bool largest>
void reduce_along(const float* columns, float* line, int strip, int mask_width, float* out)
{
    constexpr int most = 4;
    int span = 1;
    int valid = strip + mask_width - 1;
    const float* from = columns;
    while ((mask_width + span - 1) / span > most) {
        const int windows = mask_width / span < most ? mask_width / span : most;
        const int offsets[most] = {0, span, 2 * span, 3 * span};
        valid -= (windows - 1) * span;
        combine_windows<lanes, largest, false>(from, offsets, windows, line, valid);
        from = line;
        span *= windows;
    }
    // The last window starts at mask_width - span, overlapping the one before it.
    const int windows = (mask_width + span - 1) / span;
    int offsets[most] = {0, span, 2 * span, 3 * span};
    offsets[windows - 1] = mask_width - span;
    combine_windows<lanes, largest, true>(from, offsets, windows, out, strip);
}

template <class lanes, bool largest>
void rank_strip(const float* src, int src_step, float* dst, int dst_step, int strip, int height, int mask_width,
                int mask_height, float* scratch)
{
    using op = extreme<lanes, largest>;
    const int columns = strip + mask_width - 1;
    // Scratch rows start on cache lines, so that no store is split.
    const int stride = (columns + 15) / 16 * 16;
    float* const suffix = scratch;
    float* const prefix = suffix + mask_height * stride;
    float* const line = prefix + stride;
    auto input = [&](int r) { return row_at(src, src_step, r); };
    auto suffix_row = [&](int i) { return suffix + i * stride; };
    const int m = mask_height;

    // Output row y = k*m + i takes input rows y .. y + m - 1: the suffix of block k from
    // row i on and the prefix of block k + 1 up to row i - 1.
    for (int block = 0; block < height; block += m) {
        op::first_rows(input(block + m - 1), suffix_row(m - 1), columns);
        for (int i = m - 2; i >= 0; --i)
            op::rows(input(block + i), suffix_row(i + 1), suffix_row(i), columns);
        for (int i = 0; i < m && block + i < height; ++i) {
            if (i == 0) {
                reduce_along<lanes, largest>(suffix_row(0), line, strip, mask_width, row_at(dst, dst_step, block));
                continue;
            }
            if (i == 1) {
                op::first_rows(input(block + m), prefix, columns);
                op::rows(suffix_row(i), prefix, line, columns);
            } else {
                op::grow_and_join(input(block + m + i - 1), prefix, suffix_row(i), line, columns);
            }
            reduce_along<lanes, largest>(line, line, strip, mask_width, row_at(dst, dst_step, block + i));
        }
    }
}

// Returns false, writing nothing, when the mask is too large for the scratch.
template <class lanes, bool largest>
bool rank_filter_lanes(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                       int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    const int widest = rank_strip_width<lanes>(width, mask_width, mask_height);
    if (widest == 0)
        return false;
    alignas(64) float scratch[rank_scratch_floats] = {};
    const float* origin = row_at(src, src_step, -anchor_y) - anchor_x;
    for (int x = 0; x < width; x += widest) {
        const int strip = width - x < widest ? width - x : widest;
        rank_strip<lanes, largest>(origin + x, src_step, dst + x, dst_step, strip, height, mask_width, mask_height,
                                   scratch);
    }
    return true;
}

}  // namespace
}  // namespace kit
