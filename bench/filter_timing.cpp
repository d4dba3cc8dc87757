// Times whole filter calls through the library's exported interface, with no framework,
// so that the same program runs natively and as a Windows program under Wine. Prints one
// line per preset and ROI size: "filter <preset> <roi> <milliseconds per call>", the best
// of several rounds.
#include "test_image.h"

#include <kyrlift.h>

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

struct context_owner {
    enh_context* context = nullptr;
    ~context_owner() { KYR_ENH_free(&context); }
};

double best_call_ms(enh_context* context, int preset, int roi, const std::vector<std::uint16_t>& image,
                    std::vector<std::uint16_t>& out)
{
    using clock = std::chrono::steady_clock;
    const int origin = (bench::image_size - roi) / 2;
    const int calls = roi <= 256 ? 20 : roi <= 1024 ? 3 : 1;
    double best = 1e30;
    for (int round = 0; round < 5; ++round) {
        const auto start = clock::now();
        for (int k = 0; k < calls; ++k)
            KYR_ENH_filter(context, 0, preset, image.data(), bench::image_size, bench::image_size,
                           2 * bench::image_size, 12, origin, origin, roi, roi, out.data(), 2 * roi);
        const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count() / calls;
        best = ms < best ? ms : best;
    }
    return best;
}

}  // namespace

int main()
{
    const auto image = bench::test_image(bench::image_size, bench::image_size);
    context_owner owner;
    if (KYR_ENH_alloc(2048, 2048, &owner.context) != 0) {
        std::fprintf(stderr, "no context\n");
        return 1;
    }
    std::vector<std::uint16_t> out(2048 * 2048);
    for (const int roi : bench::roi_sizes)
        for (int preset = 0; preset <= 2; ++preset)
            std::printf("filter %d %d %.4f\n", preset, roi, best_call_ms(owner.context, preset, roi, image, out));
    return 0;
}
