// Eight float lanes of AVX2, for the kernels that are written once over a lane type.
// Only the AVX2 files include this.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace kit::avx2 {

struct lanes {
    using f32 = __m256;
    static constexpr int width = 8;

    static f32 load(const float* p) { return _mm256_loadu_ps(p); }
    static void store(float* p, f32 v) { _mm256_storeu_ps(p, v); }
    static f32 all(float v) { return _mm256_set1_ps(v); }
    static f32 add(f32 a, f32 b) { return _mm256_add_ps(a, b); }
    static f32 sub(f32 a, f32 b) { return _mm256_sub_ps(a, b); }
    static f32 mul(f32 a, f32 b) { return _mm256_mul_ps(a, b); }
    static f32 div(f32 a, f32 b) { return _mm256_div_ps(a, b); }
    // a > b ? a : b and a < b ? a : b, lane by lane.
    static f32 max(f32 a, f32 b) { return _mm256_max_ps(a, b); }
    static f32 min(f32 a, f32 b) { return _mm256_min_ps(a, b); }
    static f32 less(f32 a, f32 b) { return _mm256_cmp_ps(a, b, _CMP_LT_OQ); }
    static f32 greater(f32 a, f32 b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
    // Ordered, as less and greater are: false wherever a NaN takes part.
    static f32 equal(f32 a, f32 b) { return _mm256_cmp_ps(a, b, _CMP_EQ_OQ); }
    static f32 greater_equal(f32 a, f32 b) { return _mm256_cmp_ps(a, b, _CMP_GE_OQ); }
    static f32 either(f32 mask_a, f32 mask_b) { return _mm256_or_ps(mask_a, mask_b); }
    // mask ? a : b, the mask being all ones or all zeros in each lane.
    static f32 select(f32 mask, f32 a, f32 b) { return _mm256_blendv_ps(b, a, mask); }
    static f32 clear_sign(f32 a) { return _mm256_andnot_ps(_mm256_set1_ps(-0.0f), a); }
    static f32 reversed(f32 a) { return _mm256_permutevar8x32_ps(a, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0)); }
    // v[0], v[2], ... and v[1], v[3], ... of the 2 x width floats v = first, second. The
    // shuffle works within each 128-bit half, so the halves are regrouped first (v[0..3] with
    // v[8..11], v[4..7] with v[12..15]); evens and odds of the same pair share that.
    static f32 evens(f32 first, f32 second)
    {
        return _mm256_shuffle_ps(low_halves(first, second), high_halves(first, second), _MM_SHUFFLE(2, 0, 2, 0));
    }
    static f32 odds(f32 first, f32 second)
    {
        return _mm256_shuffle_ps(low_halves(first, second), high_halves(first, second), _MM_SHUFFLE(3, 1, 3, 1));
    }
    // The block k (1 to 3) samples after the block `at_0`, given the block `at_4` four
    // samples after it: a byte shift within each half, which runs beside the loads.
    template <int k>
    static f32 between(f32 at_0, f32 at_4)
    {
        return _mm256_castsi256_ps(_mm256_alignr_epi8(_mm256_castps_si256(at_4), _mm256_castps_si256(at_0), 4 * k));
    }
    static f32 low_halves(f32 a, f32 b) { return _mm256_permute2f128_ps(a, b, 0x20); }
    static f32 high_halves(f32 a, f32 b) { return _mm256_permute2f128_ps(a, b, 0x31); }
    // even[0], odd[0], even[1], odd[1], ... into the 2 x width floats from p; the unpacks
    // interleave within each half, whose results are then regrouped.
    static void store_interleaved(float* p, f32 even, f32 odd)
    {
        const f32 first = _mm256_unpacklo_ps(even, odd), second = _mm256_unpackhi_ps(even, odd);
        store(p, low_halves(first, second));
        store(p + 8, high_halves(first, second));
    }

    static f32 from_u16(const std::uint16_t* p)
    {
        const __m128i narrow = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(narrow));
    }

    // The lanes hold integers 0 to 65535.
    static void store_u16(std::uint16_t* p, __m256i v)
    {
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), _MM_SHUFFLE(3, 1, 2, 0));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(packed));
    }
    static __m256i nearest_int(f32 a) { return _mm256_cvtps_epi32(a); }

    static float lowest(f32 a)
    {
        __m128 m = _mm_min_ps(_mm256_castps256_ps128(a), _mm256_extractf128_ps(a, 1));
        m = _mm_min_ps(m, _mm_movehl_ps(m, m));
        return _mm_cvtss_f32(_mm_min_ss(m, _mm_shuffle_ps(m, m, 1)));
    }
    static float highest(f32 a)
    {
        __m128 m = _mm_max_ps(_mm256_castps256_ps128(a), _mm256_extractf128_ps(a, 1));
        m = _mm_max_ps(m, _mm_movehl_ps(m, m));
        return _mm_cvtss_f32(_mm_max_ss(m, _mm_shuffle_ps(m, m, 1)));
    }
};

}  // namespace kit::avx2
