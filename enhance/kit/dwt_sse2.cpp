// SSE2 forms of the one-level transforms: four outputs per step, each lane evaluating the
// plain form's sums in the plain form's order; tails go to the scalar rows.
#include "dwt.h"

#include "dwt_strips.h"

#include <emmintrin.h>

namespace kit {
namespace {

struct taps4 {
    explicit taps4(const float* f) : t{_mm_set1_ps(f[0]), _mm_set1_ps(f[1]), _mm_set1_ps(f[2]), _mm_set1_ps(f[3])} {}
    __m128 t[4];
};

inline __m128 analyse4(const taps4& f, __m128 after_next, __m128 next, __m128 at, __m128 before)
{
    const __m128 sum = _mm_add_ps(_mm_mul_ps(f.t[0], after_next), _mm_mul_ps(f.t[1], next));
    return _mm_add_ps(_mm_add_ps(sum, _mm_mul_ps(f.t[2], at)), _mm_mul_ps(f.t[3], before));
}

inline __m128 synthesise4(const taps4& lo, const taps4& hi, int t, __m128 l_next, __m128 l, __m128 h_next, __m128 h)
{
    return _mm_add_ps(_mm_add_ps(_mm_mul_ps(lo.t[t], l_next), _mm_mul_ps(lo.t[t + 2], l)),
                      _mm_add_ps(_mm_mul_ps(hi.t[t], h_next), _mm_mul_ps(hi.t[t + 2], h)));
}

// The four samples that outputs i to i + 3 read at each tap: v[2i + 3 - j] for tap j.
struct phases4 {
    explicit phases4(const float* v)
    {
        const __m128 a = _mm_loadu_ps(v), b = _mm_loadu_ps(v + 4);
        const __m128 c = _mm_loadu_ps(v + 2), d = _mm_loadu_ps(v + 6);
        tap[3] = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        tap[2] = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        tap[1] = _mm_shuffle_ps(c, d, _MM_SHUFFLE(2, 0, 2, 0));
        tap[0] = _mm_shuffle_ps(c, d, _MM_SHUFFLE(3, 1, 3, 1));
    }
    __m128 tap[4];
};

inline __m128 analyse4(const taps4& f, const phases4& p)
{
    return analyse4(f, p.tap[0], p.tap[1], p.tap[2], p.tap[3]);
}

struct sse2_rows {
    static void forward_vertical(const float* const r[4], int count, const dwt_state& s, float* vl, float* vh)
    {
        const taps4 lo(s.low), hi(s.high);
        int t = 0;
        for (; t + 4 <= count; t += 4) {
            const __m128 a = _mm_loadu_ps(r[0] + t), b = _mm_loadu_ps(r[1] + t);
            const __m128 c = _mm_loadu_ps(r[2] + t), d = _mm_loadu_ps(r[3] + t);
            _mm_storeu_ps(vl + t, analyse4(lo, a, b, c, d));
            _mm_storeu_ps(vh + t, analyse4(hi, a, b, c, d));
        }
        const float* const rest[4] = {r[0] + t, r[1] + t, r[2] + t, r[3] + t};
        dwt_scalar_rows::forward_vertical(rest, count - t, s, vl + t, vh + t);
    }

    static void forward_horizontal(const float* vl, const float* vh, int count, const dwt_state& s, float* ll,
                                   float* hl, float* lh, float* hh)
    {
        const taps4 lo(s.low), hi(s.high);
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const phases4 l(vl + 2 * i), h(vh + 2 * i);
            _mm_storeu_ps(ll + i, analyse4(lo, l));
            _mm_storeu_ps(lh + i, analyse4(hi, l));
            _mm_storeu_ps(hl + i, analyse4(lo, h));
            _mm_storeu_ps(hh + i, analyse4(hi, h));
        }
        dwt_scalar_rows::forward_horizontal(vl + 2 * i, vh + 2 * i, count - i, s, ll + i, hl + i, lh + i, hh + i);
    }

    static void inverse_vertical(const float* l_next, const float* l, const float* h_next, const float* h, int count,
                                 const dwt_state& s, float* even, float* odd)
    {
        const taps4 lo(s.low), hi(s.high);
        int t = 0;
        for (; t + 4 <= count; t += 4) {
            const __m128 a = _mm_loadu_ps(l_next + t), b = _mm_loadu_ps(l + t);
            const __m128 c = _mm_loadu_ps(h_next + t), d = _mm_loadu_ps(h + t);
            _mm_storeu_ps(even + t, synthesise4(lo, hi, 0, a, b, c, d));
            _mm_storeu_ps(odd + t, synthesise4(lo, hi, 1, a, b, c, d));
        }
        dwt_scalar_rows::inverse_vertical(l_next + t, l + t, h_next + t, h + t, count - t, s, even + t, odd + t);
    }

    static void inverse_horizontal(const float* tl, const float* th, int count, const dwt_state& s, float* out)
    {
        const taps4 lo(s.low), hi(s.high);
        int i = 0;
        for (; i + 4 <= count; i += 4) {
            const __m128 l_next = _mm_loadu_ps(tl + i + 1), l = _mm_loadu_ps(tl + i);
            const __m128 h_next = _mm_loadu_ps(th + i + 1), h = _mm_loadu_ps(th + i);
            const __m128 even = synthesise4(lo, hi, 0, l_next, l, h_next, h);
            const __m128 odd = synthesise4(lo, hi, 1, l_next, l, h_next, h);
            _mm_storeu_ps(out + 2 * i, _mm_unpacklo_ps(even, odd));
            _mm_storeu_ps(out + 2 * i + 4, _mm_unpackhi_ps(even, odd));
        }
        dwt_scalar_rows::inverse_horizontal(tl + i, th + i, count - i, s, out + 2 * i);
    }
};

}  // namespace

namespace sse2 {

void dwt_forward(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                 int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                 unsigned char* buffer)
{
    dwt_forward_strips<sse2_rows>(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height,
                                  state, buffer);
}

void dwt_inverse(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                 const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                 const dwt_state& state, unsigned char* buffer)
{
    dwt_inverse_strips<sse2_rows>(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst, dst_step,
                                  state, buffer);
}

}  // namespace sse2
}  // namespace kit
