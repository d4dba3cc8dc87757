#include "gain_min_median_max.h"
#include "kit/gain_scale.h"

#include "subband_region.h"
#include "tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int size = 84;  // the smallest window: 21 x 21 regions, inner positions 7 to 12
constexpr int region_size = size / 4;
constexpr int preset2 = enh_gain_row_start(2, 0);

bool inner(int x, int y)
{
    const int rx = x % region_size;
    const int ry = y % region_size;
    return rx >= 7 && rx <= region_size - 9 && ry >= 7 && ry <= region_size - 9;
}

// Preset 2, variant 0 (subbands 4 to 15: gains 0.95, 1.0 and 1.2 at minimum, median and maximum).
class GainMinMedianMax : public testing::Test {
protected:
    GainMinMedianMax()
        : coef(size, size, 0.0f, nan_f), max_plane(size, size, 0.0f, nan_f), min_plane(size, size, 0.0f, nan_f),
          magnitudes(size, size, 0.0f, nan_f), medians(size, size, 0.0f, nan_f), out(size, size, 0.0f, nan_f)
    {
    }

    void run()
    {
        EXPECT_EQ(enh_gain_min_median_max(coef.origin(), size, size, max_plane.origin(), min_plane.origin(),
                                          magnitudes.origin(), medians.origin(), gain_at_min + preset2,
                                          gain_at_median + preset2, gain_at_max + preset2, out.origin(),
                                          coef.step()),
                  0);
    }

    // Sample (x, y) of subband b's region of a plane.
    static float& in_region(test_plane& plane, int b, int x, int y)
    {
        const enh_subband_region r = enh_subband_region_of(b, size, size);
        return plane.at(r.x + x, r.y + y);
    }

    // Magnitude `value` over the whole region, with alternating signs.
    void fill_region(int b, float value)
    {
        for (int y = 0; y < region_size; ++y)
            for (int x = 0; x < region_size; ++x)
                in_region(coef, b, x, y) = (x + y) % 2 ? value : -value;
    }

    void fill_random(test_plane& plane, unsigned seed)
    {
        std::mt19937 random(seed);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                plane.at(x, y) = static_cast<float>(static_cast<int>(random() % 20001) - 10000) / 16.0f;
    }

    // Any 32-bit patterns, NaNs and infinities included.
    void fill_random_bits(test_plane& plane, unsigned seed)
    {
        std::mt19937 random(seed);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                plane.at(x, y) = float_of(static_cast<std::uint32_t>(random()));
    }

    test_plane coef;
    test_plane max_plane;
    test_plane min_plane;
    test_plane magnitudes;
    test_plane medians;
    test_plane out;
};

struct quantisation_case {
    int subband;
    float magnitude;
    std::uint32_t median_bits;
};

class GainMinMedianMaxQuantisation : public GainMinMedianMax,
                                     public testing::WithParamInterface<quantisation_case> {};

// A region spanning 2.0 to 6.0, the two extremes only in its last column and last row,
// which no window reads: 65536 levels of 2^-14. 6.0 saturates to the top level and
// comes back one level short; scaled values ending in .5 go to the even level.
TEST_P(GainMinMedianMaxQuantisation, MediansComeBackFromTheRegionsLevels)
{
    const quantisation_case& c = GetParam();
    fill_region(c.subband, c.magnitude);
    in_region(coef, c.subband, region_size - 1, 0) = 2.0f;
    in_region(coef, c.subband, 0, region_size - 1) = -6.0f;
    run();
    for (int y = 7; y <= region_size - 9; ++y)
        for (int x = 7; x <= region_size - 9; ++x)
            EXPECT_EQ(bits_of(in_region(medians, c.subband, x, y)), c.median_bits) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Levels, GainMinMedianMaxQuantisation,
                         testing::Values(quantisation_case{0, 3.0f, 0x40400000u},
                                         quantisation_case{5, 6.0f, 0x40BFFF80u},
                                         quantisation_case{10, 2.000030517578125f, 0x40000000u},
                                         quantisation_case{15, 2.000091552734375f, 0x40000200u}));

// One position of subband 5 whose window holds 1, 13, the coefficient's own 12 and
// otherwise `fill`; the region spans 0 to 16 (in its last column and row), so the levels
// are exact. The neighbouring regions hold 50, which no window of subband 5 may take in.
struct example_case {
    float fill;
    float v;
    std::uint32_t out_bits;
};

class GainMinMedianMaxExample : public GainMinMedianMax, public testing::WithParamInterface<example_case> {};

TEST_P(GainMinMedianMaxExample, GainAtOnePosition)
{
    const example_case& c = GetParam();
    constexpr int b = 5;
    coef.fill_samples(50.0f);
    fill_region(b, c.fill);
    in_region(coef, b, 9, 9) = 1.0f;
    in_region(coef, b, 11, 12) = -13.0f;
    in_region(coef, b, 10, 10) = c.v;
    in_region(coef, b, region_size - 1, 0) = 0.0f;
    in_region(coef, b, 0, region_size - 1) = 16.0f;
    run();
    EXPECT_EQ(bits_of(in_region(max_plane, b, 10, 10)), bits_of(13.0f));
    EXPECT_EQ(bits_of(in_region(out, b, 10, 10)), c.out_bits);
}

// With the median at the minimum or at the maximum the coefficient stays as it is.
INSTANTIATE_TEST_SUITE_P(Windows, GainMinMedianMaxExample,
                         testing::Values(example_case{6.0f, 12.0f, 0x4160EA0Eu},
                                         example_case{6.0f, -12.0f, 0xC160EA0Eu},
                                         example_case{1.0f, 12.0f, 0x41400000u},
                                         example_case{13.0f, -12.0f, 0xC1400000u}));

struct formula_case {
    float c;
    float mn;
    float md;
    float mx;
    float v;
    std::uint32_t gain_bits;
    std::uint32_t out_bits;
};

class GainAroundMedian : public testing::TestWithParam<formula_case> {};

// Each step one rounding, in the order ((d x step) / span) + gain; at c = md the gain at
// the median exactly.
TEST_P(GainAroundMedian, WorkedValues)
{
    const formula_case& c = GetParam();
    constexpr int b = 5;
    const float median_gain = gain_at_median[preset2 + b];
    const float min_step = gain_at_min[preset2 + b] - median_gain;
    const float max_step = gain_at_max[preset2 + b] - median_gain;
    ASSERT_EQ(bits_of(min_step), 0xBD4CCCD0u);
    ASSERT_EQ(bits_of(max_step), 0x3E4CCCD0u);
    ASSERT_FALSE(kit::median_keeps(c.mn, c.md, c.mx));
    const float gain = kit::gain_around_median(c.c, c.mn, c.md, c.mx, median_gain, min_step, max_step);
    EXPECT_EQ(bits_of(gain), c.gain_bits);
    EXPECT_EQ(bits_of(gain * c.v), c.out_bits);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GainAroundMedian,
    testing::Values(formula_case{12.0f, 1.0f, 6.0f, 13.0f, 12.0f, 0x3F95F15Fu, 0x4160EA0Eu},
                    formula_case{2.5f, 2.5f, 4.1f, 5.5f, 2.5f, 0x3F733333u, 0x40180000u},
                    formula_case{5.5f, 2.5f, 4.1f, 5.5f, -5.5f, 0x3F99999Au, 0xC0D33334u},
                    formula_case{6.0f, 1.0f, 6.0f, 13.0f, -7.25f, 0x3F800000u, 0xC0E80000u},
                    formula_case{4.1f, 2.5f, 4.1f, 5.5f, 4.1f, 0x3F800000u, 0x40833333u}));

struct order_case {
    float mn;
    float md;
    float mx;
    bool keeps;
};

class MedianKeeps : public testing::TestWithParam<order_case> {};

// Only strict order mn < md < mx scales; the tests are ordered, so a NaN goes on to the gain.
TEST_P(MedianKeeps, UnlessInStrictOrder)
{
    const order_case& c = GetParam();
    EXPECT_EQ(kit::median_keeps(c.mn, c.md, c.mx), c.keeps);
}

INSTANTIATE_TEST_SUITE_P(Orders, MedianKeeps,
                         testing::Values(order_case{1, 3, 5, false}, order_case{3, 3, 3, true},
                                         order_case{4, 3, 4, true}, order_case{1, 1, 5, true},
                                         order_case{1, 5, 5, true}, order_case{2, 1, 5, true},
                                         order_case{1, 6, 5, true}, order_case{nan_f, 3, 5, false},
                                         order_case{1, nan_f, 5, false}, order_case{1, 3, nan_f, false}));

// Subband 9 holds 0 where x + y < 20 and 7 elsewhere (region coordinates): the median of a
// 15 x 15 window is 7 exactly when x + y >= 20 at its centre. The top level comes back as
// 65535 x (7 x 2^-16), the factor formed from the range, not as the reciprocal of the
// quantisation factor (0x40DFFF1F).
TEST_F(GainMinMedianMax, MedianWindowsAreCentredOnTheirPositions)
{
    constexpr int b = 9;
    for (int y = 0; y < region_size; ++y)
        for (int x = 0; x < region_size; ++x)
            in_region(coef, b, x, y) = x + y < 20 ? 0.0f : -7.0f;
    run();
    for (int y = 7; y <= region_size - 9; ++y)
        for (int x = 7; x <= region_size - 9; ++x)
            EXPECT_EQ(bits_of(in_region(medians, b, x, y)), x + y >= 20 ? 0x40DFFF20u : 0u) << x << "," << y;
}

// Subband 6 holds 4 with one 9 in the last column that windows read, one 1 in the first
// column and 80 in its own last column and row, which no window reads; every other region
// holds 100, which no window of subband 6 may take in.
TEST_F(GainMinMedianMax, ExtremeWindowsStayInsideTheirRegion)
{
    constexpr int b = 6;
    constexpr int peak_x = region_size - 2;
    constexpr int peak_y = 8;
    constexpr int dip_x = 0;
    constexpr int dip_y = 12;
    coef.fill_samples(100.0f);
    fill_region(b, 4.0f);
    for (int k = 0; k < region_size; ++k) {
        in_region(coef, b, region_size - 1, k) = 80.0f;
        in_region(coef, b, k, region_size - 1) = -80.0f;
    }
    in_region(coef, b, peak_x, peak_y) = -9.0f;
    in_region(coef, b, dip_x, dip_y) = 1.0f;
    run();
    const auto covers = [](int x, int y, int px, int py) { return std::abs(x - px) <= 7 && std::abs(y - py) <= 7; };
    for (int y = 7; y <= region_size - 9; ++y)
        for (int x = 7; x <= region_size - 9; ++x) {
            EXPECT_EQ(in_region(max_plane, b, x, y), covers(x, y, peak_x, peak_y) ? 9.0f : 4.0f) << x << "," << y;
            EXPECT_EQ(in_region(min_plane, b, x, y), covers(x, y, dip_x, dip_y) ? 1.0f : 4.0f) << x << "," << y;
        }
}

// What the maximum and median planes held before the call: the medians are all written
// before they are read, and the maxima are at every inner position.
TEST_F(GainMinMedianMax, EarlierContentOfTheMaximumAndMedianPlanesChangesNoStatisticItUses)
{
    fill_random(coef, 11);
    const auto outputs = [&](unsigned max_seed, unsigned median_seed) {
        min_plane.fill_samples(0.0f);
        max_plane.fill_samples(0.0f);
        medians.fill_samples(0.0f);
        if (max_seed)
            fill_random_bits(max_plane, max_seed);
        if (median_seed)
            fill_random_bits(medians, median_seed);
        run();
        std::vector<std::uint32_t> bits;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                bits.push_back(bits_of(out.at(x, y)));
        return bits;
    };
    const auto clean = outputs(0, 0);
    const auto dirty_medians = outputs(0, 3);
    const auto dirty_maxima = outputs(5, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * size + x);
            EXPECT_EQ(dirty_medians[k], clean[k]) << x << "," << y;
            if (inner(x, y)) {
                EXPECT_EQ(dirty_maxima[k], clean[k]) << x << "," << y;
            }
        }
}

TEST_F(GainMinMedianMax, WritesEveryPositionOfEveryRegion)
{
    fill_random(coef, 17);
    const float sentinel = float_of(0x7FBADBADu);
    out.fill_samples(sentinel);
    run();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            EXPECT_NE(bits_of(out.at(x, y)), 0x7FBADBADu) << x << "," << y;
    for (auto* plane : {&max_plane, &min_plane, &magnitudes, &medians, &out})
        EXPECT_TRUE(plane->guards_intact());
}

// All magnitudes of subband 3 equal, its last column and row included: the median plane
// holds the region minimum throughout, and every inner coefficient stays as it is.
TEST_F(GainMinMedianMax, FlatRegion)
{
    constexpr int b = 3;
    fill_random(coef, 23);
    fill_region(b, 2.5f);
    run();
    for (int y = 0; y < region_size; ++y)
        for (int x = 0; x < region_size; ++x) {
            EXPECT_EQ(bits_of(in_region(medians, b, x, y)), bits_of(2.5f)) << x << "," << y;
            if (inner(x, y)) {
                EXPECT_EQ(bits_of(in_region(out, b, x, y)), bits_of(in_region(coef, b, x, y))) << x << "," << y;
            }
        }
}

// The extremes are computed at the inner positions only: outside region 0, which holds
// the scratch, every border position of the maximum and minimum planes keeps what it held,
// the region's column sw - 8 and row sh - 8 included.
TEST_F(GainMinMedianMax, ExtremesLeaveTheBorderPositionsAlone)
{
    constexpr std::uint32_t sentinel = 0x7FBADBADu;
    fill_random(coef, 29);
    max_plane.fill_samples(float_of(sentinel));
    min_plane.fill_samples(float_of(sentinel));
    run();
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x >= region_size || y >= region_size) && !inner(x, y)) {
                EXPECT_EQ(bits_of(max_plane.at(x, y)), sentinel) << x << "," << y;
                EXPECT_EQ(bits_of(min_plane.at(x, y)), sentinel) << x << "," << y;
            }
}

// The median scratch too receives medians at the inner positions only. Subband 5 holds
// magnitude 1 and spans 0 to 16 (in its last column and row): every scaled value is
// 4096.0f (0x45800000), and the inner medians come back as 1.0. At column sw - 8 and row
// sh - 8 the scratch keeps halves of that scaled value, level 0 at an even column and
// 0x4580 at an odd one, which come back as 0.0 and 0x4580 x 2^-12.
TEST_F(GainMinMedianMax, MedianScratchKeepsTheScaledValuesAtTheBorder)
{
    constexpr int b = 5;
    constexpr int last_inner = region_size - 9;
    fill_region(b, 1.0f);
    in_region(coef, b, region_size - 1, 0) = 0.0f;
    in_region(coef, b, 0, region_size - 1) = 16.0f;
    run();
    const auto border_median = [](int x) { return x % 2 ? 4.34375f : 0.0f; };
    for (int k = 7; k <= last_inner; ++k) {
        EXPECT_EQ(in_region(medians, b, k, k), 1.0f) << k;
        EXPECT_EQ(in_region(medians, b, last_inner + 1, k), border_median(last_inner + 1)) << k;
        EXPECT_EQ(in_region(medians, b, k, last_inner + 1), border_median(k)) << k;
    }
}

}  // namespace
