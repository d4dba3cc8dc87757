/*
 * Runs the image arithmetic on a small region of a larger plane and compares results as bit
 * patterns. One parameterized test drives all operations through a common callable: small adapters
 * bind the constant and the region size, and the in-place ones ignore the source they are given.
 * For in-place cases the destination is the source plane itself, which changes what the samples
 * outside the region must hold.
 */
#include "kit/arith.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

// Each operation runs on the 3 x 2 region at (1, 1) of 6 x 4 images: the source holds the
// input everywhere, and the region of the destination (the source itself for the in-place
// operations) must hold the expected bits afterwards, everything else its earlier content.
struct arith_case {
    // Becomes the suffix of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    // Input and expectation are bit patterns because float comparison would accept -0.0 for 0.0
    // and could never match a NaN.
    std::uint32_t input;
    std::uint32_t expected;
    bool in_place;
    std::function<void(const float* src, int src_step, float* dst, int dst_step)> apply;
};

constexpr int region_x = 1;
constexpr int region_y = 1;
constexpr int region_width = 3;
constexpr int region_height = 2;
// No case expects this value, so a skipped sample inside the region and a stray write outside it
// both show up.
constexpr float untouched = -123.0f;

// Half-open bounds: columns 1 to 3 and rows 1 to 2 are inside, leaving at least one outside sample
// on every side.
bool in_region(int x, int y)
{
    return x >= region_x && x < region_x + region_width && y >= region_y && y < region_y + region_height;
}

void abs_of(const float* src, int src_step, float* dst, int dst_step)
{
    kit::abs_f32(src, src_step, dst, dst_step, region_width, region_height);
}

// The closure holds its own copy of the constant, as it is stored in the test parameters and
// called long after this function has returned.
auto add(float value)
{
    return [value](const float* src, int src_step, float* dst, int dst_step) {
        kit::add_const(src, src_step, value, dst, dst_step, region_width, region_height);
    };
}

auto add_in_place(float value)
{
    return [value](const float*, int, float* dst, int dst_step) {
        kit::add_const_in_place(value, dst, dst_step, region_width, region_height);
    };
}

auto mul_in_place(float value)
{
    return [value](const float*, int, float* dst, int dst_step) {
        kit::mul_const_in_place(value, dst, dst_step, region_width, region_height);
    };
}

class KitArith : public testing::TestWithParam<arith_case> {};

TEST_P(KitArith, RoundsOnceAndWritesOnlyItsRegion)
{
    const arith_case& c = GetParam();
    test_plane src(6, 4, float_of(c.input), 0.0f);
    test_plane separate(6, 4, untouched, 0.0f);
    // A reference, not a copy: for in-place cases the operation's writes land in src, so the
    // checks below read them there.
    test_plane& dst = c.in_place ? src : separate;
    const std::uint32_t outside = c.in_place ? c.input : bits_of(untouched);

    c.apply(&src.at(region_x, region_y), src.step(), &dst.at(region_x, region_y), dst.step());

    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(bits_of(dst.at(x, y)), in_region(x, y) ? c.expected : outside) << x << "," << y;
            // An in-place operation has already overwritten its input, so only a separate source
            // can be checked for staying unchanged.
            if (!c.in_place) {
                EXPECT_EQ(bits_of(src.at(x, y)), c.input) << x << "," << y;
            }
        }
    EXPECT_TRUE(dst.guards_intact());
}

// 2^24 + 1 and 1 + 2^-24 are ties that go to the even neighbour; a NaN keeps its payload.
INSTANTIATE_TEST_SUITE_P(
    Operations, KitArith,
    testing::Values(arith_case{"abs_negative", 0xC0200000u, 0x40200000u, false, abs_of},
                    arith_case{"abs_negative_zero", 0x80000000u, 0x00000000u, false, abs_of},
                    arith_case{"abs_negative_infinity", 0xFF800000u, 0x7F800000u, false, abs_of},
                    arith_case{"abs_negative_nan", 0xFFC01234u, 0x7FC01234u, false, abs_of},
                    arith_case{"add_tie_to_even", 0x4B800000u, 0x4B800000u, false, add(1.0f)},
                    arith_case{"add_negative", 0x40C00000u, 0x40800000u, false, add(-2.0f)},
                    arith_case{"add_in_place_tie_to_even", 0x3F800000u, 0x3F800000u, true,
                               add_in_place(5.9604645e-8f)},
                    arith_case{"add_in_place_rounds_up", 0x4B800000u, 0x4B800001u, true, add_in_place(1.5f)},
                    arith_case{"mul_in_place", 0x3F800001u, 0x3F800002u, true, mul_in_place(1.00000012f)}),
    [](const testing::TestParamInfo<arith_case>& info) { return info.param.name; });

}  // namespace
