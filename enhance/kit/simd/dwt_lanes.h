// The vector rows of the one-level transforms, written once over a lane type (lanes_sse2.h,
// lanes_avx2.h): every lane evaluates the plain form's sums in the plain form's order, rows
// shorter than one vector go to the scalar rows, and longer ones end with a vector that
// overlaps the one before, so all forms agree bit for bit.
#pragma once

#include "dwt_strips.h"

#include "kit/dwt.h"

namespace kit {
namespace {

// Calls block(i) at i = 0, width, 2 width, ... and last at count - width, so that whole vectors
// cover every position below count (at least width): where the last block overlaps the one
// before, the same positions are computed again by the same operations.
template <class L, class Block>
void dwt_cover(int count, Block block)
{
    for (int i = 0; i + L::width < count; i += L::width)
        block(i);
    block(count - L::width);
}

template <class L>
struct dwt_vector_rows {
    using f32 = typename L::f32;

    struct taps {
        explicit taps(const float* f) : t{L::all(f[0]), L::all(f[1]), L::all(f[2]), L::all(f[3])} {}
        f32 t[4];
    };

    static f32 analyse(const taps& f, f32 after_next, f32 next, f32 at, f32 before)
    {
        const f32 sum = L::add(L::mul(f.t[0], after_next), L::mul(f.t[1], next));
        return L::add(L::add(sum, L::mul(f.t[2], at)), L::mul(f.t[3], before));
    }

    // What band outputs i to i + width - 1 read of one filter's vertical results, tap 0 first.
    struct reads {
        reads(dwt_phases<const float> v, int i)
            : odd_next(L::load(v.odd + i + 1)), even_next(L::load(v.even + i + 1)), odd(L::load(v.odd + i)),
              even(L::load(v.even + i))
        {
        }
        f32 odd_next, even_next, odd, even;
    };

    static f32 analyse(const taps& f, const reads& v) { return analyse(f, v.odd_next, v.even_next, v.odd, v.even); }

    static f32 synthesise(const taps& lo, const taps& hi, int t, f32 l_next, f32 l, f32 h_next, f32 h)
    {
        return L::add(L::add(L::mul(lo.t[t], l_next), L::mul(lo.t[t + 2], l)),
                      L::add(L::mul(hi.t[t], h_next), L::mul(hi.t[t + 2], h)));
    }

    // One vector of source pairs at a time, its two halves one after the other (so that
    // 32-bit code keeps the operands in registers); each filter's results are split into the
    // even and the odd columns, so that the pass along the rows needs no shuffles.
    static void forward_vertical(const float* const r[4], int pairs, const dwt_state& s, dwt_phases<float> vl,
                                 dwt_phases<float> vh)
    {
        if (pairs < L::width)
            return dwt_scalar_rows::forward_vertical(r, pairs, s, vl, vh);
        const taps lo(s.low), hi(s.high);
        dwt_cover<L>(pairs, [&](int m) {
            f32 l[2], h[2];
            for (int half = 0; half < 2; ++half) {
                f32 v[4];
                for (int j = 0; j < 4; ++j)
                    v[j] = L::load(r[j] + 2 * m + L::width * half);
                l[half] = analyse(lo, v[0], v[1], v[2], v[3]);
                h[half] = analyse(hi, v[0], v[1], v[2], v[3]);
            }
            L::store(vl.even + m, L::evens(l[0], l[1]));
            L::store(vl.odd + m, L::odds(l[0], l[1]));
            L::store(vh.even + m, L::evens(h[0], h[1]));
            L::store(vh.odd + m, L::odds(h[0], h[1]));
        });
    }

    static void forward_horizontal(dwt_phases<const float> vl, dwt_phases<const float> vh, int count,
                                   const dwt_state& s, float* ll, float* hl, float* lh, float* hh)
    {
        if (count < L::width)
            return dwt_scalar_rows::forward_horizontal(vl, vh, count, s, ll, hl, lh, hh);
        const taps lo(s.low), hi(s.high);
        dwt_cover<L>(count, [&](int i) {
            const reads l(vl, i);
            L::store(ll + i, analyse(lo, l));
            L::store(lh + i, analyse(hi, l));
            const reads h(vh, i);
            L::store(hl + i, analyse(lo, h));
            L::store(hh + i, analyse(hi, h));
        });
    }

    static void inverse_vertical(const float* l_next, const float* l, const float* h_next, const float* h, int count,
                                 const dwt_state& s, float* even, float* odd)
    {
        if (count < L::width)
            return dwt_scalar_rows::inverse_vertical(l_next, l, h_next, h, count, s, even, odd);
        const taps lo(s.low), hi(s.high);
        dwt_cover<L>(count, [&](int t) {
            const f32 a = L::load(l_next + t), b = L::load(l + t);
            const f32 c = L::load(h_next + t), d = L::load(h + t);
            L::store(even + t, synthesise(lo, hi, 0, a, b, c, d));
            L::store(odd + t, synthesise(lo, hi, 1, a, b, c, d));
        });
    }

    static void inverse_horizontal(const float* tl, const float* th, int count, const dwt_state& s, float* out)
    {
        if (count < L::width)
            return dwt_scalar_rows::inverse_horizontal(tl, th, count, s, out);
        const taps lo(s.low), hi(s.high);
        dwt_cover<L>(count, [&](int i) {
            const f32 l_next = L::load(tl + i + 1), l = L::load(tl + i);
            const f32 h_next = L::load(th + i + 1), h = L::load(th + i);
            L::store_interleaved(out + 2 * i, synthesise(lo, hi, 0, l_next, l, h_next, h),
                                 synthesise(lo, hi, 1, l_next, l, h_next, h));
        });
    }
};

template <class L>
void dwt_forward_lanes(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                       int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                       unsigned char* buffer)
{
    dwt_forward_strips<dwt_vector_rows<L>>(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width,
                                           height, state, buffer);
}

template <class L>
void dwt_inverse_lanes(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                       const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                       const dwt_state& state, unsigned char* buffer)
{
    dwt_inverse_strips<dwt_vector_rows<L>>(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst,
                                           dst_step, state, buffer);
}

}  // namespace
}  // namespace kit
