#include "gain_min_max.h"
#include "kit/gain_scale.h"

#include "tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

namespace {

constexpr int size = 84;  // the smallest window
// Larger than any magnitude here: a filter that read a row's guard would report it.
constexpr float guard = 1.0e30f;

// The planes of one call of the smallest window, all with one step; preset 0, variant 0.
class GainMinMax : public testing::Test {
protected:
    GainMinMax()
        : coef(size, size, 0.0f, guard), max_plane(size, size, 0.0f, guard), min_plane(size, size, 0.0f, guard),
          magnitudes(size, size, 0.0f, guard), out(size, size, 0.0f, guard)
    {
    }

    void run()
    {
        EXPECT_EQ(enh_gain_min_max(coef.origin(), size, size, max_plane.origin(), min_plane.origin(), magnitudes.origin(),
                                   gain_at_min + enh_gain_row_start(0, 0), gain_at_max + enh_gain_row_start(0, 0),
                                   out.origin(), coef.step()),
                  0);
    }

    test_plane coef;
    test_plane max_plane;
    test_plane min_plane;
    test_plane magnitudes;
    test_plane out;
};

// Subband 1 of preset 0 (gain 0.95 at the minimum, 1.4 at the maximum); the division comes
// before the multiplication by the distance from the minimum, one rounding each.
TEST(GainMinMaxFormula, WorkedExample)
{
    const float min_gain = gain_at_min[1];
    const float span = gain_at_max[1] - min_gain;
    EXPECT_EQ(bits_of(span), 0x3EE66666u);
    const float gain = kit::gain_between(5.0f, 0.0f, 9.0f, min_gain, span);
    EXPECT_EQ(bits_of(gain), 0x3F999999u);
    EXPECT_EQ(bits_of(gain * -5.0f), 0xC0BFFFFFu);
}

// The same example through the whole call: a coefficient in subband 1 (columns 21 to 41,
// rows 0 to 20) whose neighbourhood holds zeros and one 9. The gain keeps the sign.
TEST_F(GainMinMax, WorkedExampleScalesTheSignedCoefficient)
{
    for (const auto& [v, expected] : {std::pair{-5.0f, 0xC0BFFFFFu}, std::pair{5.0f, 0x40BFFFFFu}}) {
        coef.at(30, 10) = v;
        coef.at(31, 11) = 9.0f;
        run();
        EXPECT_EQ(bits_of(out.at(30, 10)), expected) << v;
    }
}

TEST_F(GainMinMax, FlatNeighbourhoodKeepsTheCoefficientBitForBit)
{
    // Equal magnitudes, mixed signs: not even multiplied by the gain at the minimum.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            coef.at(x, y) = (x + y) % 2 ? 3.3f : -3.3f;
    run();
    for (int y = 7; y <= size - 9; ++y)
        for (int x = 7; x <= size - 9; ++x)
            EXPECT_EQ(bits_of(out.at(x, y)), bits_of(coef.at(x, y))) << x << "," << y;
}

TEST_F(GainMinMax, MagnitudeAtTheLocalMinimumGetsTheMinimumGainExactly)
{
    for (const float v : {-2.0f, 2.0f, 1.7f}) {
        coef.fill_samples(4.0f);
        coef.at(10, 10) = v;
        coef.at(12, 12) = 7.0f;
        run();
        EXPECT_EQ(bits_of(out.at(10, 10)), bits_of(gain_at_min[0] * v)) << v;
    }
}

// Position (2, 2) lies outside the filters' outputs, so its extremes are what the planes held.
TEST_F(GainMinMax, NaNExtremeTakesTheFormulaAndGivesNaN)
{
    for (const auto& [mx, mn] : {std::pair{nan_f, 0.0f}, std::pair{1.0f, nan_f}, std::pair{nan_f, nan_f}}) {
        max_plane.at(2, 2) = mx;
        min_plane.at(2, 2) = mn;
        coef.at(2, 2) = 0.5f;
        run();
        EXPECT_TRUE(std::isnan(out.at(2, 2))) << mx << " " << mn;
    }
}

// Each filter writes (7, 7) to (75, 75) and nothing else; the first output reads column and
// row 0, the last column and row 83, and no guard beyond a row.
TEST_F(GainMinMax, FiltersCoverExactlyThePositionsWhoseNeighbourhoodLiesInThePlane)
{
    const float sentinel = float_of(0x7FA0BEEFu);
    max_plane.fill_samples(sentinel);
    min_plane.fill_samples(sentinel);
    std::mt19937 random(7);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            coef.at(x, y) = static_cast<float>(random() % 100 + 1) * (random() % 2 ? 1.0f : -1.0f);
    coef.at(0, 0) = -600.0f;
    coef.at(size - 1, size - 1) = 500.0f;
    coef.at(size - 1, 0) = 0.125f;

    run();

    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool inner = x >= 7 && x <= size - 9 && y >= 7 && y <= size - 9;
            EXPECT_EQ(bits_of(max_plane.at(x, y)) == 0x7FA0BEEFu, !inner) << x << "," << y;
            EXPECT_EQ(bits_of(min_plane.at(x, y)) == 0x7FA0BEEFu, !inner) << x << "," << y;
            if (inner) {
                ASSERT_LT(max_plane.at(x, y), guard);
            }
        }
    EXPECT_EQ(max_plane.at(7, 7), 600.0f);
    EXPECT_EQ(max_plane.at(size - 9, size - 9), 500.0f);
    EXPECT_EQ(min_plane.at(size - 9, 7), 0.125f);
    for (auto* plane : {&max_plane, &min_plane, &magnitudes, &out})
        EXPECT_TRUE(plane->guards_intact());
}

}  // namespace
