// The exported functions, through the public header and the shared library alone.
#include "kyrlift.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

struct image {
    int width, height;
    std::vector<std::uint16_t> samples;
    // Rows lie one after another without a gap, which is why the tests pass width * 2 as the row
    // step in bytes. The count is formed in std::size_t, so w * h cannot overflow an int first.
    image(int w, int h) : width(w), height(h), samples(std::size_t(w) * h)
    {
        // Takes bits 20 to 31 of the product, which are the same whether std::size_t has 32 or 64
        // bits, so the content is repeatable and stays within 0 to 4095; sample 1 is 0x9E3 = 2531.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = std::uint16_t((i * 2654435761u >> 20) & 0xFFF);
    }
};

class Context : public testing::Test {
protected:
    // The ROI cases below probe this size: 200 x 100 is accepted, 201 x 1 and 1 x 101 are refused.
    // If the allocation fails, the assertion skips the test body, but TearDown still runs.
    void SetUp() override { ASSERT_EQ(KYR_ENH_alloc(200, 100, &context), 0); }
    void TearDown() override { KYR_ENH_free(&context); }
    enh_context* context = nullptr;
};

TEST(Version, IsTheSameStaticTextWithOrWithoutAContext)
{
    const char* first = KYR_ENH_version();
    EXPECT_STREQ(first, "4.2");
    enh_context* c = nullptr;
    ASSERT_EQ(KYR_ENH_alloc(8, 8, &c), 0);
    // Compares addresses, not characters, so a new copy of the same text would fail.
    EXPECT_EQ(KYR_ENH_version(), first);
    KYR_ENH_free(&c);
}

TEST(Alloc, InvalidOrUnrepresentableSizesLeaveThePointerNull)
{
    struct alloc_case {
        int width, height, status;
    };
    // Zero or negative sides expect 2, sides that are too large expect 1. INT_MAX x 1 belongs to
    // the second group although its product still fits an int.
    const alloc_case cases[] = {{0, 100, 2}, {100, -1, 2}, {-5, 0, 2}, {INT_MAX, INT_MAX, 1}, {INT_MAX, 1, 1},
                                {1, INT_MAX, 1}};
    for (const auto& c : cases) {
        // Starts from a non-null value that the test never dereferences, so the null seen
        // afterwards must have been stored by the failing call.
        enh_context* ctx = reinterpret_cast<enh_context*>(std::uintptr_t{0x1000});
        EXPECT_EQ(KYR_ENH_alloc(c.width, c.height, &ctx), c.status) << c.width << " x " << c.height;
        EXPECT_EQ(ctx, nullptr);
    }
}

TEST(Free, ClearsThePointerAndASecondFreeReportsNoContext)
{
    enh_context* c = nullptr;
    EXPECT_EQ(KYR_ENH_free(&c), 1);
    ASSERT_EQ(KYR_ENH_alloc(1, 1, &c), 0);
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(KYR_ENH_free(&c), 0);
    EXPECT_EQ(c, nullptr);
    // Reports 1 like the very first call, because the successful free has set c back to null.
    EXPECT_EQ(KYR_ENH_free(&c), 1);
}

struct filter_case {
    const char* what;
    bool null_context;
    int variant, preset, src_width, src_height, roi_x, roi_y, roi_width, roi_height;
    int status;
};

TEST_F(Context, FilterChecksItsArgumentsInOrder)
{
    // Rows with two faults pin down the order: preset 3 with a null context expects 2, not 1, so
    // preset and variant are judged before the context. An ROI may end exactly at the image edge:
    // 56 + 200 = 256 passes, 57 + 200 = 257 does not. With x = INT_MAX, x + 1 no longer fits an
    // int, and the call must still be refused.
    const filter_case cases[] = {
        {"null context", true, 0, 0, 256, 256, 0, 0, 8, 8, 1},
        {"preset 3 before the context", true, 0, 3, 256, 256, 0, 0, 8, 8, 2},
        {"preset -1", false, 0, -1, 256, 256, 0, 0, 8, 8, 2},
        {"variant -1", true, -1, 0, 256, 256, 0, 0, 8, 8, 2},
        {"variant 2", false, 2, 0, 256, 256, 0, 0, 8, 8, 2},
        {"largest roi", false, 1, 2, 256, 256, 0, 0, 200, 100, 0},
        {"roi one column wider than the context", false, 0, 0, 256, 256, 0, 0, 201, 1, 2},
        {"roi one row higher than the context", false, 0, 0, 256, 256, 0, 0, 1, 101, 2},
        {"negative x", false, 0, 0, 256, 256, -1, 0, 8, 8, 2},
        {"negative y", false, 0, 0, 256, 256, 0, -1, 8, 8, 2},
        {"empty width", false, 0, 0, 256, 256, 0, 0, 0, 8, 2},
        {"empty height", false, 0, 0, 256, 256, 0, 0, 8, 0, 2},
        {"ends on the last column", false, 0, 1, 256, 256, 56, 0, 200, 8, 0},
        {"one column past the image", false, 0, 0, 256, 256, 57, 0, 200, 8, 2},
        {"one row past the image", false, 0, 0, 256, 256, 0, 249, 8, 8, 2},
        {"x near the largest int", false, 0, 0, 256, 256, INT_MAX, 0, 1, 1, 2},
        {"image too narrow", false, 0, 0, 127, 500, 0, 0, 8, 8, 2},
        {"image too low", false, 0, 0, 500, 127, 0, 0, 8, 8, 2},
        {"smallest image, last sample", false, 0, 0, 128, 128, 127, 127, 1, 1, 0},
    };
    for (const auto& c : cases) {
        const image src(c.src_width, c.src_height);
        const int dst_stride = 210;
        // Has room for the largest accepted ROI, 200 x 100, with ten spare columns and ten spare
        // rows.
        std::vector<std::uint16_t> dst(dst_stride * 110, 0x5A5A);
        const int status = KYR_ENH_filter(c.null_context ? nullptr : context, c.variant, c.preset, src.samples.data(),
                                          c.src_width, c.src_height, c.src_width * 2, 12, c.roi_x, c.roi_y,
                                          c.roi_width, c.roi_height, dst.data(), dst_stride * 2);
        EXPECT_EQ(status, c.status) << c.what;
        // Successful calls are judged by their status alone here; the tests below look at the
        // samples they write.
        if (status != 0) {
            const std::vector<std::uint16_t> untouched(dst.size(), 0x5A5A);
            EXPECT_EQ(dst, untouched) << c.what << ": a failed call wrote to dst";
        }
    }
}

TEST_F(Context, FilterWritesOnlyTheRoiSamplesOfEachDestinationRow)
{
    const image src(256, 160);
    // Leaves eight spare samples at the end of each row, and the buffer gets one row more than the
    // ROI, so writes past either edge show up.
    const int roi_width = 37, roi_height = 11, dst_stride = 45;
    for (int preset = 0; preset < 3; ++preset) {
        std::vector<std::uint16_t> dst(dst_stride * (roi_height + 1), 0x5A5A);
        ASSERT_EQ(KYR_ENH_filter(context, 0, preset, src.samples.data(), src.width, src.height, src.width * 2, 12,
                                 101, 77, roi_width, roi_height, dst.data(), dst_stride * 2),
                  0);
        for (int y = 0; y <= roi_height; ++y)
            for (int x = 0; x < dst_stride; ++x) {
                const std::uint16_t v = dst[std::size_t(y) * dst_stride + x];
                // An ROI sample that was never written fails too, since the fill value 0x5A5A is
                // 23130 and exceeds 4095.
                if (y < roi_height && x < roi_width)
                    EXPECT_LE(v, 4095) << "preset " << preset << " at " << x << "," << y;
                else
                    EXPECT_EQ(v, 0x5A5A) << "preset " << preset << " wrote outside the ROI at " << x << "," << y;
            }
    }
}

// The fixture's 200 x 100 context serves all six combinations in turn, while each fresh one is
// allocated at exactly 150 x 90 and used once. Equal output therefore shows that neither earlier
// calls nor a larger allocation affect the result.
TEST_F(Context, SameCallOnAFreshContextGivesTheSameBytes)
{
    const image src(300, 200);
    for (int preset = 0; preset < 3; ++preset)
        for (int variant = 0; variant < 2; ++variant) {
            std::vector<std::uint16_t> first(150 * 90), again(150 * 90);
            ASSERT_EQ(KYR_ENH_filter(context, variant, preset, src.samples.data(), 300, 200, 600, 12, 13, 7, 150, 90,
                                     first.data(), 300),
                      0);
            enh_context* fresh = nullptr;
            ASSERT_EQ(KYR_ENH_alloc(150, 90, &fresh), 0);
            ASSERT_EQ(KYR_ENH_filter(fresh, variant, preset, src.samples.data(), 300, 200, 600, 12, 13, 7, 150, 90,
                                     again.data(), 300),
                      0);
            KYR_ENH_free(&fresh);
            EXPECT_EQ(first, again) << "preset " << preset << " variant " << variant;
        }
}

}  // namespace
