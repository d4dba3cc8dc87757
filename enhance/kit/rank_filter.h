// Rectangular maximum and minimum filters on float planes.
#pragma once

#include "dispatch.h"

namespace kit {

namespace plain {
void max_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y);
void min_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height, int mask_width,
                int mask_height, int anchor_x, int anchor_y);
void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst, int min_step,
                    int width, int height, int mask_width, int mask_height, int anchor_x, int anchor_y);
}  // namespace plain

// dst(x, y) = the largest of src(x - anchor_x + i, y - anchor_y + j) over the mask,
// 0 <= anchor_x < mask_width, 0 <= anchor_y < mask_height: src points at the sample under
// the anchor for output (0, 0). There is no border handling: the caller makes every
// sample that a mask covers readable. Exactly width x height outputs are written. NaN
// samples take no part; a mask of NaNs alone gives -inf. The samples are magnitudes, so
// the sign of a zero never matters.
inline void max_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                       int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    active().max_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

// As max_filter with the smallest sample; a mask of NaNs alone gives +inf.
inline void min_filter(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                       int mask_width, int mask_height, int anchor_x, int anchor_y)
{
    active().min_filter(src, src_step, dst, dst_step, width, height, mask_width, mask_height, anchor_x, anchor_y);
}

// max_filter into max_dst and min_filter into min_dst, of the same samples: the fast forms
// read each sample once for both.
inline void max_min_filter(const float* src, int src_step, float* max_dst, int max_step, float* min_dst,
                           int min_step, int width, int height, int mask_width, int mask_height, int anchor_x,
                           int anchor_y)
{
    active().max_min_filter(src, src_step, max_dst, max_step, min_dst, min_step, width, height, mask_width,
                            mask_height, anchor_x, anchor_y);
}

}  // namespace kit
