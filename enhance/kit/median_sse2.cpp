#include "processor_forms.h"

#include "median.h"
#include "row_map.h"

#include <emmintrin.h>

#include <cstdint>
#include <cstring>

// The window snakes down one output column of a strip of rows and up the next, and the
// counts of its levels are kept at three resolutions, after Perreault and Hebert: 16 top
// bins of 4096 levels, 256 coarse bins of 256 and the levels themselves. Every input row
// of the strip keeps the coarse and top counts of its mask_width samples under the
// window's column, so the window's top counts follow each step by one lane-wide add and
// subtract of two rows' counts, and its coarse counts are brought up to date the same
// way, lazily, only in the top bin where the median lies. The levels follow each step
// sample by sample, one count each. In each resolution the median is found by lane-wide
// running sums over 16 bins.
namespace kit::sse2 {
namespace {

using u16 = std::uint16_t;

// Counts are 16-bit, so a mask may hold at most this many samples; up to 255 the level
// counts are bytes, which halves their memory.
constexpr long long largest_mask = 65535;
constexpr int largest_byte_mask = 255;
// Input rows per strip; a taller mask goes to the plain form.
constexpr int strip_rows = 64;

struct reach {
    int index;   // of the first of 16 bins at which the running count reaches the target
    int before;  // the count in the bins before it
};

__m128i running_sum(__m128i v)
{
    v = _mm_add_epi16(v, _mm_slli_si128(v, 2));
    v = _mm_add_epi16(v, _mm_slli_si128(v, 4));
    return _mm_add_epi16(v, _mm_slli_si128(v, 8));
}

// 16 counts in two halves of 8 hold at least `target` (>= 1) samples.
inline __attribute__((always_inline)) reach first_reaching(__m128i low_counts, __m128i high_counts, int target)
{
    const __m128i low = running_sum(low_counts);
    const __m128i low_total = _mm_shufflehi_epi16(low, 0xFF);
    const __m128i high = _mm_add_epi16(running_sum(high_counts), _mm_unpackhi_epi64(low_total, low_total));
    // Running sums of at most target - 1 leave zero after the unsigned saturating subtract.
    const __m128i limit = _mm_set1_epi16(static_cast<short>(target - 1));
    const __m128i zero = _mm_setzero_si128();
    const unsigned low_short = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(low, limit), zero)));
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

// 16 counts of either width: their sum, and both halves as 16-bit lanes.
struct sixteen {
    __m128i low, high;

    explicit sixteen(const u16* counts) : low(load(counts)), high(load(counts + 8)) {}
    explicit sixteen(const std::uint8_t* counts)
        : low(_mm_unpacklo_epi8(load(counts), _mm_setzero_si128())),
          high(_mm_unpackhi_epi8(load(counts), _mm_setzero_si128()))
    {
    }
    static int sum(const u16* counts)
    {
        const __m128i pairs = _mm_madd_epi16(_mm_add_epi16(load(counts), load(counts + 8)), _mm_set1_epi16(1));
        const __m128i two = _mm_add_epi32(pairs, _mm_srli_si128(pairs, 8));
        return _mm_cvtsi128_si32(_mm_add_epi32(two, _mm_srli_si128(two, 4)));
    }
    static int sum(const std::uint8_t* counts)
    {
        const __m128i eights = _mm_sad_epu8(load(counts), _mm_setzero_si128());
        return _mm_cvtsi128_si32(_mm_add_epi32(eights, _mm_srli_si128(eights, 8)));
    }
    reach first_reaching(int target) const { return kit::sse2::first_reaching(low, high, target); }
};

// to[i] += plus[i] - minus[i] for 16 counts (minus may be null).
void add_counts(u16* to, const u16* plus, const u16* minus)
{
    for (int half = 0; half < 16; half += 8) {
        auto* t = reinterpret_cast<__m128i*>(to + half);
        __m128i v = _mm_add_epi16(_mm_loadu_si128(t), load(plus + half));
        if (minus)
            v = _mm_sub_epi16(v, load(minus + half));
        _mm_storeu_si128(t, v);
    }
}

// The coarse counts of one top bin are only brought up to date when the median lies in
// it: each remembers the column it was built in and the window row it was last moved to.
struct lazy_bins {
    int column[16];
    int row[16];

    void forget() { std::memset(column, 0xff, sizeof(column)); }
    // True when bin b must be rebuilt for window row y of column x, rather than moved
    // from row[b] to y.
    bool stale(int b, int x, int y, int mask_height) const
    {
        return column[b] != x || y - row[b] >= mask_height || row[b] - y >= mask_height;
    }
    void mark(int b, int x, int y)
    {
        column[b] = x;
        row[b] = y;
    }
};

template <typename count>
struct strip_median {
    const u16* origin;  // input row 0 of the strip, at the window column of output column 0
    int step;
    int mask_width;
    int mask_height;
    int rank;  // of the median, counted from 1

    // Per input row of the strip, the counts of its samples under the window.
    u16 row_coarse[strip_rows][256];
    u16 row_top[strip_rows][16];
    // Of the window.
    u16 top[16];
    u16 coarse[16][16];
    count levels[256][256];
    lazy_bins coarse_state;

    const u16* input(int row) const { return row_at(origin, step, row); }

    void count_row(int row)
    {
        const u16* p = input(row);
        for (int i = 0; i < mask_width; ++i) {
            ++row_coarse[row][p[i] >> 8];
            ++row_top[row][p[i] >> 12];
        }
    }

    void slide_rows(int x, int rows)
    {
        for (int r = 0; r < rows; ++r) {
            const u16* p = input(r);
            const unsigned out = p[x - 1], in = p[x - 1 + mask_width];
            --row_coarse[r][out >> 8];
            --row_top[r][out >> 12];
            ++row_coarse[r][in >> 8];
            ++row_top[r][in >> 12];
        }
    }

    // Byte counts may alias anything, so what the loops need is held in locals, not
    // read back from the members after every count.
    void count_window_row(int row, int x, int sign)
    {
        const u16* const p = input(row) + x;
        count* const at_level = &levels[0][0];
        const int n = mask_width;
        for (int i = 0; i < n; ++i)
            at_level[p[i]] += sign;
    }

    // One row of the window leaves and another enters; where both hold the same level
    // nothing changes, which saves a chain of counts of one busy level.
    void exchange_window_rows(int leaving, int entering, int x)
    {
        const u16* const out = input(leaving) + x;
        const u16* const in = input(entering) + x;
        count* const at_level = &levels[0][0];
        const int n = mask_width;
        for (int i = 0; i < n; ++i) {
            if (out[i] != in[i]) {
                --at_level[out[i]];
                ++at_level[in[i]];
            }
        }
    }

    void count_window_column(int column, int y, int sign)
    {
        count* const at_level = &levels[0][0];
        const u16* p = input(y) + column;
        const int s = step, n = mask_height;
        for (int r = 0; r < n; ++r, p = row_at(p, s, 1))
            at_level[*p] += sign;
    }

    void top_of_window(int y)
    {
        std::memset(top, 0, sizeof(top));
        for (int r = y; r < y + mask_height; ++r)
            add_counts(top, row_top[r], nullptr);
    }

    void sync_coarse(int t, int x, int y)
    {
        u16* counts = coarse[t];
        if (coarse_state.stale(t, x, y, mask_height)) {
            std::memset(counts, 0, sizeof(coarse[t]));
            for (int r = y; r < y + mask_height; ++r)
                add_counts(counts, row_coarse[r] + 16 * t, nullptr);
        } else {
            for (int r = coarse_state.row[t]; r < y; ++r)
                add_counts(counts, row_coarse[r + mask_height] + 16 * t, row_coarse[r] + 16 * t);
            for (int r = coarse_state.row[t] - 1; r >= y; --r)
                add_counts(counts, row_coarse[r] + 16 * t, row_coarse[r + mask_height] + 16 * t);
        }
        coarse_state.mark(t, x, y);
    }

    u16 median(int x, int y)
    {
        const reach t = sixteen(top).first_reaching(rank);
        sync_coarse(t.index, x, y);
        const reach c = sixteen(coarse[t.index]).first_reaching(rank - t.before);
        const int bin = 16 * t.index + c.index;
        // The 256 levels of the coarse bin, 16 at a time.
        int left = rank - t.before - c.before;
        int group = 0;
        for (;; ++group) {
            const int in_group = sixteen::sum(levels[bin] + 16 * group);
            if (in_group >= left)
                break;
            left -= in_group;
        }
        const reach f = sixteen(levels[bin] + 16 * group).first_reaching(left);
        return static_cast<u16>(256 * bin + 16 * group + f.index);
    }

    // Output rows 0 .. rows - 1 of the strip, every column: down the even columns, up
    // the odd ones.
    void run(u16* dst, int dst_step, int width, int rows)
    {
        const int input_rows = rows + mask_height - 1;
        std::memset(row_coarse, 0, sizeof(row_coarse[0]) * input_rows);
        std::memset(row_top, 0, sizeof(row_top[0]) * input_rows);
        std::memset(levels, 0, sizeof(levels));
        for (int r = 0; r < input_rows; ++r)
            count_row(r);
        for (int r = 0; r < mask_height; ++r)
            count_window_row(r, 0, 1);
        coarse_state.forget();
        int y = 0;
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                slide_rows(x, input_rows);
                count_window_column(x - 1, y, -1);
                count_window_column(x - 1 + mask_width, y, 1);
            }
            top_of_window(y);
            const bool down = x % 2 == 0;
            for (int k = 0; k < rows; ++k) {
                if (k > 0) {
                    const int leaving = down ? y : y - 1 + mask_height;
                    const int entering = down ? y + mask_height : y - 1;
                    exchange_window_rows(leaving, entering, x);
                    add_counts(top, row_top[entering], row_top[leaving]);
                    y += down ? 1 : -1;
                }
                row_at(dst, dst_step, y)[x] = median(x, y);
            }
        }
    }
};

template <typename count>
void median_strips(const u16* src, int src_step, u16* dst, int dst_step, int width, int height, int mask_width,
                   int mask_height, int anchor_x, int anchor_y)
{
    const int strip = strip_rows - (mask_height - 1);
    strip_median<count> m;
    m.step = src_step;
    m.mask_width = mask_width;
    m.mask_height = mask_height;
    m.rank = (mask_width * mask_height + 1) / 2;
    for (int y = 0; y < height; y += strip) {
        const int rows = height - y < strip ? height - y : strip;
        m.origin = row_at(src, src_step, y - anchor_y) - anchor_x;
        m.run(row_at(dst, dst_step, y), dst_step, width, rows);
    }
}

}  // namespace

void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // The arguments come checked; a mask too large for the counts or the strip goes to
    // the plain form.
    const long long samples = static_cast<long long>(mask_width) * mask_height;
    if (samples > largest_mask || mask_height > strip_rows) {
        plain::median_u16(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
        return;
    }
    if (width <= 0 || height <= 0)
        return;
    if (samples <= largest_byte_mask)
        median_strips<std::uint8_t>(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x,
                                    anchor_y);
    else
        median_strips<u16>(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

}  // namespace kit::sse2
