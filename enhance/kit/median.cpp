/*
 * Finds medians by gathering the whole mask for each output sample and partially sorting it. The
 * public entry checks the mask, then calls the form in the dispatch table, and the plain form
 * relies on that check.
 */
#include "kit/median.h"

#include "kit/dispatch.h"
#include "kit/rows.h"
#include "simd/median_memory.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <vector>

namespace kit::plain {

void median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // Widened before multiplying, so the product is not formed in int.
    const std::size_t count = static_cast<std::size_t>(mask_width) * static_cast<std::size_t>(mask_height);
    std::vector<std::uint16_t> samples;
    try {
        samples.resize(count);
    } catch (const std::exception&) {
        return;
    }
    // The rank counts from 1 and the index from 0: a 3 x 3 mask gives (9 + 1) / 2 - 1 = 4.
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>((count + 1) / 2 - 1);

    for (int y = 0; y < height; ++y) {
        std::uint16_t* out = row(dst, dst_step, y);
        for (int x = 0; x < width; ++x) {
            auto next = samples.begin();
            for (int j = 0; j < mask_height; ++j) {
                const std::uint16_t* in = row(src, src_step, y - anchor_y + j) + (x - anchor_x);
                next = std::copy(in, in + mask_width, next);
            }
            // This reorders samples, so the next output gathers its mask afresh.
            std::nth_element(samples.begin(), middle, samples.end());
            out[x] = *middle;
        }
    }
}

}  // namespace kit::plain

namespace kit {

std::size_t median_scratch_bytes(int width, int height, int mask_width, int mask_height)
{
    // The larger need, not the sum: one block has to suit either table layout.
    return std::max(level_counts::bytes(mask_width, mask_height),
                    rank_tables::bytes(width, height, mask_width, mask_height));
}

bool median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    if (!median_mask_valid(mask_width, mask_height, anchor_x, anchor_y))
        return false;
    active().median_u16(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
    // True means the mask was accepted; a form that gets no memory still ends here.
    return true;
}

}  // namespace kit
