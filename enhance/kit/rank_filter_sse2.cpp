/*
 * Gives the SSE2 forms of the maximum, minimum and combined rank filters. Each function first
 * offers the request to a lane template; when that returns false, the plain form gets the same
 * arguments and computes the whole result.
 */
#include "processor_forms.h"

#include "lanes_sse2.h"
#include "rank_filter.h"
#include "rank_filter_lanes.h"

namespace kit::sse2 {

// A mask too large for the strip scratch goes to the plain form.
void max_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y)
{
    // `true` picks the maximum here and `false` the minimum in min_filter; the flag must agree
    // with the plain form called below, or the result would change with the mask size.
    if (!rank_filter_lanes<lanes, true>(src, src_step, dst, dst_step, width, height, mask_width, mask_height,
                                        anchor_x, anchor_y))
        plain::max_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

void min_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y)
{
    if (!rank_filter_lanes<lanes, false>(src, src_step, dst, dst_step, width, height, mask_width, mask_height,
                                         anchor_x, anchor_y))
        plain::min_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst, int min_step,
                    int width, int height, int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    // Both calls take the maximum's plane and step before the minimum's; swapped, they would still
    // compile.
    if (!max_min_filter_lanes<lanes>(src, src_step, max_dst, max_step, min_dst, min_step, width, height, mask_width,
                                     mask_height, anchor_x, anchor_y))
        plain::max_min_filter(src, src_step, max_dst, max_step, min_dst, min_step, width, height, mask_width,
                              mask_height, anchor_x, anchor_y);
}

}  // namespace kit::sse2
