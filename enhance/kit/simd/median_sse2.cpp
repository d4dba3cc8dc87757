#include "forms.h"
#include "median_memory.h"
#include "row_map.h"
#include "working_memory.h"

#include "kit/median.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

// The window snakes down one output column and up the next, so that each step exchanges
// one row (or, between columns, one column) of samples, and a count per level follows the
// window. The median follows too: with m the current median level and `below` the number
// of samples under it, a step adds the lane-wide counts of the entering and leaving
// samples under m to `below`, and m then moves, by whole runs of 16 levels summed
// lane-wide and then by a lane-wide running sum within one run, until below < rank <=
// below + count(m) again. Between neighbouring windows the median moves by few levels, so
// an output costs the exchange of two rows of the mask and about one run.
namespace kit::sse2 {
namespace {

using u16 = std::uint16_t;
using namespace level_counts;

// Unsigned 16-bit lanes compare as signed ones once both sides are moved by 2^15.
__m128i biased(__m128i v)
{
    return _mm_xor_si128(v, _mm_set1_epi16(-0x8000));
}

__m128i running_sum(__m128i v)
{
    v = _mm_add_epi16(v, _mm_slli_si128(v, 2));
    v = _mm_add_epi16(v, _mm_slli_si128(v, 4));
    return _mm_add_epi16(v, _mm_slli_si128(v, 8));
}

struct reach {
    int index;   // of the first of 16 levels at which the running count reaches the target
    int before;  // the count in the levels before it
};

// 16 counts, in two halves of 8 lanes, hold at least `target` (>= 1) samples.
inline __attribute__((always_inline)) reach first_reaching(__m128i low_counts, __m128i high_counts, int target)
{
    const __m128i low = running_sum(low_counts);
    const __m128i low_total = _mm_shufflehi_epi16(low, 0xFF);
    const __m128i high = _mm_add_epi16(running_sum(high_counts), _mm_unpackhi_epi64(low_total, low_total));
    // Running sums of at most target - 1 leave zero after the unsigned saturating subtract.
    const __m128i limit = _mm_set1_epi16(static_cast<short>(target - 1));
    const __m128i zero = _mm_setzero_si128();
    const unsigned low_short =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(low, limit), zero)));
    const unsigned high_short =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(high, limit), zero)));
    const int index = __builtin_ctz(~(low_short | high_short << 16)) / 2;
    alignas(16) u16 sums[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(sums), low);
    _mm_store_si128(reinterpret_cast<__m128i*>(sums + 8), high);
    return {index, index == 0 ? 0 : sums[index - 1]};
}

__m128i load(const void* p)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// The counts of 16 levels.
int sum16(const std::uint8_t* counts)
{
    const __m128i eights = _mm_sad_epu8(load(counts), _mm_setzero_si128());
    return _mm_cvtsi128_si32(_mm_add_epi32(eights, _mm_srli_si128(eights, 8)));
}
int sum16(const u16* counts)
{
    const __m128i pairs = _mm_madd_epi16(_mm_add_epi16(load(counts), load(counts + 8)), _mm_set1_epi16(1));
    const __m128i two = _mm_add_epi32(pairs, _mm_srli_si128(pairs, 8));
    return _mm_cvtsi128_si32(_mm_add_epi32(two, _mm_srli_si128(two, 4)));
}
inline __attribute__((always_inline)) reach first_reaching(const std::uint8_t* counts, int target)
{
    const __m128i v = load(counts);
    return first_reaching(_mm_unpacklo_epi8(v, _mm_setzero_si128()), _mm_unpackhi_epi8(v, _mm_setzero_si128()),
                          target);
}
inline __attribute__((always_inline)) reach first_reaching(const u16* counts, int target)
{
    return first_reaching(load(counts), load(counts + 8), target);
}

template <typename count>
struct median_walk {
    const u16* origin;  // the window of output (0, 0)
    int step;
    int mask_width;
    int mask_height;
    int rank;           // of the median, counted from 1
    int median = 0;     // level
    int below = 0;      // samples under the median level
    count* at_level;    // counts, with 16 spare levels before level 0 and after the last

    const u16* input(int x, int y) const { return row_at(origin, step, y) + x; }

    // Samples under the median level in the row `in` less those in the row `out`: each
    // lane counts its own, the lanes meet at the end.
    int more_under_median(const u16* in, const u16* out) const
    {
        const int n = mask_width;
        if (n < 8) {
            int total = 0;
            for (int i = 0; i < n; ++i)
                total += (in[i] < median) - (out[i] < median);
            return total;
        }
        const __m128i limit = biased(_mm_set1_epi16(static_cast<short>(median)));
        auto under = [&](const u16* q) { return _mm_cmplt_epi16(biased(load(q)), limit); };
        __m128i counts = _mm_setzero_si128();
        int i = 0;
        for (; i + 8 <= n; i += 8)
            counts = _mm_add_epi16(_mm_sub_epi16(counts, under(in + i)), under(out + i));
        const int rest = n - i;
        if (rest > 0) {
            // The last 8 samples, without the lanes already counted.
            const __m128i lane = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
            const __m128i fresh = _mm_cmpgt_epi16(lane, _mm_set1_epi16(static_cast<short>(7 - rest)));
            counts = _mm_sub_epi16(counts, _mm_and_si128(under(in + n - 8), fresh));
            counts = _mm_add_epi16(counts, _mm_and_si128(under(out + n - 8), fresh));
        }
        const __m128i pairs = _mm_madd_epi16(counts, _mm_set1_epi16(1));
        const __m128i two = _mm_add_epi32(pairs, _mm_srli_si128(pairs, 8));
        return _mm_cvtsi128_si32(_mm_add_epi32(two, _mm_srli_si128(two, 4)));
    }

    // One row of the window leaves and another enters. Byte counts may alias anything, so
    // what the loop needs is held in locals.
    void exchange_rows(const u16* out, const u16* in)
    {
        below += more_under_median(in, out);
        count* const counts = at_level;
        const int n = mask_width;
        for (int i = 0; i < n; ++i) {
            --counts[out[i]];
            ++counts[in[i]];
        }
    }

    void exchange_columns(const u16* out, const u16* in)
    {
        count* const counts = at_level;
        const int n = mask_height, s = step, m = median;
        int moved = 0;
        for (int r = 0; r < n; ++r, out = row_at(out, s, 1), in = row_at(in, s, 1)) {
            moved += (*in < m) - (*out < m);
            --counts[*out];
            ++counts[*in];
        }
        below += moved;
    }

    // Moves the median, 16 levels at a time, until below < rank <= below + count(median).
    u16 settle()
    {
        if (below >= rank) {
            int first = median - 16;
            for (;; first -= 16) {
                below -= sum16(at_level + first);
                if (below < rank)
                    break;
            }
            const reach r = first_reaching(at_level + first, rank - below);
            median = first + r.index;
            below += r.before;
        } else if (below + at_level[median] < rank) {
            int first = median;
            for (;; first += 16) {
                const int in_chunk = sum16(at_level + first);
                if (below + in_chunk >= rank)
                    break;
                below += in_chunk;
            }
            const reach r = first_reaching(at_level + first, rank - below);
            median = first + r.index;
            below += r.before;
        }
        return static_cast<u16>(median);
    }

    void run(u16* dst, int dst_step, int width, int height)
    {
        for (int r = 0; r < mask_height; ++r) {
            const u16* p = input(0, r);
            for (int i = 0; i < mask_width; ++i)
                ++at_level[p[i]];
        }
        below = 0;
        median = 0;
        int y = 0;
        for (int x = 0; x < width; ++x) {
            if (x > 0)
                exchange_columns(input(x - 1, y), input(x - 1 + mask_width, y));
            const bool down = x % 2 == 0;
            for (int k = 0; k < height; ++k) {
                if (k > 0) {
                    if (down) {
                        exchange_rows(input(x, y), input(x, y + mask_height));
                        ++y;
                    } else {
                        --y;
                        exchange_rows(input(x, y + mask_height), input(x, y));
                    }
                }
                row_at(dst, dst_step, y)[x] = settle();
            }
        }
    }
};

// `counts` holds spare + levels + spare of them, all zero.
template <typename count>
void median_walk_over(const u16* src, int src_step, u16* dst, int dst_step, int width, int height, int mask_width,
                      int mask_height, int anchor_x, int anchor_y, count* counts)
{
    median_walk<count> walk{row_at(src, src_step, -anchor_y) - anchor_x,
                            src_step,
                            mask_width,
                            mask_height,
                            (mask_width * mask_height + 1) / 2,
                            0,
                            0,
                            counts + spare};
    walk.run(dst, dst_step, width, height);
}

}  // namespace

void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // The arguments come checked; a mask too large for the counts goes to the plain form.
    const long long samples = static_cast<long long>(mask_width) * mask_height;
    if (samples > largest_mask) {
        plain::median_u16(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    const std::size_t bytes = level_counts::bytes(mask_width, mask_height);
    const working_memory memory(bytes);
    if (!memory.get())
        return;
    std::memset(memory.get(), 0, bytes);
    if (samples <= largest_byte_mask)
        median_walk_over(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y,
                         static_cast<std::uint8_t*>(memory.get()));
    else
        median_walk_over(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y,
                         static_cast<u16*>(memory.get()));
}

}  // namespace kit::sse2
