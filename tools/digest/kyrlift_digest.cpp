// Prints a digest of the output of a fixed set of enhancement calls, one line per call,
// so that the native library and the DLL can be compared with each other and with the
// digests kept in the repository.
#include "kyrlift.h"
#include "synthetic_image.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

std::uint64_t fnv1a(const std::vector<std::uint16_t>& samples)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const std::uint16_t s : samples)
        for (const int byte : {s & 0xFF, s >> 8}) {
            h ^= std::uint64_t(byte);
            h *= 1099511628211ull;
        }
    return h;
}

struct call {
    int roi_x, roi_y, roi_width, roi_height, bits;
};

}  // namespace

int main()
{
    const int width = 301, height = 257;
    const std::vector<std::uint16_t> src = make_synthetic_image(width, height, 12, 7);
    const call calls[] = {
        {0, 0, 1, 1, 12},          {3, 3, 64, 48, 12},     {100, 80, 150, 120, 12}, {0, 0, 301, 257, 12},
        {300, 256, 1, 1, 12},      {257, 1, 44, 200, 16},  {37, 211, 201, 46, 12},  {120, 60, 33, 97, 10},
    };
    enh_context* context = nullptr;
    if (KYR_ENH_alloc(width, height, &context) != 0)
        return 1;
    for (int preset = 0; preset < 3; ++preset)
        for (int variant = 0; variant < 2; ++variant)
            for (const call& c : calls) {
                std::vector<std::uint16_t> dst(std::size_t(c.roi_width) * c.roi_height);
                const int status = KYR_ENH_filter(context, variant, preset, src.data(), width, height, width * 2,
                                                  c.bits, c.roi_x, c.roi_y, c.roi_width, c.roi_height, dst.data(),
                                                  c.roi_width * 2);
                std::printf("preset %d variant %d roi %d,%d %dx%d bits %d status %d digest %016" PRIx64 "\n", preset,
                            variant, c.roi_x, c.roi_y, c.roi_width, c.roi_height, c.bits, status, fnv1a(dst));
            }
    KYR_ENH_free(&context);
    return 0;
}
