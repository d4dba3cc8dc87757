#include "window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct geometry_case {
    int src_width, src_height, roi_x, roi_y, roi_width, roi_height;
    int d, e, window_roi_x, window_roi_y;
    int left, width, right, top, height, bottom;
};

TEST(WindowGeometry, WindowAndGapsFollowTheRoi)
{
    const geometry_case cases[] = {
        // The 130 x 130 image with the ROI (2, 125) of 5 x 3.
        {130, 130, 2, 125, 5, 3, 88, 84, 42, 41, 40, 48, 0, 0, 46, 38},
        // A 1 x 1 ROI in the corner of the smallest image.
        {128, 128, 0, 0, 1, 1, 84, 84, 40, 40, 40, 44, 0, 40, 44, 0},
        // Alignment remainders of 3 keep D = 84 exactly.
        {128, 128, 3, 3, 1, 1, 84, 84, 43, 43, 40, 44, 0, 40, 44, 0},
        // A gap of one column and one row after the image.
        {131, 131, 88, 88, 1, 1, 84, 84, 40, 40, 0, 83, 1, 0, 83, 1},
        // The whole image.
        {128, 128, 0, 0, 128, 128, 208, 208, 40, 40, 40, 128, 40, 40, 128, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "roi " << c.roi_x << "," << c.roi_y << " " << c.roi_width << "x" << c.roi_height);
        const enh_window w = enh_window_around(c.roi_x, c.roi_y, c.roi_width, c.roi_height);
        EXPECT_EQ(w.width, c.d);
        EXPECT_EQ(w.height, c.e);
        EXPECT_EQ(w.roi_x, c.window_roi_x);
        EXPECT_EQ(w.roi_y, c.window_roi_y);
        const enh_clip clip = enh_clip_to_image(w, c.src_width, c.src_height);
        EXPECT_EQ(clip.left, c.left);
        EXPECT_EQ(clip.width, c.width);
        EXPECT_EQ(clip.right, c.right);
        EXPECT_EQ(clip.top, c.top);
        EXPECT_EQ(clip.height, c.height);
        EXPECT_EQ(clip.bottom, c.bottom);
    }
}

// Source column (row) that window position p takes: the first sample is not repeated
// before the image (-k takes k), the last one is repeated once after it (n - 1 + k takes
// n - k); where that still falls before the converted block, the reflection folds back
// at the block's first sample.
int mirrored(int p, int n, int block_start)
{
    if (p < 0)
        p = -p;
    if (p > n - 1)
        p = 2 * n - 1 - p;
    if (p < block_start)
        p = 2 * block_start - 1 - p;
    return p;
}

class WindowFill : public testing::TestWithParam<geometry_case> {};

TEST_P(WindowFill, EveryWindowSampleComesFromItsMirroredSourceSample)
{
    const geometry_case c = GetParam();
    // Each source sample is unique, so every window sample tells where it came from.
    std::vector<std::uint16_t> src(std::size_t(c.src_width) * c.src_height);
    for (int y = 0; y < c.src_height; ++y)
        for (int x = 0; x < c.src_width; ++x)
            src[std::size_t(y) * c.src_width + x] = std::uint16_t(x + 300 * y);

    const enh_window w = enh_window_around(c.roi_x, c.roi_y, c.roi_width, c.roi_height);
    const enh_clip clip = enh_clip_to_image(w, c.src_width, c.src_height);
    // A plane with room around the window; anything read or written outside shows.
    const int pad = 8;
    const int stride = w.width + 2 * pad;
    std::vector<float> plane(std::size_t(stride) * (w.height + 2 * pad), -1.0f);
    float* origin = plane.data() + pad * stride + pad;
    enh_fill_window(origin, stride * 4, src.data(), c.src_width * 2, w, clip);

    const int block_x = w.source_x + clip.left;
    const int block_y = w.source_y + clip.top;
    for (int y = -pad; y < w.height + pad; ++y)
        for (int x = -pad; x < w.width + pad; ++x) {
            const float got = origin[std::ptrdiff_t(y) * stride + x];
            if (x < 0 || y < 0 || x >= w.width || y >= w.height) {
                ASSERT_EQ(got, -1.0f) << "written outside the window at " << x << "," << y;
                continue;
            }
            const int sx = mirrored(w.source_x + x, c.src_width, block_x);
            const int sy = mirrored(w.source_y + y, c.src_height, block_y);
            ASSERT_EQ(got, float(sx + 300 * sy)) << "window " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFill,
    testing::Values(
        // The worked example: left and bottom gaps; window column 39 takes source column 1.
        geometry_case{130, 130, 2, 125, 5, 3, 88, 84, 42, 41, 40, 48, 0, 0, 46, 38},
        geometry_case{128, 128, 0, 0, 1, 1, 84, 84, 40, 40, 40, 44, 0, 40, 44, 0},
        geometry_case{131, 131, 88, 88, 1, 1, 84, 84, 40, 40, 0, 83, 1, 0, 83, 1},
        geometry_case{128, 128, 0, 0, 128, 128, 208, 208, 40, 40, 40, 128, 40, 40, 128, 40},
        geometry_case{200, 150, 60, 50, 70, 30, 152, 112, 40, 42, 0, 152, 0, 0, 112, 0},
        // One sample wide in the last column of a width of 4k + 1: the gap after the
        // 41-column block is 43 wide; likewise in rows.
        geometry_case{129, 129, 128, 128, 1, 1, 84, 84, 40, 40, 0, 41, 43, 0, 41, 43}));

}  // namespace
