// The plain forms of the kit's pipeline operations keep the conventions the library relies on.
#include "kit/convert.h"
#include "kit/mirror.h"
#include "kit/threshold.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// Ties go to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2, 7.5 gives 8. 0.49999997f is
// there because adding 0.5 and truncating would give 1, as the float sum rounds up to 1.0. Values
// above 65535 saturate, negatives and NaN give 0.
TEST(KitConvert, FloatToSixteenBitsSaturatesAndRoundsHalfToEven)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> in = {0.5f, 1.5f, 2.5f, 65534.5f, 65535.0f, 65535.7f, 1e9f, -0.0f, -3.0f, 0.49999997f, 7.5f, nan, inf, -inf};
    const std::vector<std::uint16_t> expected = {0, 2, 2, 65534, 65535, 65535, 65535, 0, 0, 0, 8, 0, 65535, 0};
    std::vector<std::uint16_t> out(in.size());
    // The steps can be 0 because there is a single row, so no step to a second one is needed.
    kit::convert_f32_u16(in.data(), 0, out.data(), 0, int(in.size()), 1);
    EXPECT_EQ(out, expected);
}

TEST(KitConvert, SixteenBitsToFloatIsExact)
{
    // A float's 24-bit significand holds all 16-bit integers, so exact equality is the right
    // check.
    const std::vector<std::uint16_t> in = {0, 1, 4095, 32768, 65535};
    std::vector<float> out(in.size());
    kit::convert_u16_f32(in.data(), 0, out.data(), 0, int(in.size()), 1);
    EXPECT_EQ(out, (std::vector<float>{0.0f, 1.0f, 4095.0f, 32768.0f, 65535.0f}));
}

TEST(KitMirror, AboutEitherAxisAndAPlainCopyForOneColumnOrRow)
{
    const std::vector<float> src = {1, 2, 3, 4, 5, 6};  // 3 x 2
    std::vector<float> dst(6);
    // Steps are in bytes: 12 is three 4-byte floats.
    kit::mirror(src.data(), 12, dst.data(), 12, 3, 2, kit::axis::vertical);
    EXPECT_EQ(dst, (std::vector<float>{3, 2, 1, 6, 5, 4}));
    kit::mirror(src.data(), 12, dst.data(), 12, 3, 2, kit::axis::horizontal);
    EXPECT_EQ(dst, (std::vector<float>{4, 5, 6, 1, 2, 3}));
    std::vector<float> column(2);
    // Width 1 with the source step still 12 takes samples 1 and 4, the first column.
    kit::mirror(src.data(), 12, column.data(), 4, 1, 2, kit::axis::vertical);
    EXPECT_EQ(column, (std::vector<float>{1, 4}));
}

TEST(KitThreshold, BelowAndAboveReplacedBoundsAndNanLeftAlone)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> p = {-1.0f, 0.0f, 5.0f, 10.0f, 10.5f, nan};
    // Both comparisons are strict, so 0 and 10 stay; NaN fails both and stays too.
    kit::threshold(p.data(), 0, int(p.size()), 1, 0.0f, -7.0f, 10.0f, 99.0f);
    EXPECT_EQ(p[0], -7.0f);
    EXPECT_EQ(p[1], 0.0f);
    EXPECT_EQ(p[2], 5.0f);
    EXPECT_EQ(p[3], 10.0f);
    EXPECT_EQ(p[4], 99.0f);
    EXPECT_TRUE(std::isnan(p[5]));
}

}  // namespace
