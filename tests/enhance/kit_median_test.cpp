/*
 * Tests the 16-bit median filter for which masks it refuses, where it places the mask, and which
 * value it picks. The filter reports acceptance through its return value, and a refused call must
 * leave the destination as it was. Placement is checked on a ramp whose medians are known from
 * position alone, value on single hand-filled windows.
 */
#include "kit/median.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using image16 = padded_plane<std::uint16_t>;

// The anchor is a zero-based offset from the mask's left column and top row, so it must lie
// between 0 and the size minus 1.
struct mask_case {
    int width;
    int height;
    int anchor_x;
    int anchor_y;
};

// Differs from the constant 7 of the refusal test's source and exceeds the ramp's largest sample,
// 17 + 64 x 16 = 1041, so leftover content can't pass for a median.
constexpr std::uint16_t untouched = 4321;

class KitMedianRefusal : public testing::TestWithParam<mask_case> {};

TEST_P(KitMedianRefusal, RefusesWithoutWriting)
{
    const mask_case& m = GetParam();
    image16 src(8, 8, 7, 7);
    image16 dst(2, 2, untouched, 0);
    EXPECT_FALSE(kit::median_u16(&src.at(4, 4), src.step(), dst.origin(), dst.step(), 2, 2, m.width, m.height,
                                 m.anchor_x, m.anchor_y));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(dst.at(x, y), untouched);
}

// In order: an even width, an even height, a zero width, negative sizes, then anchors one past the
// end or one before the start. The negative sizes are odd, so a check for even sizes alone would
// let them through.
INSTANTIATE_TEST_SUITE_P(BadMasks, KitMedianRefusal,
                         testing::Values(mask_case{2, 3, 0, 0}, mask_case{3, 4, 1, 1}, mask_case{0, 3, 0, 0},
                                         mask_case{3, -1, 0, 0}, mask_case{-3, 3, 0, 0}, mask_case{3, 3, 3, 1},
                                         mask_case{3, 3, -1, 1}, mask_case{3, 3, 1, 3}, mask_case{3, 3, 1, -1}));

// On a ramp that rises along rows and, faster, down columns, every mask's median is the
// sample at its centre: output (x, y) must be the readable sample (x + (mask width - 1) / 2,
// y + (mask height - 1) / 2), whatever the anchor. Guards of 65535 surround the readable
// samples and would shift a median that read them.
class KitMedianAnchor : public testing::TestWithParam<mask_case> {};

TEST_P(KitMedianAnchor, MedianOfTheMaskPlacedByTheAnchor)
{
    const mask_case& m = GetParam();
    constexpr int out_width = 4;
    constexpr int out_height = 3;
    // Must exceed the largest column offset, 17 for the 15 x 15 mask. Every sample of a row is
    // then greater than all samples of the row above, which puts the median in the mask's middle
    // row and column.
    constexpr int row_rise = 64;
    const int readable_width = out_width + m.width - 1;
    const int readable_height = out_height + m.height - 1;
    image16 src(readable_width + 2, readable_height + 2, 65535, 65535);
    for (int y = 0; y < readable_height; ++y)
        for (int x = 0; x < readable_width; ++x)
            src.at(1 + x, 1 + y) = static_cast<std::uint16_t>(x + row_rise * y);
    image16 dst(out_width, out_height, untouched, untouched);

    // For the 5 x 3 mask with anchor (4, 0) the pointer goes to image position (5, 1). Output (0,
    // 0) then covers image columns 1 to 5 and rows 1 to 3, with its centre at (3, 2), which holds
    // 2 + 64 x 1 = 66.
    EXPECT_TRUE(kit::median_u16(&src.at(1 + m.anchor_x, 1 + m.anchor_y), src.step(), dst.origin(), dst.step(),
                                out_width, out_height, m.width, m.height, m.anchor_x, m.anchor_y));

    for (int y = 0; y < out_height; ++y)
        for (int x = 0; x < out_width; ++x)
            EXPECT_EQ(dst.at(x, y), src.at(1 + x + (m.width - 1) / 2, 1 + y + (m.height - 1) / 2)) << x << "," << y;
    EXPECT_TRUE(dst.guards_intact());
}

INSTANTIATE_TEST_SUITE_P(Masks, KitMedianAnchor,
                         testing::Values(mask_case{1, 1, 0, 0}, mask_case{3, 3, 1, 1}, mask_case{3, 3, 0, 2},
                                         mask_case{5, 3, 4, 0}, mask_case{1, 5, 0, 2}, mask_case{7, 1, 6, 0},
                                         mask_case{15, 15, 7, 7}));

// One 3 x 3 mask: the 5th smallest of the nine, ties included.
struct window_case {
    // Nine samples, row by row from the top left.
    std::vector<std::uint16_t> samples;
    std::uint16_t median;
};

class KitMedianValue : public testing::TestWithParam<window_case> {};

TEST_P(KitMedianValue, FifthSmallestOfNine)
{
    const window_case& c = GetParam();
    image16 src(3, 3, 0, 0);
    for (int k = 0; k < 9; ++k)
        src.at(k % 3, k / 3) = c.samples[static_cast<std::size_t>(k)];
    image16 dst(1, 1, untouched, 0);
    // With the anchor at the centre sample and a single output, the mask covers exactly the nine
    // samples and none of the surrounding guards.
    EXPECT_TRUE(kit::median_u16(&src.at(1, 1), src.step(), dst.origin(), dst.step(), 1, 1, 3, 3, 1, 1));
    EXPECT_EQ(dst.at(0, 0), c.median);
}

// Five zeros against four nines give 0, and one more nine in place of a zero tips the median to 9.
// In the fourth window the sorted order is 1, 1, 1, 1, 2 and then the nines, so the single 2 is
// picked.
INSTANTIATE_TEST_SUITE_P(
    Windows, KitMedianValue,
    testing::Values(window_case{{8, 7, 6, 5, 4, 3, 2, 1, 0}, 4}, window_case{{9, 0, 9, 0, 9, 0, 9, 0, 0}, 0},
                    window_case{{9, 0, 9, 0, 9, 0, 9, 0, 9}, 9}, window_case{{1, 9, 1, 9, 2, 9, 1, 9, 1}, 2},
                    window_case{{65535, 3, 65535, 65535, 0, 65535, 3, 3, 3}, 3},
                    window_case{{5, 5, 5, 5, 5, 5, 5, 5, 5}, 5}));

}  // namespace
