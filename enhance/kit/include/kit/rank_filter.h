// Rectangular maximum and minimum filters on float planes.
#pragma once

#include <cstddef>

namespace kit {

// dst(x, y) = the extreme of src(x - anchor_x + i, y - anchor_y + j) over the mask,
// 0 <= anchor_x < mask_width, 0 <= anchor_y < mask_height: src points at the sample under
// the anchor for output (0, 0). There is no border handling: the caller makes every
// sample that a mask covers readable. Exactly width x height outputs are written. NaN
// samples take no part; a mask of NaNs alone gives -inf for the largest, +inf for the
// smallest. The samples are magnitudes, so the sign of a zero never matters.
using rank_filter_form = void(const float* src, int src_step, float* dst, int dst_step, int width, int height,
                              int mask_width, int mask_height, int anchor_x, int anchor_y);
using max_min_filter_form = void(const float* src, int src_step, float* max_dst, int max_step, float* min_dst,
                                 int min_step, int width, int height, int mask_width, int mask_height,
                                 int anchor_x, int anchor_y);

// The largest into max_dst and the smallest into min_dst, of the same samples: the fast
// forms read each sample once for both, through this many bytes of working memory (lent,
// or from the heap: scratch_loan.h). Writes nothing when it cannot obtain them.
max_min_filter_form max_min_filter;
constexpr std::size_t max_min_filter_scratch_bytes = 64 * 1024;

// One extreme alone has only its plain form: the gain algorithms always want both, and
// tests and the benchmark use these as references.
namespace plain {
rank_filter_form max_filter;
rank_filter_form min_filter;
max_min_filter_form max_min_filter;
}  // namespace plain

}  // namespace kit
