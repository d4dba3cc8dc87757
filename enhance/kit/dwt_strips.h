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
// Floats per work row: the k + 1 even or odd vertical results of a strip of k band columns,
// rounded up to 64 bytes.
constexpr int dwt_work_row = (dwt_strip_columns + 1 + 15) / 16 * 16;
constexpr int dwt_work_rows = 4;

// The vertical results of a forward strip, kept apart by the parity of their source column so
// that the pass along the rows reads each filter tap's operands contiguously.
template <typename T>
struct dwt_phases {
    T* even;
    T* odd;
};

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
    // The vertical results at the strip's source columns 2m (even) and 2m + 1 (odd) for
    // m < pairs, from the source rows 2y + 2, 2y + 1, 2y and 2y - 1.
    static void forward_vertical(const float* const r[4], int pairs, const dwt_state& s, dwt_phases<float> vl,
                                 dwt_phases<float> vh)
    {
        for (int m = 0; m < pairs; ++m) {
            const int e = 2 * m, o = 2 * m + 1;
            vl.even[m] = dwt_analyse(s.low, r[0][e], r[1][e], r[2][e], r[3][e]);
            vh.even[m] = dwt_analyse(s.high, r[0][e], r[1][e], r[2][e], r[3][e]);
            vl.odd[m] = dwt_analyse(s.low, r[0][o], r[1][o], r[2][o], r[3][o]);
            vh.odd[m] = dwt_analyse(s.high, r[0][o], r[1][o], r[2][o], r[3][o]);
        }
    }

    // Band outputs i < count. The strip's source column 0 is 2 c0 - 1, so output i reads the
    // vertical results at columns 2i to 2i + 3: even[i], odd[i], even[i + 1], odd[i + 1].
    static void forward_horizontal(dwt_phases<const float> vl, dwt_phases<const float> vh, int count,
                                   const dwt_state& s, float* ll, float* hl, float* lh, float* hh)
    {
        for (int i = 0; i < count; ++i) {
            ll[i] = dwt_analyse(s.low, vl.odd[i + 1], vl.even[i + 1], vl.odd[i], vl.even[i]);
            lh[i] = dwt_analyse(s.high, vl.odd[i + 1], vl.even[i + 1], vl.odd[i], vl.even[i]);
            hl[i] = dwt_analyse(s.low, vh.odd[i + 1], vh.even[i + 1], vh.odd[i], vh.even[i]);
            hh[i] = dwt_analyse(s.high, vh.odd[i + 1], vh.even[i + 1], vh.odd[i], vh.even[i]);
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
    float* const work = reinterpret_cast<float*>(buffer);
    const dwt_phases<float> vl{work, work + dwt_work_row}, vh{work + 2 * dwt_work_row, work + 3 * dwt_work_row};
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
            Rows::forward_vertical(strip, k + 1, s, vl, vh);
            Rows::forward_horizontal({vl.even, vl.odd}, {vh.even, vh.odd}, k, s, out_ll + c0, out_hl + c0,
                                     out_lh + c0, out_hh + c0);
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
