// Through the library's exports: with preset 2 a call's output must not depend on what
// earlier calls left in the context's planes.
#include "kyrlift.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

constexpr int image_width = 192;
constexpr int image_height = 160;
constexpr int max_roi = 64;

using owned_context = context_owner<KYR_ENH_alloc, KYR_ENH_free>;

struct image {
    int bits;
    std::vector<std::uint16_t> samples;
};

image random_image(unsigned seed, int bits)
{
    std::mt19937 random(seed);
    image result{bits, std::vector<std::uint16_t>(image_width * image_height)};
    // Keeps the low bits only: for 12 bits the mask is 4096 - 1 = 4095.
    for (auto& sample : result.samples)
        sample = static_cast<std::uint16_t>(random() & ((1u << bits) - 1));
    return result;
}

// Blocks of black and full white: large, sharp coefficients.
image harsh_image()
{
    image result{16, std::vector<std::uint16_t>(image_width * image_height)};
    // Blocks are 5 wide and 3 high: (4, 2) gives 0 + 0, black; (5, 2) gives 1 + 0, white.
    for (int y = 0; y < image_height; ++y)
        for (int x = 0; x < image_width; ++x)
            result.samples[static_cast<std::size_t>(y * image_width + x)] = ((x / 5 + y / 3) % 2) ? 65535 : 0;
    return result;
}

struct roi {
    int x;
    int y;
    int width;
    int height;
};

std::vector<std::uint16_t> filter(enh_context* context, const image& source, int preset, int variant, roi r)
{
    // In bytes, with three spare samples per row: a width of 48 gives 2 * 51 = 102. The spares
    // start at zero and are returned too, so comparing two results covers them as well.
    const int dst_step = 2 * (r.width + 3);
    std::vector<std::uint16_t> dst(static_cast<std::size_t>((r.width + 3) * r.height));
    EXPECT_EQ(KYR_ENH_filter(context, variant, preset, source.samples.data(), image_width, image_height,
                             2 * image_width, source.bits, r.x, r.y, r.width, r.height, dst.data(), dst_step),
              0);
    return dst;
}

TEST(Preset2Determinism, SameBytesOnAFreshAndOnAUsedContext)
{
    const image photo = random_image(1, 12);
    const image harsh = harsh_image();
    // The last probe ends exactly at the right and bottom edges: 131 + 61 = 192 and 101 + 59 =
    // 160.
    const roi probes[] = {{50, 40, 48, 40}, {0, 0, 1, 1}, {image_width - 61, image_height - 59, 61, 59}};

    std::vector<std::vector<std::uint16_t>> fresh;
    // The temporary context lives until its push_back ends, so each reference comes from a context
    // that has served no other call.
    for (const roi& r : probes)
        for (int variant = 0; variant < 2; ++variant)
            fresh.push_back(filter(owned_context(max_roi, max_roi).get(), photo, 2, variant, r));

    const owned_context used(max_roi, max_roi);
    const roi sizes[] = {{0, 0, 1, 1}, {0, 0, 5, 9}, {0, 0, 33, 17}, {0, 0, max_roi, max_roi}};
    // Outputs are dropped here; only the status is checked, and the calls matter for what they
    // leave in the context. One position has an odd x near the middle: for width 64, 96 - 32 + 1 =
    // 65.
    for (const image* source : {&harsh, &photo})
        for (int preset = 0; preset < 3; ++preset)
            for (int variant = 0; variant < 2; ++variant)
                for (const roi& s : sizes)
                    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{3, 2},
                                               std::pair{image_width - s.width, image_height - s.height},
                                               std::pair{image_width / 2 - s.width / 2 + 1, 7}})
                        filter(used.get(), *source, preset, variant, {x, y, s.width, s.height});

    // Walks fresh in the order it was filled, so both loop pairs must nest variants inside probes.
    std::size_t k = 0;
    for (const roi& r : probes)
        for (int variant = 0; variant < 2; ++variant)
            EXPECT_EQ(filter(used.get(), photo, 2, variant, r), fresh[k++])
                << "ROI at " << r.x << "," << r.y << ", variant " << variant;
}

}  // namespace
