// The AVX2 form of the 16-bit median: exact, and touching far fewer counts per output
// than a count per level would.
//
// The region is cut into strips of at most 80 input columns, and tall strips into bands
// of at most 32768 samples, so that one band's tables stay in the second-level cache.
// A stable counting sort of a band's levels gives every sample a unique rank (ties by
// position); rank order refines level order, so the level of the window's median rank is
// the median level. Per column, over the mask rows that the window covers, three tables
// follow the window down one row at a time:
// - byte counts of the column's samples below each of 16 super bins of 2048 ranks;
// - within each super bin, byte counts below each of its 32 bins of 64 ranks;
// - one 32-bit word of rank bits per 32 ranks, the columns of one word side by side, so
//   that a window's words of a 64-rank bin are two contiguous runs.
// Along an output row the window's super-bin counts are a running sum of column vectors,
// which find the super bin of the median rank; the bin within it comes the same way (its
// window counts rebuilt when the super bin changes); the OR of the window's words of that
// bin then holds the median rank as its m-th set bit. Byte counts limit the form to masks
// of up to 255 samples; larger or very wide masks go to the SSE2 form.
#include "forms.h"
#include "median_memory.h"
#include "working_memory.h"

#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// 32-bit callers align the stack to 16 bytes at best; this file's code assumes 32 there
// (see its build flags), so its entry points realign once.
#if defined(__i386__)
#define KIT_REALIGNS_STACK __attribute__((force_align_arg_pointer))
#else
#define KIT_REALIGNS_STACK
#endif

namespace kit {
namespace {

using u16 = std::uint16_t;
using u32 = std::uint32_t;
using namespace rank_tables;

u32* words(tables& t)
{
    return reinterpret_cast<u32*>(reinterpret_cast<unsigned char*>(&t) + sizeof(tables));
}

int pieces(int total, int most)
{
    return (total + most - 1) / most;
}

const u16* row_of(const u16* origin, int step, int y)
{
    return reinterpret_cast<const u16*>(reinterpret_cast<const unsigned char*>(origin) + std::ptrdiff_t{step} * y);
}

// Each of the first `levels` counts becomes the sum of those before it, 16 at a time (the
// sums stay below 2^16, as the band's samples do): the sums within each 16 lanes, plus the
// total before them.
void firsts_from_counts(u16* counts, u32 levels)
{
    const __m256i last_of_half = _mm256_set1_epi16(0x0F0E);
    __m256i before = _mm256_setzero_si256();
    for (u32 v = 0; v < levels; v += 16) {
        __m256i* at = reinterpret_cast<__m256i*>(counts + v);
        const __m256i own = _mm256_load_si256(at);
        __m256i sums = _mm256_add_epi16(own, _mm256_slli_si256(own, 2));
        sums = _mm256_add_epi16(sums, _mm256_slli_si256(sums, 4));
        sums = _mm256_add_epi16(sums, _mm256_slli_si256(sums, 8));
        const __m256i low_total = _mm256_shuffle_epi8(_mm256_permute2x128_si256(sums, sums, 0x08), last_of_half);
        sums = _mm256_add_epi16(_mm256_add_epi16(sums, low_total), before);
        _mm256_store_si256(at, _mm256_sub_epi16(sums, own));
        before = _mm256_shuffle_epi8(_mm256_permute4x64_epi64(sums, 0xFF), last_of_half);
    }
}

// Ranks the band's samples, `columns` x `rows` from `origin`, by one counting sort on
// their whole levels: the levels' counts become their first ranks, and each sample takes
// the next rank of its level. The counts start and end zero, and only the levels up to
// the band's largest are summed.
void rank_band(tables& t, const u16* origin, int step, int columns, int rows)
{
    u32 largest = 0;
    for (int y = 0; y < rows; ++y) {
        const u16* in = row_of(origin, step, y);
        for (int x = 0; x < columns; ++x) {
            ++t.next_rank[in[x]];
            largest = in[x] > largest ? in[x] : largest;
        }
    }
    // Whole runs of 16, which every count array's end takes.
    const u32 levels = (largest + 16) / 16 * 16;
    firsts_from_counts(t.next_rank, levels);
    u32 position = 0;
    for (int y = 0; y < rows; ++y) {
        const u16* in = row_of(origin, step, y);
        for (int x = 0; x < columns; ++x, ++position) {
            const u32 rank = t.next_rank[in[x]]++;
            t.rank_of[position] = static_cast<u16>(rank);
            t.level_of[rank] = in[x];
        }
    }
    std::memset(t.next_rank, 0, levels * sizeof(t.next_rank[0]));
}

__m128i& super_below(tables& t, int column)
{
    return *reinterpret_cast<__m128i*>(t.columns[column].super_below);
}

// Row b holds -1 in the byte lanes above b and 0 in the others: one load in place of a
// broadcast and a compare. Its first 16 lanes serve the 16 super bins.
struct lanes_above_table {
    alignas(32) std::int8_t rows[bins_per_super][bins_per_super];
};
constexpr lanes_above_table make_lanes_above()
{
    lanes_above_table t{};
    for (int b = 0; b < bins_per_super; ++b)
        for (int lane = 0; lane < bins_per_super; ++lane)
            t.rows[b][lane] = lane > b ? -1 : 0;
    return t;
}
constexpr lanes_above_table lanes_above = make_lanes_above();

static_assert(super_bins <= bins_per_super, "the table's rows serve the super bins too");

static_assert(bins_per_super == 32 && super_ranks == 2048 && most_ranks <= 32768,
              "the byte offsets below are shifts and masks of 15-bit ranks");

// Byte offsets, each from one shift and one mask: the row of a rank's super bin in a
// column's bin counts, which is also the row of the super bins above it in `lanes_above`;
// and the row of the bins above the rank's bin in its super bin.
inline u32 super_row(u32 rank)
{
    return (rank >> 6) & 0x3E0;
}
inline u32 bin_row(u32 rank)
{
    return (rank >> 1) & 0x3E0;
}

template <typename vector>
inline vector lanes_above_row(u32 offset)
{
    return *reinterpret_cast<const vector*>(reinterpret_cast<const unsigned char*>(lanes_above.rows) + offset);
}

// The sample of `rank` enters (or leaves) the window rows of a column: its counts, with
// the column's super-bin counts in `supers`, and its rank bit among `column_words`.
template <bool entering>
inline __attribute__((always_inline)) void count_in_column(column_counts& counts, u32* column_words, u32 rank,
                                                           __m128i& supers)
{
    const u32 super = super_row(rank);
    const __m256i bins_above = lanes_above_row<__m256i>(bin_row(rank));
    const __m128i supers_above = lanes_above_row<__m128i>(super);
    __m256i* bins = reinterpret_cast<__m256i*>(reinterpret_cast<unsigned char*>(counts.bin_below) + super);
    if constexpr (entering) {
        _mm256_store_si256(bins, _mm256_sub_epi8(_mm256_load_si256(bins), bins_above));
        supers = _mm_sub_epi8(supers, supers_above);
    } else {
        _mm256_store_si256(bins, _mm256_add_epi8(_mm256_load_si256(bins), bins_above));
        supers = _mm_add_epi8(supers, supers_above);
    }
    // rank / 32 * strip_columns words, as one mask and one multiply by a small constant.
    constexpr u32 bytes_per_rank = strip_columns * sizeof(u32) / 32;
    static_assert(bytes_per_rank * 32 == strip_columns * sizeof(u32), "whole bytes per rank");
    *reinterpret_cast<u32*>(reinterpret_cast<unsigned char*>(column_words) + (rank & ~31u) * bytes_per_rank) ^=
        1u << (rank % 32);
}

template <bool entering>
void count_row(tables& t, const u16* ranks, int columns)
{
    u32* const column_words = words(t);
    for (int c = 0; c < columns; ++c) {
        __m128i supers = super_below(t, c);
        count_in_column<entering>(t.columns[c], column_words + c, ranks[c], supers);
        super_below(t, c) = supers;
    }
}

// The window of every column moves down one row.
void exchange_rows(tables& t, const u16* leaving, const u16* entering, int columns)
{
    // Pointers that step along the columns: an index would be scaled three ways.
    u32* column_words = words(t);
    const std::ptrdiff_t entering_offset = entering - leaving;
    for (column_counts *counts = t.columns, *const end = t.columns + columns; counts != end;
         ++counts, ++column_words, ++leaving) {
        __m128i supers = *reinterpret_cast<const __m128i*>(counts->super_below);
        count_in_column<false>(*counts, column_words, leaving[0], supers);
        count_in_column<true>(*counts, column_words, leaving[entering_offset], supers);
        *reinterpret_cast<__m128i*>(counts->super_below) = supers;
    }
}

// The lanes at most `limit` (< 128), counted: lanes hold non-decreasing counts, so this
// is the index of the last of them plus one.
inline int lanes_at_most(__m128i counts, int limit)
{
    const __m128i over = _mm_subs_epu8(counts, _mm_set1_epi8(static_cast<char>(limit)));
    return _mm_popcnt_u32(static_cast<u32>(_mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128()))));
}
inline int lanes_at_most(__m256i counts, int limit)
{
    const __m256i over = _mm256_subs_epu8(counts, _mm256_set1_epi8(static_cast<char>(limit)));
    return _mm_popcnt_u32(static_cast<u32>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(over, _mm256_setzero_si256()))));
}

inline int lane(__m128i counts, int index)
{
    return _mm_cvtsi128_si32(_mm_shuffle_epi8(counts, _mm_set1_epi8(static_cast<char>(index)))) & 0xFF;
}
inline int lane(__m256i counts, int index)
{
    const unsigned i = static_cast<unsigned>(index);
    const __m256i quad = _mm256_permutevar8x32_epi32(counts, _mm256_set1_epi32(static_cast<int>(i / 4)));
    return static_cast<int>((static_cast<u32>(_mm256_cvtsi256_si32(quad)) >> (i % 4 * 8)) & 0xFF);
}

// Eight lanes whose OR is that of `n` (>= 8) words from `words`: whole groups of eight,
// and the last eight again for the rest (OR takes repeats).
inline __attribute__((always_inline)) __m256i or_lanes(const u32* words, int n)
{
    __m256i all = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words));
    int i = 8;
    for (; i + 8 <= n; i += 8)
        all = _mm256_or_si256(all, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + i)));
    if (i < n)
        all = _mm256_or_si256(all, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + n - 8)));
    return all;
}

// The 64-bit word of a bin's rank bits over `count` (>= 1) columns: the OR of the words
// from `low` and from `high` (its upper 32 ranks), in the low 64 bits.
template <int fixed_count>
inline __attribute__((always_inline)) __m128i or_of_words(const u32* low, const u32* high, int count)
{
    const int n = fixed_count > 0 ? fixed_count : count;
    if (n >= 8) {
        const __m256i lows = or_lanes(low, n);
        const __m256i highs = or_lanes(high, n);
        // (low, high) pairs in 64-bit lanes, then the OR of the lanes.
        const __m256i pairs = _mm256_or_si256(_mm256_unpacklo_epi32(lows, highs), _mm256_unpackhi_epi32(lows, highs));
        const __m128i pair = _mm_or_si128(_mm256_castsi256_si128(pairs), _mm256_extracti128_si256(pairs, 1));
        return _mm_or_si128(pair, _mm_unpackhi_epi64(pair, pair));
    }
    u32 low_bits = 0;
    u32 high_bits = 0;
    for (int i = 0; i < n; ++i) {
        low_bits |= low[i];
        high_bits |= high[i];
    }
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(low_bits)),
                              _mm_cvtsi32_si128(static_cast<int>(high_bits)));
}

// The index of the m-th (from 1) set bit of the low 64 bits of `word`.
inline int nth_set_bit(__m128i word, u32 m)
{
#if defined(__x86_64__)
    const std::uint64_t bits = static_cast<std::uint64_t>(_mm_cvtsi128_si64(word));
    return static_cast<int>(_tzcnt_u64(_pdep_u64(std::uint64_t{1} << (m - 1), bits)));
#else
    // One half chosen by a mask, not a branch: which half holds the bit is unpredictable.
    const u32 low = static_cast<u32>(_mm_cvtsi128_si32(word));
    // Shifted in the register: an extract to memory and back costs a store-forwarding round trip.
    const u32 high = static_cast<u32>(_mm_cvtsi128_si32(_mm_srli_epi64(word, 32)));
    const u32 low_count = static_cast<u32>(_mm_popcnt_u32(low));
    const u32 in_high = 0u - static_cast<u32>(m > low_count);
    const u32 half = (low & ~in_high) | (high & in_high);
    const u32 m_in_half = m - (low_count & in_high);
    return static_cast<int>(_tzcnt_u32(_pdep_u32(1u << (m_in_half - 1), half)) + (32 & in_high));
#endif
}

struct band {
    int columns;  // input columns of the strip
    int outputs;  // output columns
    int rows;     // output rows
};

// One row of outputs, from the column tables of the window rows that it covers. Not
// inlined: in the entry, which realigns the stack, the 32-bit loop would lose a register
// to the frame.
template <int fixed_mask_width>
__attribute__((noinline)) void median_row(tables& t, const band& b, int runtime_mask_width, int rank, u16* out)
{
    const int mask_width = fixed_mask_width > 0 ? fixed_mask_width : runtime_mask_width;
    __m128i supers = _mm_setzero_si128();
    for (int c = 0; c < mask_width; ++c)
        supers = _mm_add_epi8(supers, super_below(t, c));
    __m256i bins = _mm256_setzero_si256();
    int counted_super = -1;
    // Pointers that step along the outputs, as in the row moves.
    const u32* column_words = words(t);
    for (const column_counts *at = t.columns, *const end = t.columns + b.outputs; at != end;
         ++at, ++column_words, ++out) {
        if (at != t.columns)
            supers = _mm_add_epi8(_mm_sub_epi8(supers, *reinterpret_cast<const __m128i*>(at[-1].super_below)),
                                  *reinterpret_cast<const __m128i*>(at[mask_width - 1].super_below));
        const int super = lanes_at_most(supers, rank - 1) - 1;
        const int in_super = rank - lane(supers, super);
        auto column_bins = [&](int c) { return *reinterpret_cast<const __m256i*>(at[c].bin_below[super]); };
        if (super == counted_super) {
            bins = _mm256_add_epi8(_mm256_sub_epi8(bins, column_bins(-1)), column_bins(mask_width - 1));
        } else {
            bins = column_bins(0);
            for (int c = 1; c < mask_width; ++c)
                bins = _mm256_add_epi8(bins, column_bins(c));
            counted_super = super;
        }
        const int bin_in_super = lanes_at_most(bins, in_super - 1) - 1;
        const int in_bin = in_super - lane(bins, bin_in_super);
        const int bin = super * bins_per_super + bin_in_super;
        const u32* low = column_words + std::ptrdiff_t{bin} * 2 * strip_columns;
        const __m128i word = or_of_words<fixed_mask_width>(low, low + strip_columns, mask_width);
        *out = t.level_of[bin * bin_ranks + nth_set_bit(word, static_cast<u32>(in_bin))];
    }
}

// One band: `origin` is its first input sample, `dst` its first output.
template <int fixed_mask_width>
void median_band(tables& t, const band& b, const u16* origin, int src_step, u16* dst, int dst_step, int mask_width,
                 int mask_height)
{
    const int input_rows = b.rows + mask_height - 1;
    rank_band(t, origin, src_step, b.columns, input_rows);
    const int rank = (mask_width * mask_height + 1) / 2;
    auto ranks = [&](int y) { return t.rank_of + y * b.columns; };
    for (int y = 0; y < mask_height; ++y)
        count_row<true>(t, ranks(y), b.columns);
    for (int y = 0; y < b.rows; ++y) {
        if (y > 0)
            exchange_rows(t, ranks(y - 1), ranks(y - 1 + mask_height), b.columns);
        median_row<fixed_mask_width>(t, b, mask_width, rank,
                                     reinterpret_cast<u16*>(reinterpret_cast<unsigned char*>(dst) +
                                                            std::ptrdiff_t{dst_step} * y));
    }
    // Leaves the tables empty for the next band.
    for (int y = b.rows - 1; y < input_rows; ++y)
        count_row<false>(t, ranks(y), b.columns);
}

template <int fixed_mask_width>
void median_strips(tables& t, const u16* origin, int src_step, u16* dst, int dst_step, int width, int height,
                   int mask_width, int mask_height)
{
    const int strips = pieces(width, strip_columns - (mask_width - 1));
    for (int s = 0; s < strips; ++s) {
        const int x0 = static_cast<int>(static_cast<long long>(width) * s / strips);
        const int outputs = static_cast<int>(static_cast<long long>(width) * (s + 1) / strips) - x0;
        const int columns = outputs + mask_width - 1;
        const int bands = pieces(height, most_ranks / columns - (mask_height - 1));
        for (int k = 0; k < bands; ++k) {
            const int y0 = static_cast<int>(static_cast<long long>(height) * k / bands);
            const int rows = static_cast<int>(static_cast<long long>(height) * (k + 1) / bands) - y0;
            median_band<fixed_mask_width>(
                t, band{columns, outputs, rows}, row_of(origin, src_step, y0) + x0, src_step,
                reinterpret_cast<u16*>(reinterpret_cast<unsigned char*>(dst) + std::ptrdiff_t{dst_step} * y0) + x0,
                dst_step, mask_width, mask_height);
        }
    }
}

}  // namespace

namespace avx2 {

KIT_REALIGNS_STACK void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step,
                                   int width, int height, int mask_width, int mask_height, int anchor_x,
                                   int anchor_y)
{
    if (!serves(mask_width, mask_height)) {
        sse2::median_u16(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    const working_memory memory(rank_tables::bytes(width, height, mask_width, mask_height));
    if (!memory.get())
        return;
    tables& t = *static_cast<tables*>(memory.get());
    // The counts and the rank bits start empty; every band leaves them so for the next.
    std::memset(&t, 0, offsetof(tables, rank_of));
    std::memset(t.next_rank, 0, sizeof(t.next_rank));
    std::memset(words(t), 0, words_bytes(largest_band(width, height, mask_width, mask_height)));
    const u16* origin = row_of(src, src_step, -anchor_y) - anchor_x;
    if (mask_width == 15)
        median_strips<15>(t, origin, src_step, dst, dst_step, width, height, mask_width, mask_height);
    else
        median_strips<0>(t, origin, src_step, dst, dst_step, width, height, mask_width, mask_height);
}

}  // namespace avx2
}  // namespace kit
