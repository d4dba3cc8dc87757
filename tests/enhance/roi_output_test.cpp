/*
 * Checks how a float region is written out as 16-bit samples: clamped to a bit depth, halves
 * rounded to even, and the destination samples past each row's end left alone. Expected results
 * are literals, and the destination buffers are prefilled so that a skipped or stray write shows.
 */
#include "roi_output.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct clamp_case {
    int bits;
    std::vector<std::uint16_t> expected;
};

TEST(RoiOutput, ClampsToTheBitDepthThenRoundsHalfToEven)
{
    const std::vector<float> values = {-0.7f, 2.5f, 3.5f, 70000.2f, 0.5f, 1.5f, 65534.5f, 4095.4f};
    const clamp_case cases[] = {
        {16, {0, 2, 4, 65535, 0, 2, 65534, 4095}},
        {12, {0, 2, 4, 4095, 0, 2, 4095, 4095}},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {32, {0, 0, 0, 0, 0, 0, 0, 0}},
        {20, {0, 2, 4, 65535, 0, 2, 65534, 4095}},  // only the 16-bit saturation bounds it
        {-16, {0, 2, 4, 65535, 0, 2, 65534, 4095}},  // the low five bits count
        {1, {0, 1, 1, 1, 0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        std::vector<float> roi = values;
        // The prefill matches no expected value, so a skipped sample fails the comparison even
        // where 0 is expected.
        std::vector<std::uint16_t> out(values.size(), 0xBEEF);
        enh_store_roi(roi.data(), int(roi.size() * 4), int(roi.size()), 1, c.bits, out.data(), int(out.size() * 2));
        EXPECT_EQ(out, c.expected) << "bits " << c.bits;
    }
}

TEST(RoiOutput, ClampMaximumFromTheLowFiveBits)
{
    EXPECT_EQ(enh_clamp_maximum(12), 4095.0f);
    EXPECT_EQ(enh_clamp_maximum(16), 65535.0f);
    // 2^31 - 1 has no float of its own and rounds up to 2^31.
    EXPECT_EQ(enh_clamp_maximum(31), 2147483648.0f);
    EXPECT_EQ(enh_clamp_maximum(0), 0.0f);
    EXPECT_EQ(enh_clamp_maximum(32), 0.0f);
    EXPECT_EQ(enh_clamp_maximum(-16), 65535.0f);
}

TEST(RoiOutput, WritesOnlyTheRoiSamplesOfEachRow)
{
    const int w = 3, h = 2, dst_stride = 5;
    std::vector<float> roi = {1, 2, 3, 99, 4, 5, 6, 99};  // row step 4 floats
    std::vector<std::uint16_t> dst(dst_stride * h, 0xAAAA);
    // Steps are in bytes: 16 passes over the 99 that ends each source row, and 10 leaves two
    // destination samples per row untouched.
    enh_store_roi(roi.data(), 16, w, h, 16, dst.data(), dst_stride * 2);
    const std::vector<std::uint16_t> expected = {1, 2, 3, 0xAAAA, 0xAAAA, 4, 5, 6, 0xAAAA, 0xAAAA};
    EXPECT_EQ(dst, expected);
}

}  // namespace
