/*
 * Checks that kit::min_max covers a region inside a larger plane exactly and skips NaNs, by
 * planting a few samples and comparing both extremes.
 */
#include "kit/statistics.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The 4 x 3 region at (2, 1) of a 7 x 5 image whose other samples lie beyond both extremes.
class KitMinMax : public testing::Test {
protected:
    KitMinMax() : image(7, 5, 1000.0f, 1000.0f)
    {
        for (int y = 1; y < 4; ++y)
            for (int x = 2; x < 6; ++x)
                image.at(x, y) = 5.0f;
        // The 1000s around the region can only spoil the maximum; this sample would spoil the
        // minimum if read.
        image.at(0, 0) = -1000.0f;
    }

    void run() { kit::min_max(&image.at(2, 1), image.step(), 4, 3, &lowest, &highest); }

    test_plane image;
    float lowest = 0.0f;
    float highest = 0.0f;
};

TEST_F(KitMinMax, ReadsExactlyItsRegionLastColumnAndRowIncluded)
{
    // The region's last column is 2 + 4 - 1 = 5, its last row 1 + 3 - 1 = 3.
    image.at(5, 3) = 0.25f;
    image.at(2, 3) = 9.5f;
    run();
    EXPECT_EQ(lowest, 0.25f);
    EXPECT_EQ(highest, 9.5f);
}

TEST_F(KitMinMax, NaNSamplesTakeNoPart)
{
    image.at(2, 1) = nan_f;
    image.at(4, 2) = 3.0f;
    run();
    EXPECT_EQ(lowest, 3.0f);
    EXPECT_EQ(highest, 5.0f);

    image.fill_samples(nan_f);
    run();
    EXPECT_EQ(lowest, inf_f);
    EXPECT_EQ(highest, -inf_f);
}

}  // namespace
