// Times the kit's 16-bit 15 x 15 median on one subband region with no framework, so that
// the same program runs natively and, built for i686, as kyrlift.dll's code runs under
// Wine. Prints "median <form> <ns per output>" for the form in use and the SSE2 form, the
// fastest of several rounds.
#include "median_levels.h"

#include "kit/cpu.h"
#include "kit/dispatch.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int mask = 15;

double best_ns_per_output(const kit::forms& forms, const std::vector<std::uint16_t>& levels)
{
    using clock = std::chrono::steady_clock;
    const int size = bench::median_region_size, out = size - (mask - 1);
    const int step = 2 * size;
    std::vector<std::uint16_t> dst(static_cast<std::size_t>(size) * size);
    double best = 1e30;
    for (int round = 0; round < 60; ++round) {
        const auto start = clock::now();
        forms.median_u16(levels.data() + (mask / 2) * size + mask / 2, step, dst.data(), step, out, out, mask, mask,
                         mask / 2, mask / 2);
        const double ns = std::chrono::duration<double, std::nano>(clock::now() - start).count() / (double(out) * out);
        best = ns < best ? ns : best;
    }
    return best;
}

}  // namespace

int main()
{
    const auto levels = bench::median_levels(bench::median_region_size);
    std::printf("median active %.2f\n", best_ns_per_output(kit::forms_for(kit::best_isa()), levels));
    std::printf("median sse2 %.2f\n", best_ns_per_output(kit::forms_for(kit::isa::sse2), levels));
    return 0;
}
