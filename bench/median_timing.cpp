// Times the kit's 16-bit 15 x 15 median on one subband region with no framework, so that
// the same program runs natively and, built for i686, as kyrlift.dll's code runs under
// Wine. Prints "median <form> <ns per output>" for the form in use and the SSE2 form, the
// fastest of 100 calls each, in working memory lent to the kit as a filter call lends it.
#include "median_levels.h"

#include "kit/cpu.h"
#include "kit/dispatch.h"
#include "kit/median.h"
#include "kit/memory.h"
#include "kit/scratch_loan.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int mask = 15;
constexpr int outputs = bench::median_region_size - (mask - 1);

// One call, in ns per output.
double ns_per_output(const kit::forms& forms, const std::vector<std::uint16_t>& levels, std::vector<std::uint16_t>& dst)
{
    using clock = std::chrono::steady_clock;
    const int size = bench::median_region_size;
    const int step = 2 * size;
    const auto start = clock::now();
    forms.median_u16(levels.data() + (mask / 2) * size + mask / 2, step, dst.data(), step, outputs, outputs, mask,
                     mask, mask / 2, mask / 2);
    return std::chrono::duration<double, std::nano>(clock::now() - start).count() / (double(outputs) * outputs);
}

}  // namespace

int main()
{
    const auto levels = bench::median_levels(bench::median_region_size);
    std::vector<std::uint16_t> dst(levels.size());
    const std::size_t bytes = kit::median_scratch_bytes(outputs, outputs, mask, mask);
    const kit::block_ptr scratch = kit::alloc_block(bytes);
    const kit::scratch_loan loan(scratch.get(), bytes);
    const kit::forms forms[] = {kit::forms_for(kit::best_isa()), kit::forms_for(kit::isa::sse2)};
    double best[] = {1e30, 1e30};
    // The forms take turns, so that a slow spell of the machine does not fall on one alone.
    for (int round = 0; round < 200; ++round) {
        const double ns = ns_per_output(forms[round % 2], levels, dst);
        best[round % 2] = ns < best[round % 2] ? ns : best[round % 2];
    }
    std::printf("median active %.2f\nmedian sse2 %.2f\n", best[0], best[1]);
    return 0;
}
