// AVX2 forms of the one-level transforms: eight outputs per step, each lane evaluating the
// plain form's sums in the plain form's order; tails go to the scalar rows.
#include "dwt.h"

#include "dwt_strips.h"

#include <immintrin.h>

namespace kit {
namespace {

// Each of the four taps is repeated in all eight lanes, so that one multiplication serves eight
// outputs.
struct taps8 {
    explicit taps8(const float* f)
        : t{_mm256_set1_ps(f[0]), _mm256_set1_ps(f[1]), _mm256_set1_ps(f[2]), _mm256_set1_ps(f[3])}
    {
    }
    __m256 t[4];
};

// Tap 0 goes with the latest sample and tap 3 with the earliest. Multiplication and addition stay
// separate instructions: a fused one would round once instead of twice and could change the last
// bit against the plain form.
inline __m256 analyse8(const taps8& f, __m256 after_next, __m256 next, __m256 at, __m256 before)
{
    const __m256 sum = _mm256_add_ps(_mm256_mul_ps(f.t[0], after_next), _mm256_mul_ps(f.t[1], next));
    return _mm256_add_ps(_mm256_add_ps(sum, _mm256_mul_ps(f.t[2], at)), _mm256_mul_ps(f.t[3], before));
}

// t is 0 for the even outputs, which use taps 0 and 2, and 1 for the odd ones, which use taps 1
// and 3. The low and high halves are summed apart and then joined; another grouping could round
// differently.
inline __m256 synthesise8(const taps8& lo, const taps8& hi, int t, __m256 l_next, __m256 l, __m256 h_next, __m256 h)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lo.t[t], l_next), _mm256_mul_ps(lo.t[t + 2], l)),
                         _mm256_add_ps(_mm256_mul_ps(hi.t[t], h_next), _mm256_mul_ps(hi.t[t + 2], h)));
}

// Even (phase 0) or odd (phase 1) samples of v[0] to v[15]. The shuffle works within
// each half, so the 64-bit pairs are put back in order afterwards.
template <int phase>
__m256 every_second(const float* v)
{
    constexpr int pick = phase == 0 ? _MM_SHUFFLE(2, 0, 2, 0) : _MM_SHUFFLE(3, 1, 3, 1);
    // With v[k] = k and phase 0 the shuffle gives 0 2 8 10 | 4 6 12 14. Swapping the two middle
    // 64-bit pairs then gives 0 2 4 6 8 10 12 14.
    const __m256 mixed = _mm256_shuffle_ps(_mm256_loadu_ps(v), _mm256_loadu_ps(v + 8), pick);
    return _mm256_castpd_ps(_mm256_permute4x64_pd(_mm256_castps_pd(mixed), _MM_SHUFFLE(3, 1, 2, 0)));
}

// The eight samples that outputs i to i + 7 read at each tap: v[2i + 3 - j] for tap j.
struct phases8 {
    // Output 0 takes v[3], v[2], v[1] and v[0] at taps 0 to 3, and output 7 takes v[17] to v[14].
    // The loads therefore cover v[0] to v[17] and nothing beyond what the eight outputs need.
    explicit phases8(const float* v)
        : tap{every_second<1>(v + 2), every_second<0>(v + 2), every_second<1>(v), every_second<0>(v)}
    {
    }
    __m256 tap[4];
};

inline __m256 analyse8(const taps8& f, const phases8& p)
{
    return analyse8(f, p.tap[0], p.tap[1], p.tap[2], p.tap[3]);
}

// The row operations that the strip templates take as a parameter. The tail calls show that
// dwt_scalar_rows offers the same four with the same parameters.
struct avx2_rows {
    // r lists four source rows from the latest to the earliest, matching taps 0 to 3. Both filters
    // run over the same loaded samples.
    static void forward_vertical(const float* const r[4], int count, const dwt_state& s, float* vl, float* vh)
    {
        const taps8 lo(s.low), hi(s.high);
        int t = 0;
        for (; t + 8 <= count; t += 8) {
            const __m256 a = _mm256_loadu_ps(r[0] + t), b = _mm256_loadu_ps(r[1] + t);
            const __m256 c = _mm256_loadu_ps(r[2] + t), d = _mm256_loadu_ps(r[3] + t);
            _mm256_storeu_ps(vl + t, analyse8(lo, a, b, c, d));
            _mm256_storeu_ps(vh + t, analyse8(hi, a, b, c, d));
        }
        // With count 20 the loop stops at t = 16 and the scalar rows compute the last four; with a
        // multiple of 8 they get a count of 0.
        const float* const rest[4] = {r[0] + t, r[1] + t, r[2] + t, r[3] + t};
        dwt_scalar_rows::forward_vertical(rest, count - t, s, vl + t, vh + t);
    }

    // The vl row yields ll and lh, the vh row hl and hh. Each output advances its input by two
    // samples, hence the 2 * i offsets.
    static void forward_horizontal(const float* vl, const float* vh, int count, const dwt_state& s, float* ll,
                                   float* hl, float* lh, float* hh)
    {
        const taps8 lo(s.low), hi(s.high);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            // The samples are sorted by tap once per row and then used by both filters, which
            // saves repeating the shuffles.
            const phases8 l(vl + 2 * i), h(vh + 2 * i);
            _mm256_storeu_ps(ll + i, analyse8(lo, l));
            _mm256_storeu_ps(lh + i, analyse8(hi, l));
            _mm256_storeu_ps(hl + i, analyse8(lo, h));
            _mm256_storeu_ps(hh + i, analyse8(hi, h));
        }
        dwt_scalar_rows::forward_horizontal(vl + 2 * i, vh + 2 * i, count - i, s, ll + i, hl + i, lh + i, hh + i);
    }

    // One pair of low and high rows, each with its successor, gives two output rows: even from
    // taps 0 and 2, odd from taps 1 and 3.
    static void inverse_vertical(const float* l_next, const float* l, const float* h_next, const float* h, int count,
                                 const dwt_state& s, float* even, float* odd)
    {
        const taps8 lo(s.low), hi(s.high);
        int t = 0;
        for (; t + 8 <= count; t += 8) {
            const __m256 a = _mm256_loadu_ps(l_next + t), b = _mm256_loadu_ps(l + t);
            const __m256 c = _mm256_loadu_ps(h_next + t), d = _mm256_loadu_ps(h + t);
            _mm256_storeu_ps(even + t, synthesise8(lo, hi, 0, a, b, c, d));
            _mm256_storeu_ps(odd + t, synthesise8(lo, hi, 1, a, b, c, d));
        }
        dwt_scalar_rows::inverse_vertical(l_next + t, l + t, h_next + t, h + t, count - t, s, even + t, odd + t);
    }

    // The unpacks interleave within each half; the halves are then put back in order.
    static void inverse_horizontal(const float* tl, const float* th, int count, const dwt_state& s, float* out)
    {
        const taps8 lo(s.low), hi(s.high);
        int i = 0;
        for (; i + 8 <= count; i += 8) {
            // The next column is the same row loaded one float further on. The last step can thus
            // read tl[count] and th[count], so both rows must hold count + 1 samples.
            const __m256 l_next = _mm256_loadu_ps(tl + i + 1), l = _mm256_loadu_ps(tl + i);
            const __m256 h_next = _mm256_loadu_ps(th + i + 1), h = _mm256_loadu_ps(th + i);
            const __m256 even = synthesise8(lo, hi, 0, l_next, l, h_next, h);
            const __m256 odd = synthesise8(lo, hi, 1, l_next, l, h_next, h);
            // The unpacks give e0 o0 e1 o1 | e4 o4 e5 o5 and e2 o2 e3 o3 | e6 o6 e7 o7. Selector
            // 0x20 joins the two lower halves into outputs 0 to 7, and 0x31 the upper halves into
            // outputs 8 to 15.
            const __m256 first = _mm256_unpacklo_ps(even, odd);
            const __m256 second = _mm256_unpackhi_ps(even, odd);
            _mm256_storeu_ps(out + 2 * i, _mm256_permute2f128_ps(first, second, 0x20));
            _mm256_storeu_ps(out + 2 * i + 8, _mm256_permute2f128_ps(first, second, 0x31));
        }
        // count is in band columns, so the tail writes 2 * (count - i) samples, starting at out +
        // 2 * i.
        dwt_scalar_rows::inverse_horizontal(tl + i, th + i, count - i, s, out + 2 * i);
    }
};

}  // namespace

namespace avx2 {

void dwt_forward(const float* src, int src_step, float* ll, int ll_step, float* hl, int hl_step, float* lh,
                 int lh_step, float* hh, int hh_step, int width, int height, const dwt_state& state,
                 unsigned char* buffer)
{
    // The strip template decides which rows are processed; only the inner row loops are specific
    // to AVX2.
    dwt_forward_strips<avx2_rows>(src, src_step, ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height,
                                  state, buffer);
}

void dwt_inverse(const float* ll, int ll_step, const float* hl, int hl_step, const float* lh, int lh_step,
                 const float* hh, int hh_step, int width, int height, float* dst, int dst_step,
                 const dwt_state& state, unsigned char* buffer)
{
    dwt_inverse_strips<avx2_rows>(ll, ll_step, hl, hl_step, lh, lh_step, hh, hh_step, width, height, dst, dst_step,
                                  state, buffer);
}

}  // namespace avx2
}  // namespace kit
