// The two-level transform pair on whole windows.
#include "tables.h"
#include "test_support.h"
#include "wavelet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace {

// NaN serves two ends: a sample still NaN after a call was not written, and one that was read by
// mistake carries NaN into the results. It compares unequal to itself, so tests look for it with
// std::isnan.
const float garbage = std::numeric_limits<float>::quiet_NaN();

// Takes the window to level1 as 2 x 2 tiles and on to level2 as 4 x 4 tiles. Level 2 splits all
// four level-1 bands, not just the low-pass one, hence sixteen tiles. Gives 0 on success and 1
// when an allocation is refused.
int forward(const test_plane& window, test_plane& level1, test_plane& level2)
{
    return enh_wavelet_forward2(window.origin(), window.width(), window.height(), window.step(), level1.origin(),
                                level1.step(), wavelet_fwd_low, wavelet_fwd_high, level2.origin(), level2.step());
}

// Rebuilds the level-1 quadrants in scratch, then the window in out. It needs only the level-2
// plane, and out may be that same plane, as the in-place round trip shows.
int inverse(const test_plane& coef, test_plane& scratch, test_plane& out)
{
    return enh_wavelet_inverse2(coef.origin(), coef.width(), coef.height(), coef.step(), scratch.origin(),
                                scratch.step(), wavelet_inv_low, wavelet_inv_high, out.origin(), out.step());
}

// The last column and row of each of tiles x tiles equal tiles of the plane.
bool on_tile_edge(int x, int y, int width, int height, int tiles)
{
    // The plane's sides must be multiples of tiles. For 92 columns in 4 tiles, tile_w is 23 and
    // the edges are columns 22, 45, 68 and 91.
    const int tile_w = width / tiles;
    const int tile_h = height / tiles;
    return x % tile_w == tile_w - 1 || y % tile_h == tile_h - 1;
}

// The sizes follow from four-tap filters moved by two samples. For width 84, coefficient c reads
// columns 2c to 2c + 3, so c stops at 40 and a band holds 41. Its quadrant is 42 wide, which gives
// 20 at level 2. Going back, n coefficients rebuild 2(n - 1) samples: 20 give 38, and 38 give 74.
struct window_case {
    int width, height;
    int band1_w, band1_h;
    int band2_w, band2_h;
    int rebuilt_w, rebuilt_h;  // per scratch quadrant after level 2, then of the window
    int window_w, window_h;
};

void PrintTo(const window_case& c, std::ostream* os)
{
    *os << c.width << " x " << c.height;
}

const window_case window_cases[] = {
    {84, 84, 41, 41, 20, 20, 38, 38, 74, 74},
    {124, 132, 61, 65, 30, 32, 58, 62, 114, 122},
};

class TwoLevelWindows : public ::testing::TestWithParam<window_case> {};

// Bands are found by what they hold: coefficients of a random window are nonzero, the
// tile edges that no band reaches are zero.
TEST_P(TwoLevelWindows, BandsFillTheirTilesButTheLastColumnAndRow)
{
    const window_case& c = GetParam();
    std::mt19937 random(1);
    test_plane window(c.width, c.height), level1(c.width, c.height), level2(c.width, c.height);
    window.fill_random(random, 0.0f, 4095.0f);
    ASSERT_EQ(forward(window, level1, level2), 0);

    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // The remainder folds all tiles onto one, so the same band size is checked in each of
            // them.
            const bool in_band1 = x % (c.width / 2) < c.band1_w && y % (c.height / 2) < c.band1_h;
            const bool in_band2 = x % (c.width / 4) < c.band2_w && y % (c.height / 4) < c.band2_h;
            EXPECT_EQ(level1.at(x, y) != 0.0f, in_band1) << x << ", " << y;
            EXPECT_EQ(level2.at(x, y) != 0.0f, in_band2) << x << ", " << y;
        }

    test_plane scratch(c.width, c.height), out(c.width, c.height);
    scratch.fill(garbage);
    out.fill(garbage);
    ASSERT_EQ(inverse(level2, scratch, out), 0);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const bool rebuilt1 = x % (c.width / 2) < c.rebuilt_w && y % (c.height / 2) < c.rebuilt_h;
            // The window starts at 6 because a sample needs both coefficients that overlap it.
            // Level 2 can first rebuild level-1 position 2, which scratch stores at its quadrant's
            // corner, and from position 2 on the first fully covered window sample is 2 * 2 + 2 =
            // 6.
            const bool rebuilt = x >= 6 && x < 6 + c.window_w && y >= 6 && y < 6 + c.window_h;
            EXPECT_EQ(!std::isnan(scratch.at(x, y)), rebuilt1) << x << ", " << y;
            EXPECT_EQ(!std::isnan(out.at(x, y)), rebuilt) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TwoLevelWindows, ::testing::ValuesIn(window_cases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the text that PrintTo gives, with its spaces, would not
                             // do.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A window whose rows are all equal has no vertical detail: the bands that are high-pass
// vertically (top right of each block of four) are all but zero at both levels. At level
// 2 the last band row also reads the level-1 quadrant's cleared last row, so it is left out.
TEST(TwoLevelWavelet, VerticalDetailLiesTopRightAndHorizontalDetailBottomLeft)
{
    constexpr int w = 84, h = 88;
    std::mt19937 random(2);
    test_plane window(w, h), level1(w, h), level2(w, h);
    for (int x = 0; x < w; ++x) {
        // Drawn once per column, so values vary along a row but not down a column.
        const float v = std::uniform_real_distribution<float>(0.0f, 4095.0f)(random);
        for (int y = 0; y < h; ++y)
            window.at(x, y) = v;
    }
    ASSERT_EQ(forward(window, level1, level2), 0);

    const auto largest = [](const test_plane& p, int x0, int y0, int bw, int bh) {
        float m = 0.0f;
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = x0; x < x0 + bw; ++x)
                m = std::fmax(m, std::fabs(p.at(x, y)));
        return m;
    };
    EXPECT_LT(largest(level1, w / 2, 0, w / 2, h / 2), 0.01f);
    EXPECT_GT(largest(level1, 0, h / 2, w / 2, h / 2), 100.0f);
    // For h = 88 a level-2 tile has 22 rows. Row 21 is the cleared edge, and row 20 reads quadrant
    // rows 40 to 43, of which 43 is cleared; that leaves rows 0 to 19, or h / 4 - 2 of them.
    EXPECT_LT(largest(level2, w / 4, 0, w / 4, h / 4 - 2), 0.01f);
    EXPECT_GT(largest(level2, 0, h / 4, w / 4, h / 4 - 2), 100.0f);
}

struct round_trip_case {
    int width, height;
    bool in_place;  // the coefficient plane is the output plane, as in the pipeline
};

void PrintTo(const round_trip_case& c, std::ostream* os)
{
    *os << c.width << " x " << c.height << (c.in_place ? " in place" : "");
}

class RoundTrip : public ::testing::TestWithParam<round_trip_case> {};

TEST_P(RoundTrip, UnchangedCoefficientsGiveBackTheWindowFromSixOnAndLeaveTheRest)
{
    const round_trip_case& c = GetParam();
    std::mt19937 random(3);
    test_plane window(c.width, c.height), level1(c.width, c.height), level2(c.width, c.height);
    window.fill_random(random, 0.0f, 4095.0f);
    ASSERT_EQ(forward(window, level1, level2), 0);

    test_plane scratch(c.width, c.height), separate(c.width, c.height);
    scratch.fill(garbage);
    separate.fill(-5.0f);
    test_plane& out = c.in_place ? level2 : separate;
    // Copied before the inverse runs, since in place the border must keep the level-2 coefficients
    // that were there, and otherwise the fill of -5.
    const test_plane before = out;
    ASSERT_EQ(inverse(level2, scratch, out), 0);

    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // For width 84 this is columns 6 to 79, the 74 rebuilt ones. The tolerance is about
            // eight float steps at 4095, room for rounding through four filter passes each way.
            if (x >= 6 && x <= c.width - 5 && y >= 6 && y <= c.height - 5)
                EXPECT_NEAR(out.at(x, y), window.at(x, y), 0.002f) << x << ", " << y;
            else
                EXPECT_EQ(out.at(x, y), before.at(x, y)) << x << ", " << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundTrip,
                         ::testing::Values(round_trip_case{84, 84, false}, round_trip_case{124, 132, true},
                                           round_trip_case{96, 88, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.in_place ? "_in_place" : "");
                         });

TEST(TwoLevelWavelet, ZeroCoefficientsGiveZeros)
{
    constexpr int w = 84, h = 92;
    // The planes are zero from construction, so coef needs no fill.
    test_plane coef(w, h), scratch(w, h), out(w, h);
    scratch.fill(garbage);
    out.fill(garbage);
    ASSERT_EQ(inverse(coef, scratch, out), 0);
    for (int y = 6; y <= h - 5; ++y)
        for (int x = 6; x <= w - 5; ++x)
            EXPECT_EQ(out.at(x, y), 0.0f) << x << ", " << y;
}

// Level-1 coefficient (c, r) of every band reads window columns 2c to 2c + 3 and rows
// 2r to 2r + 3.
TEST(TwoLevelWavelet, OneWindowSampleReachesOnlyTheLevelOneCoefficientsWhoseBlocksHoldIt)
{
    constexpr int w = 84, h = 88;
    const struct {
        // Corners, interior points and points near one border. Sample (0, 0) lies in one block
        // only, while (2, 3) lies in columns 0 and 1 and rows 0 and 1 of every band.
        int x, y;
    } samples[] = {{0, 0}, {1, 1}, {2, 3}, {41, 40}, {42, 43}, {83, 87}, {80, 5}};
    for (const auto& s : samples) {
        test_plane window(w, h), level1(w, h), level2(w, h);
        window.at(s.x, s.y) = 1000.0f;
        ASSERT_EQ(forward(window, level1, level2), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int c = x % (w / 2), r = y % (h / 2);
                // The first two conditions leave out the cleared tile edge. For x = 83 the range
                // test alone admits c = 40 and 41, but 41 is the edge column.
                const bool holds = c < w / 2 - 1 && r < h / 2 - 1 && 2 * c <= s.x && s.x <= 2 * c + 3 &&
                                   2 * r <= s.y && s.y <= 2 * r + 3;
                // No filter tap is zero, so each coefficient whose block holds the sample must be
                // nonzero in all four bands.
                EXPECT_EQ(level1.at(x, y) != 0.0f, holds) << s.x << ", " << s.y << " at " << x << ", " << y;
            }
    }
}

// The planes keep earlier calls' data; the forward transform's result must not depend on it.
TEST(TwoLevelWavelet, ForwardResultDoesNotDependOnWhatThePlanesHeld)
{
    constexpr int w = 92, h = 84;
    std::mt19937 random(4);
    test_plane window(w, h), clean1(w, h), clean2(w, h), dirty1(w, h), dirty2(w, h);
    window.fill_random(random, 0.0f, 4095.0f);
    // A stale level-1 NaN that was read would spread into level 2, while the huge values in dirty2
    // would swamp a result that was added to them.
    dirty1.fill(garbage);
    dirty2.fill_random(random, -1e30f, 1e30f);
    ASSERT_EQ(forward(window, clean1, clean2), 0);
    ASSERT_EQ(forward(window, dirty1, dirty2), 0);

    // Only the samples are compared, because the fills also reached the row padding, which belongs
    // to no band.
    EXPECT_TRUE(dirty1.same_samples(clean1));
    EXPECT_TRUE(dirty2.same_samples(clean2));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (on_tile_edge(x, y, w, h, 2)) {
                EXPECT_EQ(dirty1.at(x, y), 0.0f) << x << ", " << y;
            }
            if (on_tile_edge(x, y, w, h, 4)) {
                EXPECT_EQ(dirty2.at(x, y), 0.0f) << x << ", " << y;
            }
        }
}

// Lets allocations through again however the test ends.
struct refused_allocation {
    explicit refused_allocation(int countdown) { kit::fail_allocation_after(countdown); }
    // Without this, a refusal still pending could hit an allocation made by a later test.
    ~refused_allocation() { kit::fail_allocation_after(-1); }
};

TEST(TwoLevelWavelet, MissingStateOrBufferGivesOneAndWritesNoPlane)
{
    constexpr int w = 84, h = 84;
    const struct {
        int countdown;  // 0: the filter state is refused, 1: the work buffer
        bool forward;
    } cases[] = {{0, true}, {1, true}, {0, false}, {1, false}};
    for (const auto& c : cases) {
        std::mt19937 random(5);
        test_plane a(w, h), b(w, h), d(w, h);
        a.fill_random(random, 0.0f, 4095.0f);
        b.fill_random(random, 0.0f, 4095.0f);
        d.fill_random(random, 0.0f, 4095.0f);
        // The copies allocate, so they must be made before the refusal is set up or they would use
        // up its countdown.
        const test_plane a0 = a, b0 = b, d0 = d;
        {
            // The inner block ends the refusal before the planes are compared.
            const refused_allocation refused(c.countdown);
            EXPECT_EQ(c.forward ? forward(a, b, d) : inverse(a, b, d), 1) << c.countdown << c.forward;
        }
        // Inputs and outputs are both compared, padding included. The planes hold random values,
        // so even a write that merely clears one would show.
        EXPECT_TRUE(a.same_bits(a0) && b.same_bits(b0) && d.same_bits(d0)) << c.countdown << c.forward;
    }
}

}  // namespace
