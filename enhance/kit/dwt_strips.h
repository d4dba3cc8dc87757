// The strip loop that every form of the one-level transforms shares, and the scalar rows
// that are the plain form and every vector form's tail. A form supplies four row kernels
// (see dwt_scalar_rows); the loop hands them strips of at most dwt_strip_columns band
// columns, so the work rows stay in the first-level cache.
//
// Everything here has internal linkage on purpose: each form's file compiles its own copy
// with its own instruction set, and the linker can never let one copy stand in for another.
#pragma once

#include "kit/dwt.h"
#include "kit/rows.h"

namespace kit {
namespace {

constexpr int dwt_strip_columns = 256;
// Floats per work row: the 2 k + 2 vertical results of a forward strip of k band columns,
// rounded up to 64 bytes.
constexpr int dwt_work_row = (2 * dwt_strip_columns + 2 + 15) / 16 * 16;
constexpr int dwt_work_rows = 4;

// One forward output: tap 0 meets the sample after the next one, tap 3 the one before.
inline float dwt_analyse(const float* f, float after_next, float next, float at, float before)
{
    return ((f[0] * after_next + f[1] * next) + f[2] * at) + f[3] * before;
}

// One inverse output of phase t (0 even, 1 odd) from a low-filtered band l and a
// high-filtered band h, each at the next and the current position.
inline float dwt_synthesise(const dwt_state& s, int t, float l_next, float l, float h_next, float h)
{
    return (s.low[t] * l_next + s.low[t + 2] * l) + (s.high[t] * h_next + s.high[t + 2] * h);
}

struct dwt_scalar_rows {
    // vl[t], vh[t] for t < count from the source rows 2y + 2, 2y + 1, 2y and 2y - 1.
    static void forward_vertical(const float* const r[4], int count, const dwt_state& s, float* vl, float* vh)
    {
        for (int t = 0; t < count; ++t) {
            vl[t] = dwt_analyse(s.low, r[0][t], r[1][t], r[2][t], r[3][t]);
            vh[t] = dwt_analyse(s.high, r[0][t], r[1][t], r[2][t], r[3][t]);
        }
    }

    // Band outputs i < count. v[0] is the strip's source column 2 c0 - 1, so output i
    // reads v[2i] to v[2i + 3].
    static void forward_horizontal(const float* vl, const float* vh, int count, const dwt_state& s, float* ll,
                                   float* hl, float* lh, float* hh)
    {
        for (int i = 0; i < count; ++i) {
            const float* l = vl + 2 * i;
            const float* h = vh + 2 * i;
            ll[i] = dwt_analyse(s.low, l[3], l[2], l[1], l[0]);
            lh[i] = dwt_analyse(s.high, l[3], l[2], l[1], l[0]);
            hl[i] = dwt_analyse(s.low, h[3], h[2], h[1], h[0]);
            hh[i] = dwt_analyse(s.high, h[3], h[2], h[1], h[0]);
        }
    }

    // The even and odd output rows of band l (low vertical filter) and band h (high), from
    // their rows y + 1 and y, for t < count.
    static void inverse_vertical(const float* l_next, const float* l, const float* h_next, const float* h, int count,
                                 const dwt_state& s, float* even, float* odd)
    {
        for (int t = 0; t < count; ++t) {
            even[t] = dwt_synthesise(s, 0, l_next[t], l[t], h_next[t], h[t]);
            odd[t] = dwt_synthesise(s, 1, l_next[t], l[t], h_next[t], h[t]);
        }
    }

    // out[2i] and out[2i + 1] for i < count from tl[i], tl[i + 1], th[i] and th[i + 1].
    static void inverse_horizontal(const float* tl, const float* th, int count, const dwt_state& s, float* out)
    {
        for (int i = 0; i < count; ++i) {
            out[2 * i] = dwt_synthesise(s, 0, tl[i + 1], tl[i], th[i + 1], th[i]);
            out[2 * i + 1] = dwt_synthesise(s, 1, tl[i + 1], tl[i], th[i + 1], th[i]);
        }
    }
};

inline int dwt_strip_width(int width, int c0)
{
    return width - c0 < dwt_strip_columns ? width - c0 : dwt_strip_columns;
}

template <typename Rows>
void dwt_forward_strips(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                        int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& s,
                        unsigned char* buffer)
{
    float* const vl = reinterpret_cast<float*>(buffer);
    float* const vh = vl + dwt_work_row;
    for (int y = 0; y < height; ++y) {
        const float* const rows[4] = {row(src, src_step, 2 * y + 2), row(src, src_step, 2 * y + 1),
                                      row(src, src_step, 2 * y), row(src, src_step, 2 * y - 1)};
        float* const out_ll = row(ll, ll_step, y);
        float* const out_hl = row(hl, hl_step, y);
        float* const out_lh = row(lh, lh_step, y);
        float* const out_hh = row(hh, hh_step, y);
        for (int c0 = 0; c0 < width; c0 += dwt_strip_columns) {
            const int k = dwt_strip_width(width, c0);
            const int x0 = 2 * c0 - 1;
            const float* const strip[4] = {rows[0] + x0, rows[1] + x0, rows[2] + x0, rows[3] + x0};
            Rows::forward_vertical(strip, 2 * k + 2, s, vl, vh);
            Rows::forward_horizontal(vl, vh, k, s, out_ll + c0, out_hl + c0, out_lh + c0, out_hh + c0);
        }
    }
}

template <typename Rows>
void dwt_inverse_strips(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                        const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                        const dwt_state& s, unsigned char* buffer)
{
    float* const tl_even = reinterpret_cast<float*>(buffer);
    float* const tl_odd = tl_even + dwt_work_row;
    float* const th_even = tl_odd + dwt_work_row;
    float* const th_odd = th_even + dwt_work_row;
    for (int y = 0; y < height; ++y) {
        const float* const ll0 = row(ll, ll_step, y);
        const float* const ll1 = row(ll, ll_step, y + 1);
        const float* const hl0 = row(hl, hl_step, y);
        const float* const hl1 = row(hl, hl_step, y + 1);
        const float* const lh0 = row(lh, lh_step, y);
        const float* const lh1 = row(lh, lh_step, y + 1);
        const float* const hh0 = row(hh, hh_step, y);
        const float* const hh1 = row(hh, hh_step, y + 1);
        float* const out_even = row(dst, dst_step, 2 * y);
        float* const out_odd = row(dst, dst_step, 2 * y + 1);
        for (int c0 = 0; c0 < width; c0 += dwt_strip_columns) {
            const int k = dwt_strip_width(width, c0);
            Rows::inverse_vertical(ll1 + c0, ll0 + c0, hl1 + c0, hl0 + c0, k + 1, s, tl_even, tl_odd);
            Rows::inverse_vertical(lh1 + c0, lh0 + c0, hh1 + c0, hh0 + c0, k + 1, s, th_even, th_odd);
            Rows::inverse_horizontal(tl_even, th_even, k, s, out_even + 2 * c0);
            Rows::inverse_horizontal(tl_odd, th_odd, k, s, out_odd + 2 * c0);
        }
    }
}

}  // namespace
}  // namespace kit
