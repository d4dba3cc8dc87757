#include "kit/rank_filter.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

struct mask_case {
    int width;
    int height;
    int anchor_x;
    int anchor_y;
};

// `spike` stands out from `baseline` in the direction the filter picks; `guard` surrounds
// the readable samples and would win wherever the filter read it.
struct filter_case {
    const char* name;
    kit::rank_filter_form* apply;
    float baseline;
    float spike;
    float guard;
};

constexpr int out_width = 4;
constexpr int out_height = 3;

const filter_case filters[] = {
    {"max", kit::plain::max_filter, 1.0f, 5.0f, 100.0f},
    {"min", kit::plain::min_filter, 5.0f, 1.0f, -100.0f},
};

const mask_case masks[] = {
    {1, 1, 0, 0}, {3, 1, 0, 0}, {1, 3, 0, 2}, {4, 5, 3, 1}, {5, 4, 0, 3}, {16, 16, 7, 7}, {15, 15, 7, 7},
};

// The readable samples: out_width + mask width - 1 columns and the rows likewise, with a
// ring of guards around them. The source pointer goes to the anchor's sample, so output
// (x, y) covers readable columns x to x + mask width - 1 and rows likewise.
class KitRankFilter : public testing::TestWithParam<std::tuple<mask_case, filter_case>> {};

TEST_P(KitRankFilter, AnchorMarksTheSampleUnderItAndOnlyTheMaskIsRead)
{
    const auto& [mask, filter] = GetParam();
    const int readable_width = out_width + mask.width - 1;
    const int readable_height = out_height + mask.height - 1;
    test_plane src(readable_width + 2, readable_height + 2, filter.guard, filter.guard);
    for (int y = 0; y < readable_height; ++y)
        for (int x = 0; x < readable_width; ++x)
            src.at(1 + x, 1 + y) = filter.baseline;
    const int spike_x = std::min(2, readable_width - 1);
    const int spike_y = std::min(1, readable_height - 1);
    src.at(1 + spike_x, 1 + spike_y) = filter.spike;
    test_plane dst(out_width, out_height, -1.0f, -2.0f);

    filter.apply(&src.at(1 + mask.anchor_x, 1 + mask.anchor_y), src.step(), dst.origin(), dst.step(), out_width,
                 out_height, mask.width, mask.height, mask.anchor_x, mask.anchor_y);

    for (int y = 0; y < out_height; ++y)
        for (int x = 0; x < out_width; ++x) {
            const bool covers_spike = x <= spike_x && spike_x < x + mask.width && y <= spike_y &&
                                      spike_y < y + mask.height;
            EXPECT_EQ(dst.at(x, y), covers_spike ? filter.spike : filter.baseline) << x << "," << y;
        }
    EXPECT_TRUE(dst.guards_intact());
}

INSTANTIATE_TEST_SUITE_P(MasksAndFilters, KitRankFilter, testing::Combine(testing::ValuesIn(masks),
                                                                           testing::ValuesIn(filters)));

TEST(KitRankFilterNaN, NaNSamplesNeverWin)
{
    test_plane src(3, 2, nan_f, nan_f);
    src.at(1, 0) = 2.0f;
    src.at(2, 1) = 7.0f;
    test_plane dst(2, 1, 0.0f, 0.0f);

    kit::plain::max_filter(src.origin(), src.step(), dst.origin(), dst.step(), 2, 1, 2, 2, 0, 0);
    EXPECT_EQ(dst.at(0, 0), 2.0f);
    EXPECT_EQ(dst.at(1, 0), 7.0f);
    kit::plain::min_filter(src.origin(), src.step(), dst.origin(), dst.step(), 2, 1, 2, 2, 0, 0);
    EXPECT_EQ(dst.at(0, 0), 2.0f);
    EXPECT_EQ(dst.at(1, 0), 2.0f);

    kit::plain::max_filter(src.origin(), src.step(), dst.origin(), dst.step(), 1, 1, 1, 2, 0, 0);
    EXPECT_EQ(dst.at(0, 0), -inf_f);
    kit::plain::min_filter(src.origin(), src.step(), dst.origin(), dst.step(), 1, 1, 1, 2, 0, 0);
    EXPECT_EQ(dst.at(0, 0), inf_f);
}

}  // namespace
