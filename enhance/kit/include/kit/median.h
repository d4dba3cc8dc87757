// Median filter on unsigned 16-bit planes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kit {

// Takes the arguments as median_u16 has checked them.
using median_u16_form = void(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width,
                             int height, int mask_width, int mask_height, int anchor_x, int anchor_y);

// The bytes of working memory that the median's forms need at most for a width x height
// region and that mask (lent, or from the heap: scratch_loan.h).
std::size_t median_scratch_bytes(int width, int height, int mask_width, int mask_height);

// Both mask sizes odd and positive, and the anchor inside the mask.
constexpr bool median_mask_valid(int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    return mask_width > 0 && mask_height > 0 && mask_width % 2 == 1 && mask_height % 2 == 1 && anchor_x >= 0 &&
           anchor_x < mask_width && anchor_y >= 0 && anchor_y < mask_height;
}

// dst(x, y) = the ((n + 1) / 2)-th smallest of the n = mask_width x mask_height samples
// src(x - anchor_x + i, y - anchor_y + j): src points at the sample under the anchor for
// output (0, 0), and the caller makes every sample that a mask covers readable. Refuses
// an even or non-positive mask size or an anchor outside the mask by returning false
// without writing anything. Also writes nothing when it cannot obtain its working memory.
bool median_u16(const std::uint16_t* src, int src_step, std::uint16_t* dst, int dst_step, int width, int height,
                int mask_width, int mask_height, int anchor_x, int anchor_y);

namespace plain {
median_u16_form median_u16;
}  // namespace plain

}  // namespace kit
