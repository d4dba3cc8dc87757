// The vector rows of the one-level transforms, written once over a lane type (lanes_sse2.h,
// lanes_avx2.h): every lane evaluates the plain form's sums in the plain form's order, and
// the tail of each row goes to the scalar rows, so all forms agree bit for bit.
#pragma once

#include "dwt_strips.h"

#include "kit/dwt.h"

namespace kit {
namespace {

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

    // Outputs i to i + width - 1 read v[2i + 3 - j] at tap j.
    static f32 analyse_pairs(const taps& f, const float* v)
    {
        return analyse(f, L::odds(v + 2), L::evens(v + 2), L::odds(v), L::evens(v));
    }

    static f32 synthesise(const taps& lo, const taps& hi, int t, f32 l_next, f32 l, f32 h_next, f32 h)
    {
        return L::add(L::add(L::mul(lo.t[t], l_next), L::mul(lo.t[t + 2], l)),
                      L::add(L::mul(hi.t[t], h_next), L::mul(hi.t[t + 2], h)));
    }

    static void forward_vertical(const float* const r[4], int count, const dwt_state& s, float* vl, float* vh)
    {
        const taps lo(s.low), hi(s.high);
        int t = 0;
        for (; t + L::width <= count; t += L::width) {
            const f32 a = L::load(r[0] + t), b = L::load(r[1] + t);
            const f32 c = L::load(r[2] + t), d = L::load(r[3] + t);
            L::store(vl + t, analyse(lo, a, b, c, d));
            L::store(vh + t, analyse(hi, a, b, c, d));
        }
        const float* const rest[4] = {r[0] + t, r[1] + t, r[2] + t, r[3] + t};
        dwt_scalar_rows::forward_vertical(rest, count - t, s, vl + t, vh + t);
    }

    static void forward_horizontal(const float* vl, const float* vh, int count, const dwt_state& s, float* ll,
                                   float* hl, float* lh, float* hh)
    {
        const taps lo(s.low), hi(s.high);
        int i = 0;
        for (; i + L::width <= count; i += L::width) {
            L::store(ll + i, analyse_pairs(lo, vl + 2 * i));
            L::store(lh + i, analyse_pairs(hi, vl + 2 * i));
            L::store(hl + i, analyse_pairs(lo, vh + 2 * i));
            L::store(hh + i, analyse_pairs(hi, vh + 2 * i));
        }
        dwt_scalar_rows::forward_horizontal(vl + 2 * i, vh + 2 * i, count - i, s, ll + i, hl + i, lh + i, hh + i);
    }

    static void inverse_vertical(const float* l_next, const float* l, const float* h_next, const float* h, int count,
                                 const dwt_state& s, float* even, float* odd)
    {
        const taps lo(s.low), hi(s.high);
        int t = 0;
        for (; t + L::width <= count; t += L::width) {
            const f32 a = L::load(l_next + t), b = L::load(l + t);
            const f32 c = L::load(h_next + t), d = L::load(h + t);
            L::store(even + t, synthesise(lo, hi, 0, a, b, c, d));
            L::store(odd + t, synthesise(lo, hi, 1, a, b, c, d));
        }
        dwt_scalar_rows::inverse_vertical(l_next + t, l + t, h_next + t, h + t, count - t, s, even + t, odd + t);
    }

    static void inverse_horizontal(const float* tl, const float* th, int count, const dwt_state& s, float* out)
    {
        const taps lo(s.low), hi(s.high);
        int i = 0;
        for (; i + L::width <= count; i += L::width) {
            const f32 l_next = L::load(tl + i + 1), l = L::load(tl + i);
            const f32 h_next = L::load(th + i + 1), h = L::load(th + i);
            L::store_interleaved(out + 2 * i, synthesise(lo, hi, 0, l_next, l, h_next, h),
                                 synthesise(lo, hi, 1, l_next, l, h_next, h));
        }
        dwt_scalar_rows::inverse_horizontal(tl + i, th + i, count - i, s, out + 2 * i);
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
