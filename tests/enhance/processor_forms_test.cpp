// Every processor-specific form that this processor offers gives, bit for bit, what the
// plain form gives: on random rows of every tail length, with padded row steps whose
// padding must stay untouched, and on the plane and mask sizes that the pipeline uses. The
// filters that need working memory do so in memory of their own and in lent memory.
#include "kit/median.h"
#include "kit/rank_filter.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

struct size2 {
    int width;
    int height;
};

// Every tail length of four and eight lanes, and longer rows.
std::vector<size2> row_sizes()
{
    // Heights cycle through 2, 3 and 1, so most widths also step from row to row. 1031 leaves 3
    // samples over with four lanes and 7 with eight.
    std::vector<size2> sizes;
    for (int w = 1; w <= 17; ++w)
        sizes.push_back({w, w % 3 + 1});
    sizes.push_back({100, 4});
    sizes.push_back({1031, 2});
    return sizes;
}

class ProcessorForms : public LevelForms {
protected:
    // Floats of every kind that the operations treat specially, among ordinary ones.
    float any_float()
    {
        static const float special[] = {nan_f, inf_f,  -inf_f,   0.0f,     -0.0f,    0.5f,     1.5f,    2.5f,
                                        -0.5f, 1e-40f, 65534.5f, 65535.0f, 65535.5f, 65536.0f, 4095.0f, 4095.5f};
        if (pick(rng) < 0.2)
            return special[rng() % (sizeof(special) / sizeof(special[0]))];
        return std::uniform_real_distribution<float>(-70000.0f, 70000.0f)(rng);
    }
    // Non-negative and never a negative zero, as magnitudes are; NaNs where asked.
    float magnitude(double nan_share = 0.0)
    {
        if (pick(rng) < nan_share)
            return nan_f;
        if (pick(rng) < 0.1)
            return static_cast<float>(rng() % 4);
        return std::uniform_real_distribution<float>(0.0f, 1000.0f)(rng);
    }
    // Padding included, so that a form that read it would differ from the plain one.
    template <typename T, typename Fill>
    padded_plane<T> random_plane(int columns, int rows, Fill fill)
    {
        padded_plane<T> p(columns, rows);
        p.generate(fill);
        return p;
    }
    test_plane floats(int columns, int rows)
    {
        return random_plane<float>(columns, rows, [&] { return any_float(); });
    }

    std::mt19937 rng{20261221};
    std::uniform_real_distribution<double> pick{0.0, 1.0};
};

INSTANTIATE_TEST_SUITE_P(Levels, ProcessorForms, fast_levels(), level_name);

TEST_P(ProcessorForms, ConversionsMatchPlain)
{
    for (const size2 s : row_sizes()) {
        auto samples = random_plane<std::uint16_t>(s.width, s.height, [&] { return std::uint16_t(rng()); });
        test_plane to_float_plain(s.width, s.height), to_float_fast = to_float_plain;
        plain.convert_u16_f32(samples.origin(), samples.step(), to_float_plain.origin(), to_float_plain.step(), s.width,
                              s.height);
        fast.convert_u16_f32(samples.origin(), samples.step(), to_float_fast.origin(), to_float_fast.step(), s.width,
                             s.height);
        EXPECT_TRUE(to_float_plain.same_bits(to_float_fast)) << s.width << " x " << s.height;

        auto values = floats(s.width, s.height);
        padded_plane<std::uint16_t> to_u16_plain(s.width, s.height), to_u16_fast = to_u16_plain;
        plain.convert_f32_u16(values.origin(), values.step(), to_u16_plain.origin(), to_u16_plain.step(), s.width,
                              s.height);
        fast.convert_f32_u16(values.origin(), values.step(), to_u16_fast.origin(), to_u16_fast.step(), s.width,
                             s.height);
        EXPECT_TRUE(to_u16_plain.same_bits(to_u16_fast)) << s.width << " x " << s.height;
    }
}

// The fused passes of the median's quantisation: the scaled floats and their levels, and the
// levels mapped back, with the factors of a region of range 4 and of a flat region (an
// infinite factor: NaN levels; a zero one).
TEST_P(ProcessorForms, QuantisationMatchesPlain)
{
    struct factors {
        float offset, factor;
    };
    const factors cases[] = {{-2.0f, 16384.0f}, {-0.5f, 1.0f}, {0.0f, inf_f}, {3.0f, 0.0f}};
    for (const factors f : cases)
        for (const size2 s : row_sizes()) {
            const std::string what = std::to_string(s.width) + " x " + std::to_string(s.height) + ", factor " +
                                     std::to_string(f.factor);
            auto values = floats(s.width, s.height);
            test_plane scaled_plain(s.width, s.height), scaled_fast = scaled_plain;
            padded_plane<std::uint16_t> levels_plain(s.width, s.height), levels_fast = levels_plain;
            plain.quantise_u16(values.origin(), values.step(), f.offset, f.factor, scaled_plain.origin(),
                               scaled_plain.step(), levels_plain.origin(), levels_plain.step(), s.width, s.height);
            fast.quantise_u16(values.origin(), values.step(), f.offset, f.factor, scaled_fast.origin(),
                              scaled_fast.step(), levels_fast.origin(), levels_fast.step(), s.width, s.height);
            EXPECT_TRUE(scaled_plain.same_bits(scaled_fast)) << what;
            EXPECT_TRUE(levels_plain.same_bits(levels_fast)) << what;

            auto samples = random_plane<std::uint16_t>(s.width, s.height, [&] { return std::uint16_t(rng()); });
            test_plane back_plain(s.width, s.height), back_fast = back_plain;
            plain.dequantise_u16(samples.origin(), samples.step(), f.factor, f.offset, back_plain.origin(),
                                 back_plain.step(), s.width, s.height);
            fast.dequantise_u16(samples.origin(), samples.step(), f.factor, f.offset, back_fast.origin(),
                                back_fast.step(), s.width, s.height);
            EXPECT_TRUE(back_plain.same_bits(back_fast)) << what;
        }
}

TEST_P(ProcessorForms, ThresholdMatchesPlain)
{
    struct bounds {
        float lower, lower_value, upper, upper_value;
    };
    const bounds cases[] = {{0.0f, 0.0f, 4095.0f, 4095.0f}, {-3.0f, 7.0f, -3.0f, -9.0f}, {1.0f, -inf_f, 2.0f, nan_f}};
    for (const bounds b : cases)
        for (const size2 s : row_sizes()) {
            auto by_plain = floats(s.width, s.height);
            auto by_fast = by_plain;
            plain.threshold(by_plain.origin(), by_plain.step(), s.width, s.height, b.lower, b.lower_value, b.upper,
                            b.upper_value);
            fast.threshold(by_fast.origin(), by_fast.step(), s.width, s.height, b.lower, b.lower_value, b.upper,
                           b.upper_value);
            EXPECT_TRUE(by_plain.same_bits(by_fast)) << s.width << " x " << s.height << ", lower " << b.lower;
        }
}

TEST_P(ProcessorForms, AbsMatchesPlain)
{
    for (const size2 s : row_sizes()) {
        const auto in = floats(s.width, s.height);
        test_plane out_plain(s.width, s.height), out_fast = out_plain;
        plain.abs_f32(in.origin(), in.step(), out_plain.origin(), out_plain.step(), s.width, s.height);
        fast.abs_f32(in.origin(), in.step(), out_fast.origin(), out_fast.step(), s.width, s.height);
        EXPECT_TRUE(out_plain.same_bits(out_fast)) << s.width << " x " << s.height;
    }
}

TEST_P(ProcessorForms, MirrorMatchesPlain)
{
    for (const size2 s : row_sizes()) {
        auto src = floats(s.width, s.height);
        test_plane by_plain(s.width, s.height), by_fast = by_plain;
        plain.mirror_vertical(src.origin(), src.step(), by_plain.origin(), by_plain.step(), s.width, s.height);
        fast.mirror_vertical(src.origin(), src.step(), by_fast.origin(), by_fast.step(), s.width, s.height);
        EXPECT_TRUE(by_plain.same_bits(by_fast)) << s.width << " x " << s.height;
    }
}

// NaN samples take no part; a region of NaNs alone gives +inf and -inf.
TEST_P(ProcessorForms, MinMaxMatchesPlain)
{
    for (const double nan_share : {0.0, 0.3, 1.0})
        for (const size2 s : row_sizes()) {
            auto src = random_plane<float>(s.width, s.height, [&] { return magnitude(nan_share); });
            float plain_min = 0, plain_max = 0, fast_min = 0, fast_max = 0;
            plain.min_max(src.origin(), src.step(), s.width, s.height, &plain_min, &plain_max);
            fast.min_max(src.origin(), src.step(), s.width, s.height, &fast_min, &fast_max);
            EXPECT_EQ(plain_min, fast_min) << s.width << " x " << s.height << ", NaN share " << nan_share;
            EXPECT_EQ(plain_max, fast_max) << s.width << " x " << s.height << ", NaN share " << nan_share;
        }
    float lowest = 0, highest = 0;
    const float only_nan[] = {nan_f, nan_f, nan_f};
    fast.min_max(only_nan, sizeof(only_nan), 3, 1, &lowest, &highest);
    EXPECT_EQ(lowest, inf_f);
    EXPECT_EQ(highest, -inf_f);
}

// The anchor is the position within the mask that lies on the output sample, counted from 0.
struct mask {
    int width, height, anchor_x, anchor_y;
};

// The filters read anchor samples before and mask - 1 - anchor after every output.
template <typename T, typename Filter>
padded_plane<T> filtered(padded_plane<T>& src, const mask& m, const size2& s, Filter filter)
{
    padded_plane<T> dst(s.width, s.height, T(77), T(77));
    filter(&src.at(m.anchor_x, m.anchor_y), src.step(), dst.origin(), dst.step(), s.width, s.height, m.width,
           m.height, m.anchor_x, m.anchor_y);
    return dst;
}

// Both extremes in one call, into planes of different row steps; the padding of each must
// stay untouched.
std::vector<test_plane> filtered_both(test_plane& src, const mask& m, const size2& s, kit::max_min_filter_form* filter)
{
    std::vector<test_plane> dst{test_plane(s.width, s.height, 77.0f, 77.0f),
                                test_plane(s.width, s.height, 77.0f, 77.0f, {0, 11})};
    filter(&src.at(m.anchor_x, m.anchor_y), src.step(), dst[0].origin(), dst[0].step(), dst[1].origin(),
           dst[1].step(), s.width, s.height, m.width, m.height, m.anchor_x, m.anchor_y);
    return dst;
}

TEST_P(ProcessorForms, RankFiltersMatchPlain)
{
    const mask masks[] = {{16, 16, 7, 7}, {15, 15, 7, 7}, {1, 1, 0, 0},  {3, 5, 2, 0},   {2, 9, 0, 8},
                          {7, 1, 3, 0},   {31, 4, 30, 1}, {13, 3, 0, 2}, {14, 16, 13, 15}};
    const size2 sizes[] = {{1, 1}, {5, 3}, {8, 2}, {17, 9}, {33, 20}, {100, 37}, {541, 40}, {2220, 3}};
    // Tall masks narrow the strips (one or more whole lanes, or fewer columns than a lane);
    // the last is too tall for any strip.
    const mask tall[] = {{5, 200, 4, 100}, {76, 200, 40, 199}, {3, 9000, 1, 4500}};
    const size2 tall_sizes[] = {{150, 9}, {13, 2}};

    auto compare = [&](const mask& m, const size2& s) {
        for (const double nan_share : {0.0, 0.05}) {
            auto src =
                random_plane<float>(s.width + m.width - 1, s.height + m.height - 1, [&] { return magnitude(nan_share); });
            const auto by_plain = filtered_both(src, m, s, plain.max_min_filter);
            const auto by_fast = filtered_both(src, m, s, fast.max_min_filter);
            const auto in_lent = with_lent_memory(kit::max_min_filter_scratch_bytes,
                                                  [&] { return filtered_both(src, m, s, fast.max_min_filter); });
            for (const auto* by : {&by_fast, &in_lent})
                EXPECT_TRUE(by_plain[0].same_bits((*by)[0]) && by_plain[1].same_bits((*by)[1]))
                    << "max and min " << m.width << " x " << m.height << " on " << s.width << " x " << s.height
                    << (by == &in_lent ? ", in lent memory" : "");
        }
    };
    for (const mask& m : masks)
        for (const size2& s : sizes)
            compare(m, s);
    for (const mask& m : tall)
        for (const size2& s : tall_sizes)
            compare(m, s);
}

TEST_P(ProcessorForms, MedianMatchesPlain)
{
    // Up to 255 samples and more (the counts widen), and a mask taller than a strip.
    const mask masks[] = {{15, 15, 7, 7}, {1, 1, 0, 0}, {3, 3, 1, 1},   {5, 3, 0, 2},
                          {1, 9, 0, 8},   {11, 1, 10, 0}, {9, 13, 4, 6}, {17, 17, 16, 0}, {1, 129, 0, 64}};
    // Heights beyond one strip of rows.
    const size2 sizes[] = {{1, 1}, {7, 3}, {16, 5}, {17, 17}, {40, 9}, {6, 130}};
    // Levels over the whole range, few levels with many ties, one coarse bin and its
    // neighbours up to the top level, and magnitude-like levels crowded near 0.
    std::uniform_int_distribution<int> whole(0, 65535), few(0, 40), top(65000, 65535);
    std::exponential_distribution<double> crowded(1.0 / 900.0);
    auto kinds = {0, 1, 2, 3};
    auto level = [&](int kind) {
        switch (kind) {
        case 0: return whole(rng);
        case 1: return few(rng);
        case 2: return top(rng);
        default: return std::min(65535, static_cast<int>(crowded(rng)));
        }
    };
    auto compare = [&](const mask& m, const size2& s) {
        for (const int kind : kinds) {
            auto src = random_plane<std::uint16_t>(s.width + m.width - 1, s.height + m.height - 1,
                                                   [&] { return std::uint16_t(level(kind)); });
            const auto by_plain = filtered(src, m, s, plain.median_u16);
            const auto in_lent = with_lent_memory(kit::median_scratch_bytes(s.width, s.height, m.width, m.height),
                                                  [&] { return filtered(src, m, s, fast.median_u16); });
            EXPECT_TRUE(by_plain.same_bits(filtered(src, m, s, fast.median_u16)))
                << m.width << " x " << m.height << " on " << s.width << " x " << s.height << ", kind " << kind;
            EXPECT_TRUE(by_plain.same_bits(in_lent))
                << m.width << " x " << m.height << " on " << s.width << " x " << s.height << ", kind " << kind
                << ", in lent memory";
        }
    };
    for (const mask& m : masks)
        for (const size2& s : sizes)
            compare(m, s);
    // The widest subband region of the pipeline, a few rows of it.
    compare({15, 15, 7, 7}, {541, 4});
}

}  // namespace
