// Four float lanes of SSE2, for the kernels that are written once over a lane type.
// Only the SSE2 files include this.
#pragma once

#include <emmintrin.h>

#include <cstdint>

namespace kit::sse2 {

struct lanes {
    using f32 = __m128;
    static constexpr int width = 4;

    static f32 load(const float* p) { return _mm_loadu_ps(p); }
    static void store(float* p, f32 v) { _mm_storeu_ps(p, v); }
    static f32 all(float v) { return _mm_set1_ps(v); }
    static f32 add(f32 a, f32 b) { return _mm_add_ps(a, b); }
    static f32 sub(f32 a, f32 b) { return _mm_sub_ps(a, b); }
    static f32 mul(f32 a, f32 b) { return _mm_mul_ps(a, b); }
    static f32 div(f32 a, f32 b) { return _mm_div_ps(a, b); }
    // a > b ? a : b and a < b ? a : b, lane by lane.
    static f32 max(f32 a, f32 b) { return _mm_max_ps(a, b); }
    static f32 min(f32 a, f32 b) { return _mm_min_ps(a, b); }
    static f32 less(f32 a, f32 b) { return _mm_cmplt_ps(a, b); }
    static f32 greater(f32 a, f32 b) { return _mm_cmpgt_ps(a, b); }
    // Ordered, as less and greater are: false wherever a NaN takes part.
    static f32 equal(f32 a, f32 b) { return _mm_cmpeq_ps(a, b); }
    static f32 greater_equal(f32 a, f32 b) { return _mm_cmpge_ps(a, b); }
    static f32 either(f32 mask_a, f32 mask_b) { return _mm_or_ps(mask_a, mask_b); }
    // mask ? a : b, the mask being all ones or all zeros in each lane.
    static f32 select(f32 mask, f32 a, f32 b) { return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b)); }
    static f32 clear_sign(f32 a) { return _mm_andnot_ps(_mm_set1_ps(-0.0f), a); }
    static f32 reversed(f32 a) { return _mm_shuffle_ps(a, a, _MM_SHUFFLE(0, 1, 2, 3)); }
    // v[0], v[2], ... and v[1], v[3], ... of the 2 x width floats v = first, second.
    static f32 evens(f32 first, f32 second) { return _mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0)); }
    static f32 odds(f32 first, f32 second) { return _mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)); }
    // even[0], odd[0], even[1], odd[1], ... into the 2 x width floats from p.
    static void store_interleaved(float* p, f32 even, f32 odd)
    {
        store(p, _mm_unpacklo_ps(even, odd));
        store(p + 4, _mm_unpackhi_ps(even, odd));
    }

    static f32 from_u16(const std::uint16_t* p)
    {
        const __m128i narrow = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(narrow, _mm_setzero_si128()));
    }

    // The lanes hold integers 0 to 65535; SSE2 packs only with signed saturation, so the
    // values are moved down by 2^15 and back.
    static void store_u16(std::uint16_t* p, __m128i v)
    {
        const __m128i bias = _mm_set1_epi32(0x8000);
        const __m128i packed = _mm_packs_epi32(_mm_sub_epi32(v, bias), _mm_setzero_si128());
        _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_xor_si128(packed, _mm_set1_epi16(-0x8000)));
    }
    static __m128i nearest_int(f32 a) { return _mm_cvtps_epi32(a); }

    static float lowest(f32 a)
    {
        a = _mm_min_ps(a, _mm_movehl_ps(a, a));
        return _mm_cvtss_f32(_mm_min_ss(a, _mm_shuffle_ps(a, a, 1)));
    }
    static float highest(f32 a)
    {
        a = _mm_max_ps(a, _mm_movehl_ps(a, a));
        return _mm_cvtss_f32(_mm_max_ss(a, _mm_shuffle_ps(a, a, 1)));
    }
};

}  // namespace kit::sse2
