// The AVX2 median, which ranks strips and bands of the region, gives bit for bit what the
// plain form gives: across strip seams and band seams, at every tail of a row and of the
// words it ORs, for every mask shape it serves or hands on, and on regions whose levels
// tie heavily or span the whole range; in working memory of its own and in lent memory.
// Large regions are compared with the SSE2 form, which the processor forms test holds to
// the plain form.
#include "kit/median.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <random>
#include <vector>

namespace {

using plane16 = padded_plane<std::uint16_t>;

struct mask_shape {
    int width, height, anchor_x, anchor_y;
};

struct region_case {
    mask_shape mask;
    int width, height;
};

void PrintTo(const region_case& c, std::ostream* os)
{
    *os << c.mask.width << " x " << c.mask.height << " mask anchored at " << c.mask.anchor_x << ", "
        << c.mask.anchor_y << " on " << c.width << " x " << c.height;
}

// Past this many outputs the plain form would take too long.
constexpr long long most_plain_outputs = 4000;

// Input levels as a function of the position and a random source.
struct level_kind {
    const char* name;
    std::function<std::uint16_t(int x, int y, std::mt19937& rng)> at;
};

const std::vector<level_kind>& level_kinds()
{
    static const std::vector<level_kind> kinds = {
        {"uniform", [](int, int, std::mt19937& rng) { return std::uint16_t(rng()); }},
        {"exponential",
         [](int, int, std::mt19937& rng) {
             const double v = std::exponential_distribution<double>(1.0 / 900.0)(rng);
             return std::uint16_t(v < 65535.0 ? v : 65535.0);
         }},
        // Blocks of one of four levels, as wavelet subbands of flat parts give.
        {"haar-like",
         [](int x, int y, std::mt19937&) {
             static const std::uint16_t few[] = {0, 1, 2, 40};
             return few[((x / 2) * 7919u + (y / 2) * 104729u) % 4];
         }},
        {"two levels", [](int, int, std::mt19937& rng) { return std::uint16_t(100 + rng() % 2); }},
        {"half 0, half 65535", [](int x, int, std::mt19937&) { return std::uint16_t(x % 40 < 20 ? 0 : 65535); }},
        {"constant", [](int, int, std::mt19937&) { return std::uint16_t(1234); }},
        {"zero", [](int, int, std::mt19937&) { return std::uint16_t(0); }},
        // Over a region of 65536 samples or more, every level.
        {"ramp", [](int x, int y, std::mt19937&) { return std::uint16_t(x + y * 331); }},
    };
    return kinds;
}

plane16 median_of(kit::median_u16_form* form, plane16& src, const region_case& c)
{
    plane16 dst(c.width, c.height, 77, 77);
    form(&src.at(c.mask.anchor_x, c.mask.anchor_y), src.step(), dst.origin(), dst.step(), c.width, c.height,
         c.mask.width, c.mask.height, c.mask.anchor_x, c.mask.anchor_y);
    return dst;
}

class MedianAvx2 : public testing::TestWithParam<region_case> {
protected:
    void SetUp() override
    {
        if (!kit::has_fast_bit_deposit())
            GTEST_SKIP() << "the processor does not offer the form";
    }

    const kit::forms plain = kit::forms_for(kit::isa::plain);
    const kit::forms sse2 = kit::forms_for(kit::isa::sse2);
    const kit::forms avx2 = kit::forms_for(kit::isa::avx2);
};

TEST_P(MedianAvx2, EqualsThePlainForm)
{
    const region_case& c = GetParam();
    kit::median_u16_form* const reference =
        static_cast<long long>(c.width) * c.height <= most_plain_outputs ? plain.median_u16 : sse2.median_u16;
    std::mt19937 rng(20261222);
    for (const level_kind& kind : level_kinds()) {
        plane16 src(c.width + c.mask.width - 1, c.height + c.mask.height - 1, 0, 65535);
        for (int y = 0; y < src.height(); ++y)
            for (int x = 0; x < src.width(); ++x)
                src.at(x, y) = kind.at(x, y, rng);
        const plane16 expected = median_of(reference, src, c);
        EXPECT_TRUE(median_of(avx2.median_u16, src, c).same_bits(expected)) << kind.name;
        const std::size_t bytes = kit::median_scratch_bytes(c.width, c.height, c.mask.width, c.mask.height);
        const plane16 in_lent = with_lent_memory(bytes, [&] { return median_of(avx2.median_u16, src, c); });
        EXPECT_TRUE(in_lent.same_bits(expected)) << kind.name << ", in lent memory";
    }
}

constexpr mask_shape square15{15, 15, 7, 7};

TEST_F(MedianAvx2, WritesNothingWithoutItsWorkingMemory)
{
    const region_case c{square15, 20, 20};
    plane16 src(c.width + 14, c.height + 14, 9, 9);
    kit::fail_allocation_after(0);
    const plane16 dst = median_of(avx2.median_u16, src, c);
    kit::fail_allocation_after(-1);
    EXPECT_TRUE(dst.same_bits(plane16(c.width, c.height, 77, 77)));
}

// A 15-wide mask fills a strip of 80 columns with 66 outputs; a strip of 80 columns holds
// 409 rows.
INSTANTIATE_TEST_SUITE_P(
    Regions, MedianAvx2,
    testing::Values(region_case{square15, 15, 15}, region_case{square15, 21, 21}, region_case{square15, 65, 3},
                    region_case{square15, 66, 3}, region_case{square15, 67, 3}, region_case{square15, 133, 2},
                    region_case{square15, 66, 500}, region_case{square15, 300, 300},
                    region_case{{3, 3, 1, 1}, 160, 20}, region_case{{1, 1, 0, 0}, 81, 3},
                    region_case{{15, 1, 3, 0}, 140, 9}, region_case{{5, 9, 0, 8}, 90, 40},
                    region_case{{17, 15, 16, 0}, 64, 40}, region_case{{1, 255, 0, 254}, 3, 200},
                    region_case{{17, 17, 8, 8}, 30, 12}, region_case{{49, 1, 20, 0}, 30, 12}));

// Every tail of a row of outputs, and of the window's words for mask widths 1 to 15.
INSTANTIATE_TEST_SUITE_P(Tails, MedianAvx2, testing::ValuesIn([] {
                             std::vector<region_case> cases;
                             for (int w = 1; w <= 17; ++w)
                                 cases.push_back({square15, w, 2});
                             for (int m = 1; m <= 15; m += 2)
                                 cases.push_back({{m, 3, m / 2, 1}, 37, 3});
                             return cases;
                         }()));

}  // namespace
